// Level 13 as the shell loads it, resumed from a record that holds the flags
// and items a case needs: its dial locks (gates, coins taken back, two
// rewards), the ring puzzle, the props standing as their flags say, the
// removals on continue, and the wish that ends the level.
#include <gtest/gtest.h>

#include <set>

#include "levels/level13/puzzle_rules.h"
#include "support/resumed_level.h"

namespace {

using namespace platform;

class Level13 : public testsupport::ResumedLevel {
 protected:
  Level13() : ResumedLevel(13) {}
};

using testsupport::family;

TEST(Level13Rings, ATurnMovesEachPictureOnePlaceOnAndTheLastToTheFirst) {
  struct Case {
    int turns;
    int first;  // the first tile's picture afterwards
  };
  // After r turns the first tile shows ((8 - r) mod 8) + 1; eight turns bring the ring back.
  const Case cases[] = {{0, 1}, {1, 8}, {2, 7}, {3, 6}, {5, 4}, {7, 2}, {8, 1}, {9, 8}};
  for (auto& c : cases) {
    std::vector<int> ring = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int t = 0; t < c.turns; ++t) level13::turnRing(ring);
    EXPECT_EQ(ring[0], c.first) << c.turns << " turns";
    // Every picture keeps its neighbours: the ring only turns.
    for (std::size_t p = 1; p < ring.size(); ++p) EXPECT_EQ(ring[p], ring[p - 1] % 8 + 1);
  }
}

TEST(Level13Wish, OnlyTheEmptyTextIsRefused) {
  const std::pair<const char*, bool> cases[] = {{"", false}, {" ", true}, {"home", true}, {"  a  ", true}};
  for (auto& [text, wish] : cases) EXPECT_EQ(level13::isWish(text), wish) << "'" << text << "'";
}

TEST_F(Level13, EachDialLockOpensOnItsCodeOnlyWithAllItsGates) {
  struct Case {
    const char* scene;
    const char* lock;
    std::vector<int> code;
    std::vector<std::string> flags;
    std::vector<int> items;
    const char* solved;
    bool opens;
    int finished;            // the frame it rests on once open
    std::vector<int> after;  // the column afterwards
    std::vector<int> rewards;
  };
  const auto drawers = family("open", 1, 4), weights = family("weight_hitted", 1, 4);
  const Case cases[] = {
      {"zoom1", "lock1", {5, 4, 7, 1}, {"clue_seen1"}, {}, "puzzlesolved1", true, 10, {}, {1}},
      {"zoom1", "lock1", {5, 4, 7, 1}, {}, {}, "puzzlesolved1", false, 1, {}, {}},
      {"zoom8", "lock2", {3, 6, 9}, {"clue_seen2"}, {}, "puzzlesolved2", true, 10, {}, {2}},
      // The coin lock takes back every coin held, in any slot, and nothing else.
      {"zoom15", "lock3", {7, 6, 2, 3}, drawers, {3, 6, 1, 4, 2}, "puzzlesolved3", true, 10, {6}, {5}},
      {"zoom15", "lock3", {7, 6, 2, 3}, family("open", 1, 3), {3, 1}, "puzzlesolved3", false, 1, {3, 1}, {}},
      {"zoom24", "lock5", {3, 4, 1, 2}, {"stone_hitted"}, {}, "puzzlesolved5", true, 11, {}, {22, 12}},
      {"zoom24", "lock5", {3, 4, 1, 2}, {"clue_seen1"}, {}, "puzzlesolved5", false, 1, {}, {}},
      {"zoom28", "lock6", {3, 2, 4, 1}, weights, {}, "puzzlesolved6", true, 15, {}, {15, 16}},
      {"zoom28", "lock6", {3, 2, 4, 1}, family("weight_hitted", 1, 3), {}, "puzzlesolved6", false, 1, {}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.lock) + (c.opens ? " opens" : " stays shut"));
    resume(c.scene, c.flags, c.items);
    turn(c.lock, c.code);
    EXPECT_EQ(flag(c.solved), c.opens);
    EXPECT_EQ(held(), c.after);
    advance(2000);
    EXPECT_EQ(clip(c.lock)->currentFrame(), c.finished);
    EXPECT_EQ(flag("locked"), false);
    // Each reward is offered, and taking one leaves the other offered.
    for (int item : c.rewards) {
      ASSERT_TRUE(tap(at(std::string(c.lock) + ".pt" + std::to_string(item))));
      advance(800);
    }
    std::vector<int> expected = c.after;
    expected.insert(expected.end(), c.rewards.begin(), c.rewards.end());
    EXPECT_EQ(held(), expected);
  }
}

