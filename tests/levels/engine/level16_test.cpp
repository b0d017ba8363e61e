// Level 16 continued from records that hold what each case needs: the high
// box's view gated on the ladder, the fixed start of the pick-up flight, the
// order puzzle's entries, the puzzle board's own outlines, the dice drawer's
// places and the exit door's states.
#include "platform/sound.h"
#include "support/resumed_level.h"

namespace {

using namespace platform;

class Level16 : public testsupport::ResumedLevel {
 protected:
  Level16() : ResumedLevel(16) {}
  bool playing(const std::string& linkage) const {
    for (auto& [ch, p] : runtime_->sound().current())
      if (p.linkage == linkage) return true;
    return false;
  }
  bool mapLeadsTo(const std::string& scene, const std::string& to) const {
    for (auto& link : probe_->navigation(scene))
      if (link.scene == to) return true;
    return false;
  }
  // The pick-up flight on its way, if one is.
  DisplayObject* flight() const {
    for (std::size_t i = 0; i < game_->numChildren(); ++i)
      if (game_->getChildAt(i)->symbol == "tweenMc") return game_->getChildAt(i);
    return nullptr;
  }
  void press(const std::string& buttons) {
    for (char b : buttons) {
      tap(at(std::string("order.S") + b));
      advance(250);
    }
  }
};

TEST_F(Level16, TheHighBoxViewOpensOnlyOnceTheLadderStandsSilentlyRefusedBefore) {
  resume("main2", {}, {8});
  EXPECT_FALSE(at("lmc")->visible);
  EXPECT_FALSE(mapLeadsTo("main2", "zoom10"));
  advance(1000);  // the sounds of arriving are over
  ASSERT_TRUE(tap(at("zoom10")));
  EXPECT_EQ(probe_->sceneLabel(), "main2");
  EXPECT_FALSE(playing("arrowsnd"));
  drag(8, "lhit");
  EXPECT_TRUE(flag("ladder_hitted"));
  EXPECT_TRUE(at("lmc")->visible);
  EXPECT_TRUE(mapLeadsTo("main2", "zoom10"));
  ASSERT_TRUE(tap(at("zoom10")));
  EXPECT_EQ(probe_->sceneLabel(), "zoom10");
  EXPECT_TRUE(playing("arrowsnd"));
  // Restored on continue: the ladder stands and the view opens.
  resume("main2", {"ladder_hitted"}, {});
  EXPECT_TRUE(at("lmc")->visible);
  EXPECT_TRUE(mapLeadsTo("main2", "zoom10"));
}

TEST_F(Level16, EveryPickUpFlightStartsAtTheSamePointAlsoForTheGivenPlate) {
  const Point origin{465.35, 287.05};
  resume("zoom3", {}, {});
  ASSERT_TRUE(tap(at("pt8")));
  DisplayObject* f = flight();
  ASSERT_NE(f, nullptr);
  EXPECT_LT(std::abs(f->x - origin.x) + std::abs(f->y - origin.y), 40);  // 20 ms of the flight have passed
  // Continued after the food was eaten but before the plate landed: the
  // table hands the plate over again, from the same point, without a tap.
  resume("zoom2", {"noodles_hitted"}, {}, "zoom2");
  advance(800);
  EXPECT_TRUE(flag("plate_taken"));
  EXPECT_EQ(held(), std::vector<int>{2});
  resume("zoom2", {"noodles_hitted", "plate_taken"}, {});
  advance(800);
  EXPECT_EQ(held(), std::vector<int>{});
}

TEST_F(Level16, TheOrderPuzzleTakesTheWholeOrderOnlyAfterThePainting) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    const char* presses;
    bool solved;
  };
  const Case cases[] = {
      {"right order", {"clue_seen7"}, "21312132", true},
      {"a wrong press is not the first of a new attempt", {"clue_seen7"}, "21321312132", false},
      {"after a wrong press, from the start", {"clue_seen7"}, "21121312132", true},
      {"before the painting", {}, "21312132", false},
      {"entered before the painting, then a press past the end", {}, "213121322", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    resume("zoom11", c.flags, {});
    press(c.presses);
    advance(1200);
    EXPECT_EQ(flag("puzzlesolved7"), c.solved);
  }
  // Leaving in the middle empties the entry.
  resume("zoom11", {"clue_seen7"}, {});
  press("2131");
  ASSERT_TRUE(tap(at("downbtn")));
  ASSERT_TRUE(tap(at("zoom11")));
  press("2132");
  advance(1200);
  EXPECT_FALSE(flag("puzzlesolved7"));
  press("21312132");
  advance(1200);
  EXPECT_TRUE(flag("puzzlesolved7"));
}

