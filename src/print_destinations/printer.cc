#include "print_destinations/printer.h"

#include "storage/cp437.h"

namespace mrv {

template <typename Operation>
void Printer::deliver(Operation operation) {
  for (;;) {
    int error = operation();
    if (error == 0) return;
    if (!errors_.handleOrGiveUp(error, port_->faultReason())) {
      port_->abandonJob();
      column_ = 1;
      throw PrintRunGivenUp{};
    }
  }
}

void Printer::send(const std::string& bytes) {
  deliver([&] { return port_->send(bytes); });
}

// Text from the data files is code page 437, and any byte of it, a control
// byte included, goes out as the glyph the screen shows for it: a printer or
// a file shown in a terminal then never meets a stray control code, and any
// editor shows the letters. Only line ends and form feeds stay controls.
void Printer::printText(const std::string& text) {
  if (text.empty()) return;
  send(cp437ToUtf8(text));
  column_ += static_cast<int>(text.size());
}

void Printer::printLine(const std::string& text) {
  send(cp437ToUtf8(text) + PRINTER_LINE_END);
  column_ = 1;
}

void Printer::printTab(int column) {
  std::string bytes;
  int at = column_;
  if (at > column) {
    bytes += PRINTER_LINE_END;
    at = 1;
  }
  bytes.append(static_cast<size_t>(column > at ? column - at : 0), ' ');
  if (bytes.empty()) return;
  send(bytes);
  column_ = column > at ? column : at;
}

void Printer::printFormFeed() {
  send("\f");
  column_ = 1;
}

void Printer::endJob(const std::string& title) {
  const std::string utf8 = cp437ToUtf8(title);
  deliver([&] { return port_->endJob(utf8); });
}

void Printer::endDocument(const std::string& title) { port_->endDocument(cp437ToUtf8(title)); }

}  // namespace mrv
