#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/screen_loop.h"
#include "testing/test_rig.h"

namespace mrv {
namespace {

// A screen added to the ids but left out of the table would otherwise only
// show when a user reached it.
TEST(ScreenTable, EveryIdButEndHasAScreen) {
  const ScreenTable& table = screenTable();
  EXPECT_EQ(table[static_cast<std::size_t>(ScreenId::End)], nullptr);
  for (std::size_t id = 1; id < SCREEN_COUNT; ++id)
    EXPECT_NE(table[id], nullptr) << "screen id " << id;
}

TEST(ScreenTable, AnIdWithoutAScreenIsAFaultNotAWayToTheMainMenu) {
  TestRig rig;
  const ScreenTable table = makeScreenTable({{ScreenId::Title, [](Program&) { return ScreenId::ClassView; }}});
  EXPECT_THROW(runScreens(rig.program, table, ScreenId::Title), std::logic_error);
}

}  // namespace
}  // namespace mrv