TEST_F(Level16, EachPieceFitsOnlyItsOwnOutline) {
  resume("zoom15", {}, {10, 11, 12, 18});
  const std::pair<int, const char*> wrong[] = {{10, "phit2"}, {11, "phit3"}, {12, "phit4"}, {18, "phit1"}};
  for (auto& [item, slot] : wrong) drag(item, std::string("puzzleMc.") + slot);
  EXPECT_EQ(held(), (std::vector<int>{10, 11, 12, 18}));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(flag("puzzle_hitted" + std::to_string(k)));
  drag(10, "puzzleMc.phit1");
  EXPECT_TRUE(flag("puzzle_hitted1"));
  advance(800);
  EXPECT_EQ(clip("puzzleMc.p1")->currentFrame(), 15);
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 1);  // three to go
}

TEST_F(Level16, EitherDiceFillsTheFirstPlaceFirst) {
  for (int first : {7, 13}) {
    resume("zoom16", {}, {7, 13});
    drag(first, "drawMc.dhit");
    EXPECT_TRUE(flag("dice_hitted1"));
    EXPECT_FALSE(flag("dice_hitted2"));
    advance(800);
    EXPECT_EQ(clip("drawMc.d1")->currentFrame(), 13);
    EXPECT_EQ(clip("drawMc.d2")->currentFrame(), 1);
  }
}

TEST_F(Level16, ThePlateAndThePaperStayUntilTheirLocksRewardIsTaken) {
  struct Case {
    const char* view;
    int item;
    const char* lock;
    std::vector<int> code;
    std::vector<std::string> flags;
    int reward;
  };
  const Case cases[] = {
      {"zoom2", 2, "lock1", {7, 9, 3, 5}, {"noodles_hitted", "plate_taken", "cloth_hitted"}, 4},
      {"zoom6", 6, "lock2", {3, 6, 4, 1}, {"handle_hitted", "open2", "crushedpaper_taken", "open3"}, 7},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.lock);
    resume(c.view, c.flags, {c.item});
    ASSERT_TRUE(tap(probe_->itemHolder("i" + std::to_string(c.item))));
    turn(c.lock, c.code);
    advance(1500);
    // Closed before the reward is taken: the item stays, and leads back to it.
    ASSERT_TRUE(tap(at("closeBtn")));
    EXPECT_EQ(held(), std::vector<int>{c.item});
    ASSERT_TRUE(tap(probe_->itemHolder("i" + std::to_string(c.item))));
    ASSERT_TRUE(tap(at(std::string(c.lock) + ".pt" + std::to_string(c.reward))));
    advance(800);
    ASSERT_TRUE(tap(at("closeBtn")));
    EXPECT_EQ(held(), std::vector<int>{c.reward});
  }
  // Continued with the lock open and its reward still in it.
  resume("zoom2", {"noodles_hitted", "plate_taken", "cloth_hitted", "puzzlesolved1"}, {2});
  EXPECT_EQ(held(), std::vector<int>{2});
  resume("zoom2", {"noodles_hitted", "plate_taken", "cloth_hitted", "puzzlesolved1", "hammer_taken"}, {2});
  EXPECT_EQ(held(), std::vector<int>{});
}

TEST_F(Level16, TheExitDoorShowsWhatTheKeysHaveDone) {
  resume("main1", {}, {});
  ASSERT_TRUE(tap(at("main3")));
  EXPECT_EQ(clip("exitDoor")->currentFrame(), 1);
  EXPECT_TRUE(mapLeadsTo("main3", "zoom24"));
  // One key in: the door rests on "a2", its lock still reached through it.
  resume("zoom24", {"key_hitted2"}, {});
  EXPECT_EQ(clip("doorMc")->currentLabel(), "a2");
  ASSERT_TRUE(tap(at("downbtn")));
  EXPECT_EQ(clip("exitDoor")->currentLabel(), "a2");
  EXPECT_TRUE(at("exitDoor.zoom24")->visible);
  // Both keys in, the game left before the door opened: the lock sends the
  // game to room 3, where the door opens and the level ends. The input stays
  // free through the door's first frames, locked from 53.
  resume("zoom24", {"key_hitted2", "key_hitted3"}, {}, "main3");
  auto* door = clip("exitDoor");
  for (int i = 0; i < 300 && door->currentFrame() < 52; ++i) advance(10);
  ASSERT_EQ(door->currentFrame(), 52);
  EXPECT_FALSE(flag("locked"));
  for (int i = 0; i < 300 && door->currentFrame() < 53; ++i) advance(10);
  EXPECT_TRUE(flag("locked"));
  advance(5000);
  EXPECT_EQ(probe_->sceneLabel(), "end");
}

}  // namespace
