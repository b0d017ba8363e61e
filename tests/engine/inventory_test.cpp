// Pick-up into the column, gap closing and the record it keeps.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

using Json = nlohmann::json;

// Drives the item column through pick-ups, removals, hovering and scrolling, and checks the slots
// on the stage together with the saved record. Slots count from 1 to 49, and slot n is kept in the
// record under inven followed by n. A held slot is stored as two trues, the item's number and its
// name, and a free one as an empty array. A removal moves the later items up, so both views have
// to change together.
TEST_F(EngineTest, RemovingAnItemClosesTheGapAndRewritesTheRecord) {
  struct Case {
    std::vector<int> picked;
    int removed;
    std::vector<int> left;
  };
  const Case cases[] = {
      {{1, 3, 4}, 3, {1, 4}}, {{1, 3, 4}, 1, {3, 4}},
      {{1, 3, 4}, 4, {1, 3}}, {{1, 3}, 5, {1, 3}},  // not held: nothing occupied changes
      {{4}, 4, {}},
  };
  for (auto& c : cases) {
    GameMc& g = play();
    for (int f : c.picked) pick(f);
    g.visiblefalse(c.removed);
    EXPECT_EQ(shownItems(), c.left) << "removed " << c.removed;
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      Json want = Json::array({true, true, c.left[i], "i" + std::to_string(c.left[i])});
      EXPECT_EQ(record().get("inven" + std::to_string(i + 1)), want);
    }
    // The slot after the last held one must be an empty array. Taking 3 out of 1, 3, 4 moves 4
    // into slot 2 and clears inven3.
    EXPECT_EQ(record().get("inven" + std::to_string(c.left.size() + 1)), Json::array());
  }
}

TEST_F(EngineTest, PickUpFliesUnderTheLockAndSetsTheTakenFlag) {
  GameMc& g = play();
  ASSERT_TRUE(g.clickFunction(4, "taken4"));
  EXPECT_TRUE(Data::locked());
  // The flag waits for the landing: during the flight the lock is on and the item does not yet
  // count as taken.
  EXPECT_FALSE(Data::flag("taken4"));
  advance(800);
  EXPECT_FALSE(Data::locked());
  EXPECT_TRUE(Data::flag("taken4"));
  EXPECT_EQ(record().get("taken4"), Json(true));
  EXPECT_EQ(record().getStr("saved"), "saved");
  EXPECT_EQ(g.holder(1)->strName, "i4");
  EXPECT_EQ(g.holder(1)->scaleX, 1);
}

TEST_F(EngineTest, AFullColumnRefusesAPickUpAndLeavesTheItemInTheScene) {
  GameMc& g = play();
  for (int i = 1; i <= 49; ++i) {
    // Fills the slots by hand, without 49 flights. Index 0 is left alone because slots count from
    // 1, which also lets checkEmpyplace return 0 for a full column.
    g.placed[static_cast<std::size_t>(i)] = true;
    g.holder(i)->gotoAndStop(5);
    g.holder(i)->strName = "i5";
  }
  EXPECT_EQ(g.checkEmpyplace(), 0);
  EXPECT_FALSE(g.clickFunction(1, "taken1"));
  EXPECT_FALSE(Data::locked());
  DisplayObject* pt = g.at("pt1");
  ASSERT_NE(pt, nullptr);
  tap(pt);
  advance(800);
  EXPECT_TRUE(pt->visible);
  EXPECT_FALSE(Data::flag("taken1"));
}

TEST_F(EngineTest, FreeingTheLastSlotAlsoLeavesTheRecord) {
  GameMc& g = play();
  // Item 5 may be held many times over; item 6 goes in last so that it sits alone in slot 49.
  for (int i = 1; i <= 49; ++i) pick(i == 49 ? 6 : 5);
  ASSERT_EQ(g.checkEmpyplace(), 0);
  // Nothing stands behind slot 49 to move up into it, so its record has to be cleared with no
  // shift taking place, and slot 48 must stay as it was.
  g.visiblefalse(6);
  EXPECT_EQ(g.checkEmpyplace(), 49);
  EXPECT_EQ(record().get("inven49"), Json::array());
  EXPECT_EQ(record().get("inven48"), Json::array({true, true, 5, "i5"}));
}

TEST_F(EngineTest, AnItemOpenInACloseUpMovesUpHiddenAndLastobjFollows) {
  GameMc& g = play();
  pick(1);
  pick(2);
  pick(3);
  g.downFun(g.holder(2));  // the note opens its close-up
  stage().pointerUp(0, 0);
  advance(50);
  ASSERT_EQ(g.currentLabel(), "iner1");
  // lastobj names the slot and strName the item, though both read alike. Here slot 2 holds item 2;
  // once item 1 goes, the note sits in slot 1, so lastobj becomes i1 while strName stays i2.
  EXPECT_EQ(g.lastobj, "i2");
  g.visiblefalse(1);
  EXPECT_EQ(g.lastobj, "i1");
  // The slot that takes the open note has to stay hidden until the close-up is closed.
  EXPECT_FALSE(g.holder(1)->visible);
  EXPECT_EQ(g.holder(1)->strName, "i2");
  g.zoomFun("closeBtn");
  EXPECT_TRUE(g.holder(1)->visible);
  EXPECT_EQ(g.currentLabel(), "main1");
}

TEST_F(EngineTest, HoverShowsTheItemsName) {
  GameMc& g = play();
  pick(1);
  pick(4);
  // Slot 2 holds item 4, so the name shown has to come from the item and not from the slot's
  // number.
  Point p = g.holder(2)->bounds().centre();
  stage().pointerMove(p.x, p.y);
  EXPECT_EQ(g.as<TextField>("txtObject")->text, "Tool");
  stage().pointerMove(10, 470);
  EXPECT_EQ(g.as<TextField>("txtObject")->text, "");
}

TEST_F(EngineTest, ScrollingMovesTheColumnByTheFraction) {
  GameMc& g = play();
  g.update(1);
  advance(600);
  double height = 49 * miniTables().layout.holderStep;
  // A fraction of 1 scrolls to the far end: the column's height less the visible part, rounded to
  // a whole unit and negative because the column moves up.
  EXPECT_EQ(g.nums, -std::floor(height - miniTables().layout.inventoryView + 0.5));
  EXPECT_NEAR(g.at("mcContent.mcContainer")->y, g.nums, 0.5);
}

// One item offered in two places under one taken flag: once it is taken
// through either, the other pickup takes nothing and goes.
TEST_F(EngineTest, APickUpWhoseItemIsAlreadyTakenTakesNothingAndGoes) {
  GameMc& g = play();
  DisplayObject* pt = g.at("pt1");
  ASSERT_NE(pt, nullptr);
  ASSERT_TRUE(pt->visible);
  // Set directly in Data, so the pickup on the stage is still visible and wired, and the tap
  // itself has to find the flag.
  Data::set("taken1", true);  // taken elsewhere while this pickup stands wired
  tap(pt);
  advance(800);
  EXPECT_FALSE(pt->visible);
  EXPECT_FALSE(g.placed[1]);
  EXPECT_FALSE(Data::locked());
}

}  // namespace
}  // namespace enginetest
