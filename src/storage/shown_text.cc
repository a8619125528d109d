#include "storage/shown_text.h"

namespace mrv {

namespace {

std::string hexByte(unsigned value) {
  const char* digits = "0123456789abcdef";
  return std::string("\\x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// The length of the UTF-8 character that begins at `at`, or 0 when none
// does; its code point in *code.
std::size_t utf8Length(std::string_view text, std::size_t at, unsigned* code) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  unsigned value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point.
  if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
      (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
    return 0;
  *code = value;
  return length;
}

}  // namespace

std::string shownText(std::string_view text, bool keepLineEnds) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (byte == '\n' && keepLineEnds)
        shown += '\n';
      else if (byte < 0x20)
        shown += std::string("^") + static_cast<char>(byte + 0x40);
      else if (byte == 0x7F)
        shown += "^?";
      else
        shown += static_cast<char>(byte);
      ++at;
      continue;
    }
    unsigned code = 0;
    const std::size_t length = utf8Length(text, at, &code);
    if (length == 0) {
      shown += hexByte(byte);
      ++at;
    } else {
      shown += code <= 0x9F ? hexByte(code) : std::string(text.substr(at, length));
      at += length;
    }
  }
  return shown;
}

ShownTextBuffer::~ShownTextBuffer() {
  passOn(pending_.size());
  target_->pubsync();
}

void ShownTextBuffer::passOn(std::size_t upTo) {
  if (upTo == 0) return;
  const std::string shown = shownText(std::string_view(pending_).substr(0, upTo), true);
  target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
  pending_.erase(0, upTo);
}

int ShownTextBuffer::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  const char byte = static_cast<char>(c);
  xsputn(&byte, 1);
  return c;
}

std::streamsize ShownTextBuffer::xsputn(const char* bytes, std::streamsize count) {
  pending_.append(bytes, static_cast<std::size_t>(count));
  const std::size_t lineEnd = pending_.rfind('\n');
  if (lineEnd != std::string::npos) passOn(lineEnd + 1);
  return count;
}

// Only whole lines, so that a character split between two writes is still
// seen whole; a flush after each write (as standard error makes) is no
// reason to cut a line.
int ShownTextBuffer::sync() { return target_->pubsync(); }

}  // namespace mrv
