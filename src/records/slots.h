// A class slot (1 to 5) and a report-set slot (1 to 8): the places of the
// data files, as the screens choose them and the file names number them.
#pragma once

namespace mrv {

template <int Count, class Kind>
class Slot {
 public:
  static constexpr int COUNT = Count;

  // No slot chosen yet.
  constexpr Slot() = default;
  // The slot of a number from 1 to Count; any other number is no slot.
  static constexpr Slot of(int number) {
    Slot slot;
    if (number >= 1 && number <= Count) slot.number_ = number;
    return slot;
  }

  constexpr bool chosen() const { return number_ != 0; }
  constexpr int number() const { return number_; }
  constexpr bool operator==(const Slot&) const = default;

 private:
  int number_ = 0;
};

using ClassSlot = Slot<5, struct ClassSlotKind>;
using SetSlot = Slot<8, struct SetSlotKind>;

}  // namespace mrv
