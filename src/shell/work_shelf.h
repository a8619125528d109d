// The working values that subsystems keep between two of their screens,
// each under a type of its own: the shell keeps them for the whole run
// without knowing what they are.
#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>

namespace mrv {

class WorkShelf {
 public:
  // The values of type Work, made with their defaults when first asked for.
  template <class Work>
  Work& get() {
    std::any& place = places_[std::type_index(typeid(Work))];
    if (!place.has_value()) place.emplace<Work>();
    return std::any_cast<Work&>(place);
  }

  // Every subsystem's values back to their defaults: at start-up, and when
  // a screen is given up part-way.
  void clear() { places_.clear(); }

 private:
  std::unordered_map<std::type_index, std::any> places_;
};

}  // namespace mrv
