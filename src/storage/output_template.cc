#include "storage/output_template.h"

#include "storage/number_text.h"

namespace mrv {

namespace {

// One piece of a template: either a run of literal characters or a field.
struct TemplatePiece {
  enum Kind { Literal, Number, OneCharacter, Text } kind = Literal;
  std::string literal;
  int width = 0;     // output positions of a field
  int decimals = 0;  // numeric field: digits after the point
  bool hasPoint = false;
};

bool isHash(const std::string& text, size_t at) { return at < text.size() && text[at] == '#'; }

// A numeric field is a run of "#" with at most one point inside or after
// it; a point counts only when it touches a "#".
TemplatePiece readNumberField(const std::string& text, size_t& at) {
  TemplatePiece field;
  field.kind = TemplatePiece::Number;
  size_t start = at;
  while (isHash(text, at)) ++at;
  if (at < text.size() && text[at] == '.') {
    field.hasPoint = true;
    ++at;
    size_t decimalsStart = at;
    while (isHash(text, at)) ++at;
    field.decimals = static_cast<int>(at - decimalsStart);
  }
  field.width = static_cast<int>(at - start);
  return field;
}

bool startsNumberField(const std::string& text, size_t at) {
  return isHash(text, at) || (text[at] == '.' && isHash(text, at + 1));
}

// A backslash, blanks and a closing backslash; `width` is 0 when the
// backslash at `at` does not open such a field.
int textFieldWidth(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && text[end] == ' ') ++end;
  if (end >= text.size() || text[end] != '\\') return 0;
  return static_cast<int>(end - at + 1);
}

std::vector<TemplatePiece> cutTemplate(const std::string& text) {
  std::vector<TemplatePiece> pieces;
  size_t at = 0;
  while (at < text.size()) {
    TemplatePiece field;
    if (startsNumberField(text, at)) {
      field = readNumberField(text, at);
    } else if (text[at] == '!') {
      field.kind = TemplatePiece::OneCharacter;
      field.width = 1;
      ++at;
    } else if (text[at] == '\\' && textFieldWidth(text, at) > 0) {
      field.kind = TemplatePiece::Text;
      field.width = textFieldWidth(text, at);
      at += static_cast<size_t>(field.width);
    } else {
      if (pieces.empty() || pieces.back().kind != TemplatePiece::Literal)
        pieces.push_back(TemplatePiece{});
      pieces.back().literal += text[at++];
      continue;
    }
    pieces.push_back(field);
  }
  return pieces;
}

// The value to `decimals` places: first to 16 significant digits, then
// half away from zero, so that a value just below a half in binary but a
// half in decimal still rounds up.
std::string fixedPointText(double value, int decimals) {
  DecimalDigits d = roundToSignificant(value, 16);
  std::string digits = d.digits == "0" ? "" : d.digits;
  int exponent = d.exponent;
  int keep = exponent + decimals;
  std::string kept;
  if (keep >= 0 && !digits.empty()) {
    if (digits.size() < static_cast<size_t>(keep) + 1) digits.resize(static_cast<size_t>(keep) + 1, '0');
    kept = digits.substr(0, static_cast<size_t>(keep));
    if (digits[static_cast<size_t>(keep)] >= '5' && incrementDigits(kept)) ++exponent;
  }
  if (kept.find_first_not_of('0') == std::string::npos) {
    // Nothing is left after rounding: zero, written without a sign.
    kept.clear();
    exponent = -decimals;
    d.negative = false;
  }
  std::string whole, fraction;
  if (exponent > 0) {
    whole = kept.substr(0, static_cast<size_t>(exponent));
    fraction = kept.substr(static_cast<size_t>(exponent));
  } else {
    fraction = std::string(static_cast<size_t>(-exponent), '0') + kept;
  }
  if (whole.empty()) whole = "0";
  std::string result = (d.negative ? "-" : "") + whole;
  return result + (decimals > 0 ? "." + fraction : "");
}

std::string numberField(const TemplatePiece& field, double value) {
  std::string text = fixedPointText(value, field.decimals);
  if (field.hasPoint && field.decimals == 0) text += ".";
  int width = field.width;
  if (static_cast<int>(text.size()) > width) return "%" + text;
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string textField(const TemplatePiece& field, const std::string& value) {
  std::string text = value.substr(0, static_cast<size_t>(field.width));
  return text + std::string(static_cast<size_t>(field.width) - text.size(), ' ');
}

std::string fieldText(const TemplatePiece& field, const TemplateValue& value) {
  switch (field.kind) {
    case TemplatePiece::Number:
      return numberField(field, value.isNumber ? value.number : 0);
    case TemplatePiece::OneCharacter: {
      std::string text = value.isNumber ? numberText(static_cast<float>(value.number)) : value.text;
      return text.empty() ? " " : text.substr(0, 1);
    }
    case TemplatePiece::Text:
      return textField(field,
                       value.isNumber ? numberText(static_cast<float>(value.number)) : value.text);
    case TemplatePiece::Literal:
      break;
  }
  return field.literal;
}

}  // namespace

std::string formatWithTemplate(const std::string& templateText,
                               const std::vector<TemplateValue>& values) {
  std::string output;
  size_t next = 0;
  for (const TemplatePiece& piece : cutTemplate(templateText)) {
    if (piece.kind == TemplatePiece::Literal) {
      output += piece.literal;
      continue;
    }
    // Once the values are used up, only the literals after the last field
    // are written.
    if (next == values.size()) break;
    output += fieldText(piece, values[next++]);
  }
  return output;
}

}  // namespace mrv
