/*
 * Rewrites one setting in a config text without checking the others. withSetting cuts the text
 * into lines that keep their ends, copies each line that does not set the key, and puts the new
 * setting in place of the first that does, or at the end. Untouched lines therefore come back byte
 * for byte.
 */
#include "app/config_file_edit.h"

#include <vector>

#include "storage/letter_case.h"
#include "storage/trimmed.h"

namespace mrv {

namespace {

// Whether the line sets `key`: "key = ...", blanks and letter case aside.
bool setsKey(const std::string& line, const std::string& key) {
  const std::string text = trimmed(line);
  if (text.empty() || text[0] == '#') return false;
  const std::string::size_type equals = text.find('=');
  return equals != std::string::npos && lowerCase(trimmed(text.substr(0, equals))) == lowerCase(key);
}

// The lines with their own ends, so that a file of CR LF lines keeps them.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const std::string::size_type end = text.find('\n', start);
    const std::string::size_type next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::string lineEnd(const std::string& line) {
  if (line.ends_with("\r\n")) return "\r\n";
  return line.ends_with('\n') ? "\n" : "";
}

}  // namespace

std::string withSetting(const std::string& text, const std::string& key,
                        const std::optional<std::string>& value) {
  std::string result;
  bool written = false;
  std::string end = "\n";
  for (const std::string& line : linesOf(text)) {
    // Remembers the end last seen, so that an added line matches: after "paper = a4\r\n" it ends
    // in CR LF.
    if (!lineEnd(line).empty()) end = lineEnd(line);
    if (!setsKey(line, key)) {
      result += line;
      continue;
    }
    // A last line that had no end is rewritten without one.
    if (value && !written) result += key + " = " + *value + (lineEnd(line).empty() ? "" : end);
    written = true;
  }
  if (value && !written) {
    if (!result.empty() && !result.ends_with('\n')) result += end;
    result += key + " = " + *value + end;
  }
  return result;
}

}  // namespace mrv
