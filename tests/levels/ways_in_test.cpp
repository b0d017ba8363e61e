// Every scene of play of every level has a way in: a navigation button that
// stands in some scene (gated or behind a prop's later frames, but its symbol
// in the library), or, for a close-up, an item that opens it. The rows name
// the views that a level leaves without one on purpose: views that hold
// nothing and no button leads to, and the last scenes of levels 21 and 30,
// which the game clip is sent to by its ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/loaded_level.h"

using namespace platform;

namespace {

struct Row {
  int level;
  std::set<std::string> withoutWayIn;
};

const Row kRows[] = {
    {1, {}},
    {2, {"zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom32", "zoom33", "zoom34"}},
    {3, {}},
    {4, {"zoom30", "zoom31"}},
    {5, {}},
    {6, {"zoom10", "zoom13", "zoom15", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27"}},
    {7, {}},
    {8, {}},
    {9, {}},
    {10, {}},
    {11, {}},
    {12, {}},
    {13, {}},
    {14, {}},
    {15, {}},
    {16, {"zoom9", "zoom25", "zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31"}},
    {17, {"zoom28", "zoom29", "zoom30", "zoom31"}},
    {18, {"zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31"}},
    {19, {}},
    {20, {"zoom7", "zoom14", "zoom17", "zoom22", "zoom28", "zoom33", "zoom39", "zoom47"}},
    {21, {"zoom31"}},
    {22, {}},
    {23, {}},
    {24, {}},
    {25, {}},
    {26, {}},
    {27, {}},
    {28, {}},
    {29, {}},
    {30, {"zoom14", "zoom15"}},
};

TEST(WaysIn, EverySceneOfPlayHasAWayInButTheEmptyViewsALevelLeavesAside) {
  for (auto& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel level(row.level, "ways");
    LevelProbe* probe = level.probe();
    ASSERT_NE(probe, nullptr);
    auto ways = probe->waysIn();
    EXPECT_FALSE(ways.empty());
    std::set<std::string> without;
    for (auto& [scene, in] : ways)
      if (in.empty()) without.insert(scene);
    EXPECT_EQ(without, row.withoutWayIn);
  }
}

}  // namespace
