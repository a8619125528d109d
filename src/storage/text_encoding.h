// The encodings that spreadsheets save text files in, read into UTF-8: UTF-8
// itself (with or without a byte order mark), UTF-16 with a byte order mark
// in either byte order, and Windows-1252, the plain text of many Western
// European installations.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// The UTF-8 byte order mark, which some editors and spreadsheets begin a
// text file with, and which an export may begin with for them.
inline constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Its length when `bytes` begins with it, else 0: where the text begins.
inline std::size_t byteOrderMarkLength(std::string_view bytes) {
  return bytes.starts_with(UTF8_BYTE_ORDER_MARK) ? UTF8_BYTE_ORDER_MARK.size() : 0;
}

enum class TextEncoding { Utf8, Utf16, Windows1252 };

struct DecodedText {
  std::string utf8;  // without a byte order mark
  TextEncoding encoding = TextEncoding::Utf8;
};

// A file that is not valid UTF-8 is read as a whole as Windows-1252. Fails
// (nullopt) on bytes that are none of these: a NUL outside UTF-16, a UTF-16
// file that is cut short or holds a lone surrogate, a byte that Windows-1252
// leaves undefined, a UTF-32 byte order mark.
std::optional<DecodedText> decodeText(const std::string& bytes);

// The text read as `encoding`, any name that the C library's iconv knows
// ("windows-1250", "ISO-8859-2"), into UTF-8 without a byte order mark; or
// why it cannot be: the encoding is unknown, or the bytes are not text in
// it (naming the first byte that is not).
struct NamedDecoding {
  std::optional<std::string> utf8;
  std::string problem;
};
NamedDecoding decodeAs(const std::string& bytes, const std::string& encoding);

// Windows-1252 into UTF-8; a byte that it leaves undefined gives nullopt.
std::optional<std::string> windows1252ToUtf8(const std::string& bytes);

}  // namespace mrv
