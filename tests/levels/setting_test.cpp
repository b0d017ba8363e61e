// Every level is somewhere: its first room is drawn indoors or outdoors as
// the level is, and no two neighbouring levels look the same (they differ in
// more than a tint: in where they are, the wall's pattern or the horizon, or
// the floor or ground).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/loaded_level.h"

using namespace platform;

namespace {

struct Row {
  int level;
  const char* firstRoom;
  Place place;
};

constexpr Place In = Place::Indoors, Out = Place::Outdoors;

const Row kRows[] = {
    {1, "main1", In},   {2, "main1", In},   {3, "p1", In},     {4, "main1", In},   {5, "p1", In},
    {6, "main1", In},   {7, "p1", In},      {8, "p1", In},     {9, "main1", In},   {10, "main1", In},
    {11, "main1", In},  {12, "main1", In},  {13, "main1", In}, {14, "main1", In},  {15, "main1", In},
    {16, "main1", In},  {17, "main1", In},  {18, "main1", In}, {19, "p1", In},     {20, "main1", In},
    {21, "main1", Out}, {22, "main1", In},  {23, "main1", In}, {24, "main1", Out}, {25, "main1", Out},
    {26, "main1", In},  {27, "main1", Out}, {28, "main1", In}, {29, "main1", In},  {30, "main1", In},
};

// The backdrop of the scene shown: the first Room look in the tree.
const DisplayObject* roomBackdrop(const DisplayObject& d) {
  if (d.look.kind == LookKind::Room && d.visible) return &d;
  for (auto& c : d.children())
    if (auto* r = roomBackdrop(*c)) return r;
  return nullptr;
}

// The backdrop a level's scene is drawn on, and whether it is a view's.
std::optional<Look> backdrop(testsupport::LoadedLevel& level, const std::string& scene) {
  if (!level.game()) return std::nullopt;
  level.goTo(scene);
  EXPECT_EQ(level.game()->currentLabel(), scene);
  const DisplayObject* b = roomBackdrop(*level.game());
  if (!b) return std::nullopt;
  return b->look;
}

bool lookAlike(const Setting& a, const Setting& b) {
  if (a.place != b.place || a.floor != b.floor) return false;
  return a.outdoors() ? a.horizon == b.horizon : a.wall == b.wall;
}

TEST(LevelSettings, EachLevelIsWhereItIsAndNoNeighboursLookTheSame) {
  std::map<int, Setting> seen;
  for (auto& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel level(row.level, "setting");
    auto room = backdrop(level, row.firstRoom);
    ASSERT_TRUE(room) << "the room has a backdrop";
    EXPECT_EQ(room->variant, 0) << "a room, not a view";
    EXPECT_EQ(room->setting.place, row.place);
    seen[row.level] = room->setting;
    if (auto before = seen.find(row.level - 1); before != seen.end()) {
      EXPECT_FALSE(lookAlike(before->second, room->setting))
          << "level " << row.level - 1 << " looks the same";
    }
  }
}

// A room of a level may be somewhere else than its first (the study off the
// hall, the shed of a garden); a view is drawn in the setting of its room.
TEST(LevelSettings, ARoomMayDifferFromItsLevelAndAViewIsInItsRoom) {
  struct Case {
    int level;
    const char* scene;
    const char* room;
    bool sameSetting;
    int variant;  // the scene's backdrop: 0 a room, 1 a view
  };
  const Case cases[] = {
      {3, "p2", "p1", false, 0},       {3, "p6", "p2", true, 1},         {19, "p3", "p1", false, 0},
      {19, "p4", "p2", true, 1},       {21, "main2", "main1", false, 0}, {21, "zoom27", "main2", true, 1},
      {21, "zoom1", "main1", true, 1}, {27, "zoom3", "main1", true, 1},  {9, "zoom1", "main1", true, 1},
      {1, "main6", "main1", false, 0}, {1, "zoom39", "main6", true, 1},  {20, "zoom40", "main7", true, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.scene);
    if (!testsupport::levelBuilt(c.level)) continue;
    testsupport::LoadedLevel level(c.level, "setting");
    auto scene = backdrop(level, c.scene), room = backdrop(level, c.room);
    ASSERT_TRUE(scene && room);
    EXPECT_EQ(scene->variant, c.variant);
    EXPECT_EQ(scene->setting == room->setting, c.sameSetting);
  }
}

}  // namespace