TEST_F(Level13, TheRingPuzzleSolvesOnlyOnATurnWithTheClueRead) {
  const std::pair<int, int> turns[] = {{1, 1}, {2, 2}, {3, 5}, {5, 3}};
  auto align = [&] {
    for (auto [ring, n] : turns)
      for (int k = 0; k < n; ++k) ASSERT_TRUE(tap(at("ringMc.b" + std::to_string(ring))));
  };
  // Without the clue paper read: aligned, nothing happens.
  resume("zoom20", {}, {7});
  align();
  EXPECT_FALSE(flag("puzzlesolved4"));
  EXPECT_EQ(held(), std::vector<int>{7});
  // Ring 4 starts right: a turn moves it off, seven more bring it back.
  resume("zoom20", {"clue_seen4"}, {7, 3});
  align();
  ASSERT_TRUE(flag("puzzlesolved4"));
  // The clue paper leaves at once; the other items stay.
  EXPECT_EQ(held(), std::vector<int>{3});
  advance(1500);
  EXPECT_EQ(clip("ringMc")->currentFrame(), 14);
  resume("zoom20", {"clue_seen4"}, {});
  align();
  EXPECT_TRUE(flag("puzzlesolved4"));
  resume("zoom20", {"clue_seen4"}, {});
  ASSERT_TRUE(tap(at("ringMc.b4")));
  align();
  EXPECT_FALSE(flag("puzzlesolved4"));
  for (int k = 0; k < 6; ++k) ASSERT_TRUE(tap(at("ringMc.b4")));
  EXPECT_FALSE(flag("puzzlesolved4"));
  ASSERT_TRUE(tap(at("ringMc.b4")));
  EXPECT_TRUE(flag("puzzlesolved4"));
}

TEST_F(Level13, TheSwordIsOfferedWhereverItWasNotTaken) {
  struct Case {
    const char* scene;
    const char* pickup;
    std::vector<std::string> flags;
    int frame;
    bool offered;
  };
  const Case cases[] = {
      {"zoom29", "mirror.pt8", {}, 1, false},
      {"zoom29", "mirror.pt8", {"puzzlesolved4"}, 15, true},
      {"zoom29", "mirror.pt8", {"puzzlesolved4", "sword_taken1"}, 15, false},
      {"zoom20", "ringMc.pt8", {"puzzlesolved4", "sword_taken1"}, 14, false},
      {"zoom20", "ringMc.pt8", {"puzzlesolved4"}, 14, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.flags.size()));
    resume(c.scene, c.flags, {});
    std::string holder(c.pickup);
    EXPECT_EQ(clip(holder.substr(0, holder.find('.')))->currentFrame(), c.frame);
    DisplayObject* pt = at(c.pickup);
    EXPECT_EQ(pt && pt->shownOnStage(), c.offered);
  }
}

