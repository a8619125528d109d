// Outside text (a config line, a file name, a class-list field) as a
// message may quote it: no control byte of it reaches a terminal, where one
// could move the cursor, retitle the window or worse.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace mrv {

// A C0 control byte and DEL in caret form ("^[", "^?"), a C1 control
// character (U+0080 to U+009F, in UTF-8 or as a lone byte) and any other
// byte that is no part of a UTF-8 character as "\x9b"; line ends too, when
// `keepLineEnds` is false. Everything else is kept.
std::string shownText(std::string_view text, bool keepLineEnds = false);

// Passes whole lines on to `target` as shownText shows them, so that a
// stream such as standard error never writes a control byte but its line
// ends. What is left of a last line goes out when the buffer goes.
class ShownTextBuffer : public std::streambuf {
 public:
  explicit ShownTextBuffer(std::streambuf* target) : target_(target) {}
  ~ShownTextBuffer() override;

 protected:
  int overflow(int c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  void passOn(std::size_t upTo);
  std::streambuf* target_;
  std::string pending_;
};

}  // namespace mrv
