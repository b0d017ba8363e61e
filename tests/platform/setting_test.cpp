// A room's backdrop is drawn from its setting: two settings that differ in
// what they show draw different walls or skies and different floors or
// ground, on the screen too (a held image of one is never shown for the
// other), and one setting draws the same each time.
#include <gtest/gtest.h>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/room_space.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "tests/platform/drawing.h"

using namespace platform;

namespace {

constexpr double kW = 680, kH = 435;

Look roomIn(const Setting& s, int variant = 0) {
  Look l = room(kW, kH, "Hall");
  l.setting = s;
  l.variant = variant;
  return l;
}

// Pixels of band [top, bottom) that differ clearly between two drawings.
struct Gap {
  int wall = 0, floor = 0;
  int wallArea = 0, floorArea = 0;
};
Gap gapBetween(const Bitmap& a, const Bitmap& b, double floorTop, double bottom) {
  Gap g;
  // Inside the frame and below the name plate.
  for (int y = 30; y < int(bottom) - 12; ++y)
    for (int x = 12; x < int(kW) - 12; ++x) {
      bool differs = drawing::channelGap(a.colourAt(x, y), b.colourAt(x, y)) > 16;
      (y < floorTop ? g.wallArea : g.floorArea)++;
      if (differs) (y < floorTop ? g.wall : g.floor)++;
    }
  return g;
}

Setting patterned(Wall wall) {
  Setting s = settings::kHouse;
  s.wall = wall;
  return s;
}

TEST(Setting, DifferentSettingsDrawDifferentBackdrops) {
  struct Case {
    const char* what;
    Setting a, b;
    bool wallDiffers, floorDiffers;
  };
  const Case cases[] = {
      {"indoors and outdoors", settings::kHouse, settings::kGarden, true, true},
      {"panels over tiles, stripes over boards", settings::kHall, settings::kHouse, true, true},
      {"a garden and a beach", settings::kGarden, settings::kBeach, true, true},
      {"the wall's pattern alone", settings::kHouse, patterned(Wall::Brick), true, false},
      {"a tinted wall", settings::kStudy, tinted(settings::kStudy, 0xC0A060), true, false},
      {"a jungle camp and a garden", settings::kJungleCamp, settings::kGarden, true, true},
      {"the same setting", settings::kCellar, settings::kCellar, false, false},
  };
  double floorTop = floorLine({0, 0, kW, kH});
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = makeShape("a", roomIn(c.a)), b = makeShape("b", roomIn(c.b));
    Gap g = gapBetween(Bitmap::of(*a), Bitmap::of(*b), floorTop, kH);
    // A difference a player sees: a good part of the band, not a few edges.
    EXPECT_EQ(g.wall * 10 > g.wallArea, c.wallDiffers) << g.wall << " of " << g.wallArea;
    if (c.floorDiffers) {
      EXPECT_GT(g.floor * 10, g.floorArea) << g.floor << " of " << g.floorArea;
    } else {
      EXPECT_EQ(g.floor, 0);
    }
    if (!c.wallDiffers) {
      EXPECT_EQ(g.wall, 0);
    }
  }
}

// A view of the room shows the same wall: closer to the room it belongs to
// than to another setting's view.
TEST(Setting, AViewShowsItsRoomsWall) {
  const Setting pairs[][2] = {{settings::kHouse, settings::kGarden},
                              {settings::kKitchen, settings::kCabin},
                              {settings::kBeach, settings::kCastle}};
  for (auto& p : pairs) {
    auto own = makeShape("own", roomIn(p[0], 1)), other = makeShape("other", roomIn(p[1], 1));
    auto room = makeShape("room", roomIn(p[0]));
    Bitmap v = Bitmap::of(*own), w = Bitmap::of(*other), r = Bitmap::of(*room);
    // Just under the view's title, where the wall shows in both.
    long near = 0, far = 0;
    for (int x = 20; x < int(kW) - 20; x += 3) {
      near += drawing::channelGap(v.colourAt(x, 200), r.colourAt(x, 200));
      far += drawing::channelGap(w.colourAt(x, 200), r.colourAt(x, 200));
    }
    EXPECT_LT(near, far);
  }
}

struct SettingOnScreen : drawing::Headless {};

// The screen holds drawn looks: a room whose setting changes is drawn anew.
TEST_F(SettingOnScreen, ANewSettingIsDrawnNotTheHeldImageOfTheOld) {
  auto backdrop = makeShape("room", roomIn(settings::kHouse), 0, 45);
  root->addChild(backdrop);
  Bitmap before, again, after;
  before.drawStage(stage(), 800, 480);
  again.drawStage(stage(), 800, 480);
  backdrop->look.setting = settings::kBeach;
  after.drawStage(stage(), 800, 480);
  int same = 0, changed = 0;
  for (int y = 80; y < 470; y += 5)
    for (int x = 20; x < 660; x += 5) {
      same += drawing::channelGap(before.colourAt(x, y), again.colourAt(x, y)) > 24;
      changed += drawing::channelGap(before.colourAt(x, y), after.colourAt(x, y)) > 24;
    }
  EXPECT_EQ(same, 0);
  EXPECT_GT(changed, 1000);
}

}  // namespace
