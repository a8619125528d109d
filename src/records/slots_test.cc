/*
 * Checks which numbers become slots, using one table for both kinds because their upper limits
 * differ. Number 6 shows it: no class slot, but a set slot.
 */
#include "records/slots.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(Slots, OnlyTheNumbersOfTheFilesAreSlots) {
  struct Case {
    int number;
    bool classSlot;
    bool setSlot;
    const char* why;
  };
  const Case cases[] = {
      {0, false, false, "a digit key's value for any other key"},
      {1, true, true, "the first of each"},
      {5, true, true, "the last class"},
      {6, false, true, "past the classes, still a set"},
      {8, false, true, "the last set"},
      {9, false, false, "past the sets"},
      {-1, false, false, "never a slot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ClassSlot::of(c.number).chosen(), c.classSlot);
    EXPECT_EQ(SetSlot::of(c.number).chosen(), c.setSlot);
    // A refused number is not kept: 6 as a class slot reads back as 0, the same as no choice.
    EXPECT_EQ(ClassSlot::of(c.number).number(), c.classSlot ? c.number : 0);
  }
  EXPECT_FALSE(ClassSlot{}.chosen());
  EXPECT_EQ(ClassSlot::of(3), ClassSlot::of(3));
  EXPECT_NE(ClassSlot::of(3), ClassSlot::of(4));
}

}  // namespace
}  // namespace mrv
