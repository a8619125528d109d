/*
 * Turns the bytes of a text file into UTF-8, either by working out the encoding from the bytes or
 * by a name the caller gives. Working it out is a chain of tests from the most certain sign to the
 * least: byte order marks, then NUL bytes, then valid UTF-8, and Windows-1252 for what remains.
 * The order of these tests decides the result. A named encoding skips the chain and goes through
 * iconv.
 */
#include "storage/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "storage/cp437.h"

namespace mrv {

namespace {

// 0x80 to 0x9F; 0 where the code page defines no character.
constexpr char32_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isValidUtf8(const std::string& bytes) {
  // The loop has no step of its own: decodeUtf8 moves the position on.
  for (size_t at = 0; at < bytes.size();)
    if (decodeUtf8(bytes, at) == NOT_UTF8) return false;
  return true;
}

std::optional<std::string> utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  auto unit = [&](size_t at) -> char32_t {
    const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
    const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
    return static_cast<char32_t>(high << 8 | low);
  };
  std::string utf8;
  // Starts behind the two bytes of the byte order mark, which the caller must have found.
  for (size_t at = 2; at < bytes.size(); at += 2) {
    char32_t c = unit(at);
    // A low surrogate is consumed together with its high one below, so one met here stands alone.
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (at + 3 >= bytes.size()) return std::nullopt;
      const char32_t next = unit(at + 2);
      if (next < 0xDC00 || next > 0xDFFF) return std::nullopt;
      // D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in hexadecimal.
      c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
      at += 2;
    }
    utf8 += utf8Of(c);
  }
  return utf8;
}

struct IconvClose {
  void operator()(iconv_t converter) const { iconv_close(converter); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvClose>;

}  // namespace

NamedDecoding decodeAs(const std::string& bytes, const std::string& encoding) {
  Converter converter(iconv_open("UTF-8", encoding.c_str()));
  // iconv_open reports failure as -1, not null, so the pointer would pass it to iconv_close;
  // release prevents that.
  if (converter.get() == reinterpret_cast<iconv_t>(-1)) {
    converter.release();
    return {std::nullopt, "the encoding \"" + encoding + "\" is not known here"};
  }
  std::string utf8;
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    utf8.append(buffer, static_cast<size_t>(out - buffer));
    // E2BIG only means that the output buffer is full: what it held has been appended, and the
    // next round goes on from where iconv left the input.
    if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
    const size_t at = static_cast<size_t>(in - bytes.data());
    return {std::nullopt, errno == EINVAL
                              ? "the file ends inside a character of " + encoding
                              : "byte " + std::to_string(at + 1) + " is not text in " + encoding};
  }
  const std::string mark = "\xEF\xBB\xBF";
  if (utf8.starts_with(mark)) utf8.erase(0, mark.size());
  return {utf8, ""};
}

std::optional<std::string> windows1252ToUtf8(const std::string& bytes) {
  std::string utf8;
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    char32_t c = code;
    if (code >= 0x80 && code < 0xA0) c = WINDOWS_1252_HIGH[code - 0x80];
    // Besides the table's undefined entries this also refuses a NUL byte, whose code is 0 too.
    if (c == 0) return std::nullopt;
    utf8 += utf8Of(c);
  }
  return utf8;
}

std::optional<DecodedText> decodeText(const std::string& bytes) {
  // Comes before the UTF-16 test because FF FE also begins the little-endian UTF-32 mark. The
  // explicit lengths keep the NUL bytes in the strings.
  if (bytes.starts_with(std::string("\xFF\xFE\0\0", 4)) ||
      bytes.starts_with(std::string("\0\0\xFE\xFF", 4)))
    return std::nullopt;
  const bool littleEndian = bytes.starts_with("\xFF\xFE");
  if (littleEndian || bytes.starts_with("\xFE\xFF")) {
    std::optional<std::string> utf8 = utf16ToUtf8(bytes, !littleEndian);
    if (!utf8) return std::nullopt;
    return DecodedText{*utf8, TextEncoding::Utf16};
  }
  // UTF-16 without a byte order mark, and files that are no text at all.
  if (bytes.find('\0') != std::string::npos) return std::nullopt;
  // Tried before Windows-1252, which would accept most UTF-8 text as well and garble its accented
  // letters. Plain ASCII is therefore reported as Utf8.
  if (isValidUtf8(bytes))
    return DecodedText{bytes.substr(byteOrderMarkLength(bytes)), TextEncoding::Utf8};
  // A file that says it is UTF-8 and is not is damaged, not Windows-1252.
  if (byteOrderMarkLength(bytes) > 0) return std::nullopt;
  std::optional<std::string> utf8 = windows1252ToUtf8(bytes);
  if (!utf8) return std::nullopt;
  return DecodedText{*utf8, TextEncoding::Windows1252};
}

}  // namespace mrv
