// The cache of drawn looks: what the screen shows stays, what left it goes
// (first when room is needed, on its own after a while), a level's looks go
// with the level, and the images never take more than the budget, which
// grows only to what the screen shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "tests/platform/built_level.h"

using namespace platform;

namespace {

// A room backdrop over the whole stage, made on behalf of `owner`: dear to
// draw, so it is always worth holding.
DisplayPtr room(Owner owner) {
  ScopedOwner as(owner);
  return makeShape(
      "room" + std::to_string(owner),
      Look{.kind = LookKind::Room, .w = kStageWidth, .h = kStageHeight, .fill = 0x705040u + owner});
}

struct LookCacheTest : drawing::Headless {
  Bitmap screen;
  void SetUp() override {
    drawing::Headless::SetUp();
    // Whatever earlier drawings left has aged out of the cache.
    for (int n = 0; n < 10 * kFrameRate; ++n) frame();
  }
  // One screen, as the window draws it.
  void frame(int w = 800, int h = 480) {
    screen.drawStage(stage(), w, h);
    EXPECT_LE(art::lookCache().bytes, art::lookCache().budget);
  }
};

TEST_F(LookCacheTest, ALookLeavesOnceOffScreenAndTheScreenKeepsItsOwn) {
  auto shown = room(41), leaving = room(42);
  root->addChild(leaving);
  root->addChild(shown);
  frame();
  EXPECT_EQ(art::cachedLooksOf(41), 1u);
  EXPECT_EQ(art::cachedLooksOf(42), 1u);
  leaving->visible = false;
  for (int n = 0; n < 10 * kFrameRate; ++n) frame();
  EXPECT_EQ(art::cachedLooksOf(42), 0u);
  EXPECT_EQ(art::cachedLooksOf(41), 1u);
}

TEST_F(LookCacheTest, RoomIsMadeFromWhatLeftTheScreenNeverFromWhatIsOnIt) {
  // At 200 x 120 the budget holds two of these backdrops but not three.
  constexpr int w = 200, h = 120;
  auto a = room(51), b = room(52), c = room(53);
  root->addChild(a);
  root->addChild(b);
  frame(w, h);
  EXPECT_EQ(art::lookCache().budget, std::size_t(3 * w * h * 4));
  a->visible = false;
  frame(w, h);
  root->addChild(c);
  frame(w, h);
  EXPECT_EQ(art::cachedLooksOf(51), 0u) << "the look that left the screen makes the room";
  EXPECT_EQ(art::cachedLooksOf(52), 1u);
  EXPECT_EQ(art::cachedLooksOf(53), 1u);

  // All three on screen at once, more than the budget holds: what the screen
  // shows is held all the same (the budget grows to it), rather than drawn
  // anew on every frame, and the screen shows the same as before.
  Colour before = screen.colourAt(w / 2, h / 2);
  a->visible = true;
  frame(w, h);
  EXPECT_EQ(art::cachedLooksOf(51), 1u);
  EXPECT_EQ(art::cachedLooksOf(52), 1u);
  EXPECT_EQ(art::cachedLooksOf(53), 1u);
  EXPECT_GT(art::lookCache().budget, std::size_t(3 * w * h * 4));
  EXPECT_EQ(screen.colourAt(w / 2, h / 2), before);
  // A screen that stays the same draws no image again.
  std::size_t made = art::lookCache().made;
  for (int n = 0; n < 5; ++n) frame(w, h);
  EXPECT_EQ(art::lookCache().made, made);
  // Once one leaves the screen, the others fit again and it is the one to go.
  b->visible = false;
  for (int n = 0; n < 3; ++n) frame(w, h);
  EXPECT_EQ(art::cachedLooksOf(52), 0u);
  EXPECT_EQ(art::lookCache().budget, std::size_t(3 * w * h * 4));
}

TEST_F(LookCacheTest, ALargePlainFrameIsDrawnNotHeldButOneWithWritingIs) {
  struct Case {
    const char* what;
    Look look;
    bool held;
  };
  const Case cases[] = {
      {"large empty frame", {.kind = LookKind::Panel, .w = 600, .h = 300}, false},
      {"large frame with a title", {.kind = LookKind::Panel, .w = 600, .h = 300, .caption = "Notes"}, true},
      {"small empty frame", {.kind = LookKind::Panel, .w = 60, .h = 40}, true},
      {"large room", {.kind = LookKind::Room, .w = 600, .h = 300}, true},
  };
  Owner owner = 60;
  for (const Case& c : cases) {
    ++owner;
    {
      ScopedOwner as(owner);
      root->addChild(makeShape(c.what, c.look, 100, 100));
    }
    frame();
    EXPECT_EQ(art::cachedLooksOf(owner), c.held ? 1u : 0u) << c.what;
    root->removeChildren();
  }
}

// What a level leaves in the cache goes with it: its held looks, and a
// turned look it showed once (remembered until a second showing holds it).
TEST_F(LookCacheTest, ALevelsLooksGoWithItTurnedOnesToo) {
  struct Case {
    const char* what;
    double rotation;
  };
  const Case cases[] = {{"upright", 0}, {"turned", 30}};
  Owner owner = 70;
  for (const Case& c : cases) {
    ++owner;
    {
      ScopedOwner as(owner);
      auto card =
          makeShape(c.what, Look{.kind = LookKind::Button, .w = 120, .h = 60, .caption = c.what}, 300, 200);
      card->rotation = c.rotation;
      root->addChild(card);
    }
    frame();
    EXPECT_EQ(art::cachedLooksOf(owner), 1u) << c.what;
    art::dropLooksOf(owner);
    EXPECT_EQ(art::cachedLooksOf(owner), 0u) << c.what;
    root->removeChildren();
  }
}

// Every labelled scene of a built level in turn, at the design size and
// stretched to a large window: the images stay within the budget all along,
// and none of the level's looks outlives its unloading.
using LevelScenesTest = drawing::BuiltLevel;

TEST_P(LevelScenesTest, CacheStaysWithinItsBudgetAndEmptiesWithTheLevel) {
  const int level = GetParam();
  if (!built(level)) GTEST_SKIP() << "level " << level << " is not built";
  auto* game = loadGame(level);
  ASSERT_NE(game, nullptr);
  Bitmap screen;
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
    for (const auto& [frameNo, label] : game->timeline().labels) {
      {
        ScopedOwner as(level);  // as the level's own code moves it
        game->gotoAndStop(frameNo);
      }
      for (int n = 0; n < 3; ++n) {
        runtime.frame();
        screen.drawStage(stage(), w, h);
        ASSERT_LE(art::lookCache().bytes, art::lookCache().budget) << label << " at " << w << "x" << h;
      }
    }
    EXPECT_GT(art::cachedLooksOf(level), 0u);
  }
  loader.unload();
  EXPECT_EQ(art::cachedLooksOf(level), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScenesTest, ::testing::Range(1, 31));

}  // namespace