TEST_F(Level13, PropsStandAsTheirFlagsSay) {
  struct Case {
    const char* scene;
    const char* prop;
    std::vector<std::string> flags;
    int frame;
    std::string label;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {"zoom9", "boxMc", {"tool_hitted"}, 11, "a2", {}, {}},
      {"zoom9", "boxMc", {"tool_hitted", "hammer_hitted"}, 60, "", {}, {}},
      {"zoom18", "cmc", {"open5"}, 14, "a2", {}, {}},
      {"zoom18", "cmc", {"open5", "weight_hitted1", "weight_hitted2", "weight_hitted3"}, 51, "a5", {}, {}},
      {"zoom18",
       "cmc",
       {"open5", "weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"},
       57,
       "a6",
       {},
       {}},
      {"zoom21", "potMc", {"open6"}, 20, "a2", {}, {}},
      {"zoom21", "potMc", {"open6", "glass_hitted"}, 56, "", {}, {}},
      {"zoom12", "smc", {"sword_hitted1"}, 1, "", {"smc.s1"}, {"smc.s2"}},
      {"zoom12", "smc", {"sword_hitted1", "sword_hitted2"}, 15, "", {}, {}},
      {"zoom23",
       "chestMc",
       {"button_hitted1", "button_hitted2"},
       1,
       "",
       {"chestMc.w1", "chestMc.w2"},
       {"chestMc.w3"}},
      {"zoom14", "skullMc", {"stone_hitted"}, 79, "", {}, {}},
      {"zoom22", "fireMc", {"readyglass_hitted"}, 42, "", {}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.prop) + " with " + std::to_string(c.flags.size()) + " flags");
    resume(c.scene, c.flags, {});
    EXPECT_EQ(clip(c.prop)->currentFrame(), c.frame);
    if (!c.label.empty()) {
      EXPECT_EQ(clip(c.prop)->currentLabel(), c.label);
    }
    for (auto& s : c.shown) EXPECT_TRUE(at(s)->visible) << s;
    for (auto& h : c.hidden) EXPECT_FALSE(at(h)->visible) << h;
    EXPECT_FALSE(flag("locked"));
  }
}

TEST_F(Level13, UsedUpItemsStayOutOfTheColumnOnContinue) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<int> items, after;
  };
  const Case cases[] = {
      // A coin picked up after the coin lock opened leaves at the next start of play.
      {{"puzzlesolved3"}, {5, 3}, {5}},
      {{"puzzlesolved4"}, {7, 8}, {8}},
      {{"button_taken3"}, {22, 21}, {21}},
      {{"puzzlesolved5"}, {22, 7, 1}, {22, 7, 1}},
  };
  for (auto& c : cases) {
    resume("main1", c.flags, c.items);
    EXPECT_EQ(held(), c.after);
  }
}

TEST_F(Level13, TheWishEndsTheLevelOnAnyTextButTheEmptyOne) {
  struct Case {
    const char* text;
    bool ends;
  };
  const Case cases[] = {{"", false}, {" ", true}, {"a way home", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    resume("zoom23", {"allbutton_hitted", "glimmerpot_taken"}, {20});
    ASSERT_TRUE(tap(probe_->itemHolder("i20")));
    ASSERT_EQ(probe_->sceneLabel(), "iner3");
    ASSERT_TRUE(tap(at("wish.mc")));
    advance(500);
    ASSERT_EQ(clip("wish")->currentFrame(), 6);
    auto* field = dynamic_cast<TextField*>(at("wish.wtxt"));
    ASSERT_NE(field, nullptr);
    field->type(c.text);
    ASSERT_TRUE(tap(at("wish.okBut")));
    advance(2500);
    EXPECT_EQ(clip("wish") && clip("wish")->currentFrame() > 6, c.ends);
    advance(1000);
    EXPECT_EQ(probe_->sceneLabel() == "end", c.ends);
  }
}

TEST_F(Level13, TheWishEntryReopensEmptyAndTakesAtMostFortyCharacters) {
  // Close-ups record no resume point: the game resumes in the chest's view.
  resume("zoom23", {"open7", "allbutton_hitted", "glimmerpot_taken"}, {20});
  ASSERT_TRUE(tap(probe_->itemHolder("i20")));
  ASSERT_EQ(probe_->sceneLabel(), "iner3");
  EXPECT_EQ(clip("wish")->currentFrame(), 6);
  auto* field = dynamic_cast<TextField*>(at("wish.wtxt"));
  ASSERT_NE(field, nullptr);
  field->type(std::string(60, 'w'));
  EXPECT_EQ(field->text.size(), 40u);
  ASSERT_TRUE(tap(at("closeBtn")));
  advance(100);
  ASSERT_TRUE(tap(probe_->itemHolder("i20")));
  ASSERT_EQ(probe_->sceneLabel(), "iner3");
  field = dynamic_cast<TextField*>(at("wish.wtxt"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text, "");
}

}  // namespace
