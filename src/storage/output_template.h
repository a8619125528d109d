// Output templates: "#" runs for numbers (with an optional point and
// decimals), "!" for one character, "\  \" for a text of fixed width; every
// other character is copied. Used by screens and printed pages alike.
#pragma once

#include <string>
#include <vector>

namespace mrv {

struct TemplateValue {
  TemplateValue(double value) : isNumber(true), number(value) {}
  TemplateValue(int value) : isNumber(true), number(value) {}
  TemplateValue(float value) : isNumber(true), number(value) {}
  TemplateValue(std::string value) : text(std::move(value)) {}
  TemplateValue(const char* value) : text(value) {}
  bool isNumber = false;
  double number = 0;
  std::string text;
};

std::string formatWithTemplate(const std::string& templateText,
                               const std::vector<TemplateValue>& values);

}  // namespace mrv
