// The inventory strip: pick-up flight, scrolling limits, removal and the gap.
#include "fixture.h"

namespace fttest {
namespace {

using StripTest = Game;

TEST_F(StripTest, FlightLocksInputAndLandsNewestFirst) {
  play();
  go("p2");
  auto* gem = find("gem1");
  ASSERT_TRUE(tap(gem));
  // Both the lock and the taken flag are set by the tap itself, before the flight has ended.
  EXPECT_TRUE(game->inputLocked());
  EXPECT_TRUE(Var::get("gem1_taken"));
  wait(100);
  EXPECT_TRUE(gem->motionBlur);
  // 350 ms after the tap the flight must be over and the lock off.
  wait(250);
  EXPECT_FALSE(game->inputLocked());
  // Index 0 does not hold a picked-up item, so one item makes a size of two. Items follow from
  // index 1, oldest first.
  ASSERT_EQ(game->invArr.size(), 2u);
  EXPECT_EQ(game->invArr[1].get(), gem);
  EXPECT_EQ(gem->parent(), strip());
  EXPECT_DOUBLE_EQ(gem->x, 75);
  EXPECT_DOUBLE_EQ(gem->alpha, 1);
  EXPECT_NEAR(gem->width(), 50, 1e-6);
  EXPECT_FALSE(gem->motionBlur);
  // Older items move one slot right.
  ASSERT_TRUE(tap(find("gem2")));
  wait(800);
  // vx is the place an item is heading for and x is where it is now. Slots are 100 apart, so gem1
  // goes from 75 to 175 and gem2 takes 75.
  EXPECT_DOUBLE_EQ(static_cast<flagtable::Item*>(game->invArr[1].get())->vx, 175);
  EXPECT_DOUBLE_EQ(game->invArr[1]->x, 175);
  EXPECT_DOUBLE_EQ(game->invArr[2]->x, 75);
}

TEST_F(StripTest, HoldersOfTakenItemsShowNothing) {
  play();
  pick(1, 1);
  go("p1");
  go("p2");
  // The search is limited to the holder, as the gem1 that was picked up now lives in the strip. On
  // re-entry the holder has a gem1 again, but hidden.
  auto* again = find("gem1", find("h1"));
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->visible);
  EXPECT_TRUE(find("gem2", find("h2"))->visible);
}

// Hovering the left arrow long enough scrolls as far as the items allow.
TEST_F(StripTest, ScrollLimitFollowsTheItemCount) {
  struct Case {
    int items;
    double limit;
  };
  // Six items fit without scrolling, and each one more allows another 100: seven give -100, nine
  // give -300.
  for (Case c : {Case{3, 0}, Case{6, 0}, Case{7, -100}, Case{9, -300}}) {
    SCOPED_TRACE(c.items);
    restart();
    play();
    pick(1, c.items);
    auto* left = game->invMc()->getChildByName("Lbtn");
    auto* right = game->invMc()->getChildByName("Rbtn");
    auto lc = left->bounds().centre();
    stage().pointerMove(lc.x, lc.y);
    EXPECT_TRUE(left->glow.has_value());
    wait(3000);
    // The target is exact, while the drawn position eases towards it and may still be up to 1
    // away.
    EXPECT_DOUBLE_EQ(strip()->vx, c.limit);
    EXPECT_NEAR(strip()->pos, c.limit, 1);
    // A point off both arrows, which ends the hover.
    stage().pointerMove(400, 200);
    EXPECT_FALSE(left->glow.has_value());
    wait(500);
    EXPECT_DOUBLE_EQ(strip()->vx, c.limit);  // it stays where the hover ended
    auto rc = right->bounds().centre();
    stage().pointerMove(rc.x, rc.y);
    wait(3000);
    stage().pointerMove(400, 200);
    // The right arrow brings the strip back to 0 and no further, however long the hover lasts.
    EXPECT_DOUBLE_EQ(strip()->vx, 0);
  }
}

TEST_F(StripTest, TenthPickUpSnapsTheStripHome) {
  play();
  pick(1, 9);
  auto lc = game->invMc()->getChildByName("Lbtn")->bounds().centre();
  stage().pointerMove(lc.x, lc.y);
  wait(3000);
  stage().pointerMove(400, 200);
  ASSERT_DOUBLE_EQ(strip()->vx, -300);
  ASSERT_TRUE(tap(find("gem10")));
  // Target and drawn position are both 0 with no wait in between, so the strip jumps home and does
  // not ease.
  EXPECT_DOUBLE_EQ(strip()->vx, 0);
  EXPECT_DOUBLE_EQ(strip()->pos, 0);
}

// Removing closes the gap: older items move one slot left, newer ones stay.
TEST_F(StripTest, RemovalClosesTheGap) {
  struct Case {
    std::string removed;
    std::vector<std::pair<std::string, double>> after;
  };
  // Before the removal gem1 to gem4 stand at 375, 275, 175 and 75. Taking gem3 moves gem1 to 275
  // and gem2 to 175, while gem4 stays at 75. A name that is not held changes nothing.
  const Case cases[] = {
      {"gem1", {{"gem2", 275}, {"gem3", 175}, {"gem4", 75}}},
      {"gem3", {{"gem1", 275}, {"gem2", 175}, {"gem4", 75}}},
      {"gem4", {{"gem1", 275}, {"gem2", 175}, {"gem3", 75}}},
      {"nothing", {{"gem1", 375}, {"gem2", 275}, {"gem3", 175}, {"gem4", 75}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.removed);
    restart();
    play();
    pick(1, 4);
    game->remove_inv_item(c.removed);
    wait(800);
    // One more than the items, for the entry at index 0.
    ASSERT_EQ(game->invArr.size(), c.after.size() + 1);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      auto* item = static_cast<flagtable::Item*>(game->itemHolder(c.after[i].first));
      ASSERT_NE(item, nullptr) << c.after[i].first;
      EXPECT_EQ(game->invArr[i + 1].get(), item);
      EXPECT_DOUBLE_EQ(item->vx, c.after[i].second);
      EXPECT_NEAR(item->x, c.after[i].second, 1e-6);
    }
    EXPECT_EQ(game->itemHolder(c.removed), nullptr);
  }
}

TEST_F(StripTest, RemovalEasesTheScrollBackOneSlot) {
  struct Case {
    bool scrolled;
    double before, after;
  };
  // Nine items allow -300 and eight only -200, so a fully scrolled strip must come back by one
  // slot. A strip at home stays there.
  for (Case c : {Case{true, -300, -200}, Case{false, 0, 0}}) {
    restart();
    play();
    pick(1, 9);
    if (c.scrolled) {
      auto lc = game->invMc()->getChildByName("Lbtn")->bounds().centre();
      stage().pointerMove(lc.x, lc.y);
      wait(3000);
      stage().pointerMove(400, 200);
    }
    ASSERT_DOUBLE_EQ(strip()->vx, c.before);
    game->remove_inv_item("gem5");
    wait(400);
    // The scroll does not start with the removal: the target is unchanged at 400 ms and has moved
    // by 600 ms.
    EXPECT_DOUBLE_EQ(strip()->vx, c.before);
    wait(200);
    EXPECT_DOUBLE_EQ(strip()->vx, c.after);
  }
}

// A back-scroll never pushes the strip past its home position.
TEST_F(StripTest, BackScrollStopsAtHome) {
  play();
  pick(1, 8);
  // Set by hand to less than one slot. A full step back of 100 would give 50, so the result has to
  // be held at 0.
  strip()->vx = -50;
  game->remove_inv_item("gem1");
  wait(600);
  EXPECT_DOUBLE_EQ(strip()->vx, 0);
}

}  // namespace
}  // namespace fttest
