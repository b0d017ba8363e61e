// Dragging items onto targets, inspecting and closing close-ups.
#include <set>

#include "fixture.h"

namespace fttest {
namespace {

using ItemUseTest = Game;

// Drops one item on the scene's `door1` and tells where it went.
TEST_F(ItemUseTest, RuleChainDecidesEachDrop) {
  struct Case {
    std::string scene, item;
    bool used;
  };
  const Case cases[] = {
      {"p4", "gem1", true},   // item set
      {"p4", "gem3", false},  // set scene, not of the set: the set branch is taken and fails
      {"p4", "gem10", true},  // in the close-up table, but pressed outside a close-up it opens that
      {"p5", "gem3", true},   // single item
      {"p5", "gem4", false},  // wrong item falls through the chain
      {"p1", "gem1", false},  // no rule here
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.scene + " " + c.item);
    restart();
    play();
    int n = std::stoi(c.item.substr(3));
    pick(n, n);
    go(c.scene);
    auto* item = game->itemHolder(c.item);
    ASSERT_NE(item, nullptr);
    if (c.item == "gem10") {
      ASSERT_TRUE(tap(item));
      EXPECT_EQ(game->currentLabel(), "p7");
      EXPECT_FALSE(item->visible);
      EXPECT_EQ(game->itemHolder(c.item), item);  // resting hidden in its slot
      continue;
    }
    auto* door = game->getChildByName("door1");
    if (!door) door = game->getChildByName("scene");
    drag(item, door);
    EXPECT_EQ(Var::get(c.item + "_hitted"), c.used);
    EXPECT_EQ(game->itemHolder(c.item) == nullptr, c.used);
    if (!c.used) {
      EXPECT_EQ(item->parent(), strip());
      EXPECT_DOUBLE_EQ(item->x, 75);
    }
    EXPECT_FALSE(game->draged);
    EXPECT_EQ(game->tempMc, nullptr);
  }
}

TEST_F(ItemUseTest, SetTargetShowsPartsThenPlaysAndRewards) {
  play();
  pick(1, 3);
  go("p4");
  auto* target = dynamic_cast<platform::Clip*>(game->getChildByName("door1"));
  EXPECT_FALSE(target->getChildByName("gem1")->visible);
  drag(game->itemHolder("gem1"), target);
  EXPECT_TRUE(target->getChildByName("gem1")->visible);
  EXPECT_EQ(target->currentFrame(), 1);
  drag(game->itemHolder("gem2"), target);
  EXPECT_TRUE(Var::get("setdone"));
  playOut(target);
  // Finished on a later visit; a drop on a finished target fails.
  go("p1");
  go("p4");
  target = dynamic_cast<platform::Clip*>(game->getChildByName("door1"));
  EXPECT_EQ(target->currentFrame(), target->totalFrames());
  EXPECT_TRUE(target->getChildByName("gem2")->visible);
}

TEST_F(ItemUseTest, SingleTargetOffersItsReward) {
  play();
  pick(3, 3);
  go("p5");
  auto* target = dynamic_cast<platform::Clip*>(game->getChildByName("door1"));
  drag(game->itemHolder("gem3"), target);
  playOut(target);
  auto* prize = target->getChildByName("prize");
  ASSERT_NE(prize, nullptr);
  ASSERT_TRUE(tap(prize));
  wait(400);
  EXPECT_TRUE(Var::get("prize_taken"));
  EXPECT_NE(game->itemHolder("prize"), nullptr);
}

TEST_F(ItemUseTest, LeavingTheStageReturnsTheItemSilently) {
  play();
  pick(1, 1);
  go("p4");
  auto* item = game->itemHolder("gem1");
  auto a = item->bounds().centre();
  stage().pointerMove(a.x, a.y);
  stage().pointerDown(a.x, a.y);
  stage().pointerMove(300, 200);
  EXPECT_TRUE(game->draged);
  EXPECT_NE(item->parent(), strip());
  stage().pointerLeave();
  EXPECT_FALSE(game->draged);
  EXPECT_EQ(item->parent(), strip());
  EXPECT_DOUBLE_EQ(item->x, 75);
  stage().pointerUp(300, 200);
  EXPECT_FALSE(Var::get("gem1_hitted"));
}

TEST_F(ItemUseTest, ClosingACloseUpUsesUpOrReturnsItsItem) {
  struct Case {
    bool flag;
    bool usedUp;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    restart();
    play();
    pick(9, 10);
    go("p2");
    auto* item = game->itemHolder("gem10");
    ASSERT_TRUE(tap(item));
    ASSERT_EQ(game->currentLabel(), "p7");
    if (!c.flag) Var::set("check2", false);
    ASSERT_TRUE(tap("closebtn"));
    EXPECT_EQ(game->currentLabel(), "p2");
    EXPECT_EQ(game->itemHolder("gem10") == nullptr, c.usedUp);
    if (!c.usedUp) {
      EXPECT_TRUE(item->visible);
    }
    wait(600);
    EXPECT_DOUBLE_EQ(static_cast<flagtable::Item*>(game->itemHolder("gem9"))->vx, c.usedUp ? 75 : 175);
  }
}

// Which effects each step of a pick-up, a drop, an inspection and a close plays.
TEST_F(ItemUseTest, EachStepSoundsItsOwnEffect) {
  std::set<platform::ChannelId> before;
  auto mark = [&] {
    before.clear();
    for (auto& [id, p] : runtime_.sound().current()) before.insert(id);
  };
  auto heard = [&] {
    std::multiset<std::string> out;
    for (auto& [id, p] : runtime_.sound().current())
      if (!before.count(id) && p.linkage != "bgsnd") out.insert(p.linkage);
    return out;
  };
  using Heard = std::multiset<std::string>;
  auto press = [&](platform::DisplayObject* d) {
    auto c = d->bounds().centre();
    stage().pointerMove(c.x, c.y);
    mark();
    stage().pointerDown(c.x, c.y);
    wait(1);
  };
  auto releaseOver = [&](platform::DisplayObject* d) {
    auto c = d->bounds().centre();
    stage().pointerMove(c.x, c.y);
    mark();
    stage().pointerUp(c.x, c.y);
    wait(1);
  };
  play();
  go("p2");
  // Pick-up: "click" at once, "collect" 50 ms later.
  mark();
  ASSERT_TRUE(tap(find("gem1")));
  EXPECT_EQ(heard(), (Heard{"click"}));
  wait(47);
  EXPECT_EQ(heard(), (Heard{"click"}));
  wait(2);
  EXPECT_EQ(heard(), (Heard{"click", "collect"}));
  wait(400);
  pick(4, 4);
  pick(10, 10);
  go("p4");
  auto* door = game->getChildByName("door1");
  // On the set's scene an item of the set fires, any other item fails.
  press(game->itemHolder("gem4"));
  EXPECT_EQ(heard(), (Heard{"catch"}));
  releaseOver(door);
  EXPECT_EQ(heard(), (Heard{"dropfail"}));
  press(game->itemHolder("gem1"));
  releaseOver(door);
  EXPECT_EQ(heard(), (Heard{"drop"}));
  // Leaving the stage while dragging says nothing.
  press(game->itemHolder("gem4"));
  stage().pointerMove(300, 200);
  mark();
  stage().pointerLeave();
  wait(1);
  EXPECT_EQ(heard(), Heard{});
  stage().pointerUp(300, 200);
  // Inspecting: "catch" on the press, "dropfail" on the release that ends it.
  press(game->itemHolder("gem10"));
  EXPECT_EQ(game->currentLabel(), "p7");
  EXPECT_EQ(heard(), (Heard{"catch"}));
  mark();
  stage().pointerUp(0, 0);
  wait(1);
  EXPECT_EQ(heard(), (Heard{"dropfail"}));
  mark();
  ASSERT_TRUE(tap("closebtn"));
  EXPECT_EQ(heard(), (Heard{"button"}));
}

// In its own close-up an inspectable item is dragged like any other.
TEST_F(ItemUseTest, InspectableInsideACloseUpDrags) {
  play();
  pick(10, 10);
  auto* item = static_cast<flagtable::Item*>(game->itemHolder("gem10"));
  ASSERT_TRUE(tap(item));
  ASSERT_EQ(game->currentLabel(), "p7");
  item->visible = true;
  game->press_fun(item);
  EXPECT_EQ(game->currentLabel(), "p7");
  EXPECT_TRUE(game->draged);
  game->reles_fun();
  EXPECT_FALSE(game->draged);
  EXPECT_EQ(item->parent(), strip());
}

}  // namespace
}  // namespace fttest
