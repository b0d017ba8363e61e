// Holding, dragging and dropping items on their targets.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

using Json = nlohmann::json;

// The drop here takes an item id and a point, and it hides the fixture's drop(int, path). Tests in
// this class therefore pass centre(path) as the place to let go.
class DragTest : public EngineTest {
 protected:
  // Presses on the holder of `id`, moves to `to` and lets go there.
  void drop(const std::string& id, Point to) {
    containermc* h = game().holderOf(id);
    // ASSERT_NE returns from this helper only; the calling test runs on after the failure, with
    // nothing dragged.
    ASSERT_NE(h, nullptr) << id;
    Point from = h->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
  }
  Point centre(const std::string& path) { return game().at(path)->bounds().centre(); }
  // Home position of an inventory slot, indexed like holder(slot): by place in the inventory, not
  // by item number.
  Point home(int slot) {
    return {game().posXarray[static_cast<std::size_t>(slot)],
            game().posYarray[static_cast<std::size_t>(slot)]};
  }
};

TEST_F(DragTest, ADropOnItsTargetUsesTheItemAndPlaysTheTarget) {
  GameMc& g = play();
  // Item 1 is a bystander; the check below that it alone is still shown proves that only the
  // dropped item leaves.
  pick(1);
  pick(3);
  drop("i3", centre("tgt"));
  EXPECT_TRUE(Data::flag("used3"));
  EXPECT_EQ(record().get("used3"), Json(true));
  EXPECT_EQ(shownItems(), (std::vector<int>{1}));
  EXPECT_TRUE(Data::locked());
  // The drop locks input while the target plays. By 400 ms it has passed its release frame 5 and
  // stands on its rest frame 6.
  advance(400);
  EXPECT_FALSE(Data::locked());
  EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), 6);
}

TEST_F(DragTest, ADropAwayFromEveryTargetSendsTheItemHome) {
  GameMc& g = play();
  pick(3);
  drop("i3", {50, 300});
  EXPECT_FALSE(Data::flag("used3"));
  // Item 3 is the first one taken in this level, so it sits in slot 1.
  EXPECT_EQ(g.holder(1)->x, home(1).x);
  EXPECT_EQ(g.holder(1)->y, home(1).y);
  EXPECT_FALSE(g.clicked);
}

TEST_F(DragTest, LettingGoOutsideTheGameOrLeavingTheWindowSendsTheItemHome) {
  for (bool leave : {true, false}) {
    GameMc& g = play();
    pick(3);
    containermc* h = g.holder(1);
    Point from = h->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(300, 300);
    // Proves that the drag really moved the holder; otherwise the checks for its return home would
    // pass without testing anything.
    ASSERT_NE(h->x, home(1).x);
    if (leave) {
      stage().pointerLeave();
    } else {
      // Something above the game clip takes the release.
      auto cover = makeShape("cover", shape(800, 480, 0, false), 400, 240);
      stage().overlay().addChild(cover);
      stage().pointerUp(300, 300);
      stage().overlay().removeChild(cover.get());
    }
    EXPECT_FALSE(g.clicked);
    EXPECT_EQ(h->x, home(1).x) << leave;
    EXPECT_EQ(h->y, home(1).y) << leave;
  }
}

TEST_F(DragTest, AToolThatKeepsItsSlotComesBackThere) {
  GameMc& g = play();
  pick(4);
  pick(1);
  drop("i4", centre("tool"));
  EXPECT_FALSE(g.holder(1)->visible);
  // The holder is hidden but its slot stays reserved, which is why item 5 lands in slot 3 and the
  // final order is 4, 1, 5.
  EXPECT_TRUE(g.placed[1]);
  pick(5);  // taken meanwhile: goes after, not into the tool's slot
  advance(400);
  EXPECT_TRUE(g.holder(1)->visible);
  EXPECT_EQ(shownItems(), (std::vector<int>{4, 1, 5}));
}

TEST_F(DragTest, ASlotTakesTheItemAndItsContentIsSavedAtOnce) {
  GameMc& g = play();
  pick(1);
  drop("i1", centre("slots.b2"));
  // Slot b2 pairs with the flag wc2, and the rule's slotFrame 2 is both the frame shown and the
  // value stored.
  EXPECT_EQ(g.as<Clip>("slots.b2")->currentFrame(), 2);
  // Saved in the same step as the item left the inventory.
  EXPECT_EQ(record().get("wc2"), Json(2));
  EXPECT_EQ(record().get("inven1"), Json::array());
  EXPECT_TRUE(shownItems().empty());
}

TEST_F(DragTest, AnInspectableItemOpensItsCloseUpButNotInsideOne) {
  GameMc& g = play();
  pick(2);
  drop("i2", {50, 300});
  EXPECT_EQ(g.currentLabel(), "iner1");
  // lastFrame holds the scene to go back to, which closeBtn uses below.
  EXPECT_EQ(g.lastFrame, "main1");
  EXPECT_FALSE(g.holder(1)->visible);
  // Item 2 still owns slot 1 while its holder is hidden, so item 6 goes to slot 2.
  pick(6);
  drop("i6", {50, 300});  // dragging works as ever
  EXPECT_EQ(g.holder(2)->x, home(2).x);
  g.zoomFun("closeBtn");
  EXPECT_EQ(g.currentLabel(), "main1");
  EXPECT_TRUE(g.holder(1)->visible);
}

TEST_F(DragTest, CloseUpRemovalRulesTakeTheItemWhenTheirFlagIsSet) {
  for (bool gate : {false, true}) {
    GameMc& g = play();
    pick(2);
    drop("i2", {50, 300});
    // The flag is set while the close-up is open; closing it is the step that takes item 2 away.
    if (gate) g.storeFlag("gate");
    g.zoomFun("closeBtn");
    EXPECT_EQ(shownItems().size(), gate ? 0u : 1u);
  }
}

TEST_F(DragTest, CheckvariablesNeedsEveryFlagOfTheFamily) {
  GameMc& g = play();
  EXPECT_FALSE(g.checkvariables(2, "used"));
  Data::set("used1", true);
  EXPECT_FALSE(g.checkvariables(2, "used"));
  Data::set("used2", true);
  EXPECT_TRUE(g.checkvariables(2, "used"));
  // A family of zero flags counts as not set, rather than as trivially complete.
  EXPECT_FALSE(g.checkvariables(0, "used"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(DragTest, LikeItemsFillThePartsInOrderAndTheSetPlaysAfter300ms) {
  // Runs both orders of the two items: coin1 belongs to the first drop and coin2 to the second,
  // whichever item each one brings.
  for (int first : {5, 6}) {
    GameMc& g = play();
    pick(first);
    pick(first == 5 ? 6 : 5);
    g.goScene("main2");
    drop("i" + std::to_string(first), centre("coins.bhit"));
    EXPECT_TRUE(Data::flag("coin1"));
    EXPECT_FALSE(Data::flag("coin2"));
    advance(300);
    drop(first == 5 ? "i6" : "i5", centre("coins.bhit"));
    EXPECT_TRUE(Data::flag("coin2"));
    EXPECT_TRUE(Data::flag("allcoins"));
    EXPECT_TRUE(shownItems().empty());
    // At 250 ms the set has not started yet; 100 ms later, past the 300 ms wait, it has left frame
    // 1.
    advance(250);
    EXPECT_EQ(g.as<Clip>("coins")->currentFrame(), 1);
    advance(100);
    EXPECT_GT(g.as<Clip>("coins")->currentFrame(), 1);
    advance(500);
    // On a later visit both parts show full and the set stays done.
    g.goScene("main1");
    g.goScene("main2");
    EXPECT_EQ(g.as<Clip>("coins")->currentFrame(), 5);
    EXPECT_EQ(g.as<Clip>("coins.b2")->currentFrame(), 5);
  }
}

TEST_F(DragTest, AStagedTargetTakesItsItemsOnlyInOrder) {
  GameMc& g = play();
  pick(4);
  pick(3);
  g.goScene("main2");
  // The rule for item 4 asks for frame 4, the rest of the first stage, and the pot is still on
  // frame 1.
  drop("i4", centre("pot"));  // the second stage's item first: nothing
  EXPECT_FALSE(Data::flag("used6"));
  EXPECT_EQ(g.as<Clip>("pot")->currentFrame(), 1);
  drop("i3", centre("pot"));
  advance(300);
  EXPECT_EQ(g.as<Clip>("pot")->currentFrame(), 4);
  drop("i4", centre("pot"));
  advance(300);
  EXPECT_EQ(g.as<Clip>("pot")->currentFrame(), 7);
  EXPECT_TRUE(g.at("pot.pt6")->visible);
  // The guard chain brings it back to its last rest on the next visit.
  g.goScene("main1");
  g.goScene("main2");
  // With used5 and used6 both set, the clip passes its first rest on frame 4 and settles on 7.
  EXPECT_EQ(g.as<Clip>("pot")->currentFrame(), 7);
}

}  // namespace
}  // namespace enginetest
