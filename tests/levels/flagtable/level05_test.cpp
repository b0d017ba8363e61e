// Level 5's module: the sequence panel judges whole attempts against its order
// and gate, and the exit door runs its key segment in p28 and its door segment
// in room p1, however the player leaves p28.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "module.h"
#include "shell/hint_pages.h"

namespace {

using namespace platform;

const std::vector<int> kOrder = {1, 2, 3, 4, 9, 5, 7, 13, 14, 15, 16, 10, 17, 12};

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
std::vector<int> firstOf(int n) { return {kOrder.begin(), kOrder.begin() + n}; }

class Level05 : public fttest::LevelModule {
 protected:
  Level05() : LevelModule(5) {}
  void SetUp() override {
    LevelModule::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    play();
  }
  // A fresh level on the first room, as the player reaches it.
  void load() {
    reload();
    if (IsSkipped() || HasFatalFailure()) return;
    play();
  }
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  Clip* child(const std::string& name) { return dynamic_cast<Clip*>(game_->getChildByName(name)); }
  bool flag(const std::string& name) { return probe_->flag(name) == "true"; }
  // Ticks until `clip` shows frame `n` (at most `ms`); false when it never does.
  bool until(const std::function<Clip*()>& clip, int n, double ms) {
    for (double t = 0; t < ms; t += 10) {
      if (Clip* c = clip(); c && c->currentFrame() == n) return true;
      runtime_->advance(10);
    }
    return false;
  }

  // The key as the gem statue offers it once its set is complete.
  void takeKey() {
    go("p27");
    child("door1")->gotoAndPlay(2);
    ASSERT_TRUE(until([&] { return child("door1"); }, 16, 2000));
    runtime_->advance(100);
    ASSERT_TRUE(tap(child("door1")->getChildByName("key1")));
    runtime_->advance(400);
    ASSERT_NE(ft_->itemHolder("key1"), nullptr);
  }
};

// Four rooms in a row, p4 reached only from p3; every zoom view opens from its
// room's hotspot and goes back there; no close-up and no close button anywhere.
TEST_F(Level05, EveryViewIsReachableAndEveryLinkIsTrue) {
  int links = 0;
  std::set<std::string> seen = walkMap(links);
  EXPECT_EQ(seen.size(), 28u);
  EXPECT_EQ(links, 24 + 24 + 6);  // hotspots, back buttons, arrows
  for (auto& link : probe_->navigation("p4")) EXPECT_NE(link.scene, "p1") << link.path;
  for (int k = 1; k <= 28; ++k) {
    go("p" + std::to_string(k));
    EXPECT_FALSE(game_->getChildByName("closebtn")->shownOnStage()) << k;
  }
  EXPECT_EQ(probe_->sceneHolding("Symbol9copy8_125"), "p20");
  EXPECT_EQ(probe_->sceneHolding("fdoor"), "p1");
  EXPECT_EQ(probe_->sceneHolding("Symbol1copy35_23"), "p1");
}

// Every attempt is judged on its 14th press, against the order and the gate of
// that moment, and then starts again; 0 stands for leaving the view and coming back.
TEST_F(Level05, PanelJudgesEachAttemptOfFourteenPresses) {
  struct Case {
    const char* name;
    std::vector<int> beforeGate, afterGate;
    bool solved;
  };
  const Case cases[] = {
      {"the order after the gate", {}, kOrder, true},
      {"the order before the gate", kOrder, {}, false},
      {"the order before the gate, again after it", kOrder, kOrder, true},
      {"a decoy first: judged at the 14th press", {}, join({{6}, firstOf(13)}), false},
      {"a decoy attempt, then the order", {}, join({{6}, firstOf(13), kOrder}), true},
      {"thirteen right presses, the decoy 18 last", {}, join({firstOf(13), {18}}), false},
      {"two neighbours swapped", {}, join({firstOf(4), {5, 9}, {kOrder.begin() + 6, kOrder.end()}}), false},
      {"thirteen presses, then the view left", {}, join({firstOf(13), {0}, {12}}), false},
      {"thirteen presses, left, then the whole order", {}, join({firstOf(13), {0}, kOrder}), true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    load();  // a fresh level for each row
    auto press = [&](const std::vector<int>& presses) {
      go("p20");
      for (int k : presses) {
        if (k == 0) {
          go("p4");
          go("p20");
          continue;
        }
        ASSERT_TRUE(tap(child("panel")->getChildByName("mc" + std::to_string(k)))) << k;
      }
    };
    press(c.beforeGate);
    go("p21");
    EXPECT_TRUE(flag("check15"));
    press(c.afterGate);
    EXPECT_EQ(flag("check16"), c.solved);
    if (!c.solved) {
      EXPECT_EQ(child("panel")->currentFrame(), 1);
      EXPECT_FALSE(ft_->inputLocked());
      continue;
    }
    EXPECT_TRUE(ft_->inputLocked());
    ASSERT_TRUE(until([&] { return child("panel"); }, 16, 2000));
    EXPECT_FALSE(ft_->inputLocked());
    runtime_->advance(100);
    ASSERT_TRUE(tap(child("panel")->getChildByName("fruit1")));
    runtime_->advance(400);
    EXPECT_TRUE(flag("fruit1_taken"));
  }
}

// A pressed button stays down; the next attempt counts from nothing however the
// buttons look.
TEST_F(Level05, PanelButtonsStayDownAcrossAttempts) {
  go("p21");
  go("p20");
  Clip* panel = child("panel");
  for (int k : join({{6}, firstOf(13)})) ASSERT_TRUE(tap(panel->getChildByName("mc" + std::to_string(k))));
  EXPECT_EQ(dynamic_cast<Clip*>(panel->getChildByName("mc6"))->currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<Clip*>(panel->getChildByName("mc12"))->currentFrame(), 1);
  for (int k : kOrder) ASSERT_TRUE(tap(panel->getChildByName("mc" + std::to_string(k))));
  EXPECT_TRUE(flag("check16"));
}

// A solved panel shows its end on every visit and still counts presses there:
// a further right attempt plays the opening again, and the apple is offered
// again only while it has not been taken.
TEST_F(Level05, SolvedPanelOffersItsRewardUntilTakenAndCountsAgain) {
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "apple taken" : "apple left");
    load();
    go("p21");
    go("p20");
    for (int k : kOrder) ASSERT_TRUE(tap(child("panel")->getChildByName("mc" + std::to_string(k))));
    ASSERT_TRUE(until([&] { return child("panel"); }, 16, 2000));
    runtime_->advance(100);
    if (take) {
      ASSERT_TRUE(tap(child("panel")->getChildByName("fruit1")));
      runtime_->advance(400);
    }
    go("p4");
    go("p20");
    EXPECT_EQ(child("panel")->currentFrame(), 16);
    EXPECT_EQ(child("panel")->getChildByName("fruit1")->visible, !take);
    for (int k : kOrder) ASSERT_TRUE(tap(child("panel")->getChildByName("mc" + std::to_string(k))));
    EXPECT_GT(child("panel")->currentFrame(), 1);
    EXPECT_LT(child("panel")->currentFrame(), 16);
    ASSERT_TRUE(until([&] { return child("panel"); }, 16, 2000));
    runtime_->advance(100);
    EXPECT_EQ(child("panel")->getChildByName("fruit1")->visible, !take);
    EXPECT_FALSE(ft_->inputLocked());
  }
}

// The key turns in p28 without an input lock; the door in p1 opens with one and
// ends the level 1500 ms after its last frame, whether p28's door sent the
// player there itself, the player stepped back first, or left p1 while waiting.
TEST_F(Level05, ExitDoorEndsTheLevelThroughRoomOne) {
  enum Leave { Stay, BackAtOnce, RightAfterOpening };
  struct Case {
    const char* name;
    Leave leave;
  };
  const Case cases[] = {
      {"the key segment sends the game to p1", Stay},
      {"p28 left by the back button before frame 16", BackAtOnce},
      {"p1 left while the end is pending", RightAfterOpening},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    load();
    takeKey();
    go("p28");
    std::weak_ptr<DisplayObject> keyDoor = child("door1")->weak_from_this();
    drag(ft_->itemHolder("key1"), child("door1"));
    ASSERT_TRUE(flag("key1_hitted"));
    EXPECT_EQ(ft_->itemHolder("key1"), nullptr);
    EXPECT_FALSE(ft_->inputLocked());
    if (c.leave == BackAtOnce) {
      runtime_->advance(200);
      ASSERT_LT(child("door1")->currentFrame(), 16);
      ASSERT_TRUE(tap(game_->getChildByName("back_btn")));
    } else {
      ASSERT_TRUE(until([&] { return child("door1"); }, 15, 2000));
      EXPECT_FALSE(ft_->inputLocked());
      runtime_->advance(60);
    }
    // The door that made the jump is off the stage, and nothing of it runs on.
    EXPECT_EQ(game_->currentLabel(), "p1");
    auto gone = keyDoor.lock();
    EXPECT_TRUE(!gone || !gone->onStage());
    Clip* fdoor = child("fdoor");
    ASSERT_NE(fdoor, nullptr);
    EXPECT_GE(fdoor->currentFrame(), 17);
    ASSERT_TRUE(until([&] { return child("fdoor"); }, 20, 500));
    EXPECT_TRUE(ft_->inputLocked());
    ASSERT_TRUE(until([&] { return child("fdoor"); }, 84, 4000));
    EXPECT_FALSE(ft_->inputLocked());
    if (c.leave == RightAfterOpening) {
      ASSERT_TRUE(tap(game_->getChildByName("right_btn")));
      EXPECT_EQ(game_->currentLabel(), "p2");
    }
    runtime_->advance(1400);
    EXPECT_NE(game_->currentLabel(), "gover");
    runtime_->advance(200);
    EXPECT_EQ(game_->currentLabel(), "gover");
  }
}

// Room p1 leaves its door shut until the key is in; p28's slot takes nothing else.
// The hall is composed around its door: the key slot stays on the door, where
// the level puts it, and the hall's other spots stand clear of both.
TEST_F(Level05, TheKeySlotStaysOnTheHallsDoor) {
  go("p1");
  DisplayObject* door = game_->getChildByName("fdoor");
  DisplayObject* slot = game_->getChildByName("mv6");
  ASSERT_NE(door, nullptr);
  ASSERT_NE(slot, nullptr);
  Rect d = door->bounds(), s = slot->bounds();
  EXPECT_GE(s.x, d.x);
  EXPECT_LE(s.x + s.w, d.x + d.w);
  EXPECT_GE(s.y, d.y);
  EXPECT_LE(s.y + s.h, d.y + d.h);
  for (int n = 1; n <= 5; ++n) {
    DisplayObject* spot = game_->getChildByName("mv" + std::to_string(n));
    ASSERT_NE(spot, nullptr) << n;
    EXPECT_FALSE(spot->bounds().intersects(d)) << "mv" << n << " clear of the door";
  }
}

TEST_F(Level05, DoorStaysShutWithoutTheKey) {
  go("p2");
  go("p1");
  EXPECT_EQ(child("fdoor")->currentFrame(), 1);
  runtime_->advance(3000);
  EXPECT_EQ(child("fdoor")->currentFrame(), 1);
  takeKey();
  go("p28");
  drag(ft_->itemHolder("key1"), game_->getChildByName("time_txt"));  // dropped away from the slot
  EXPECT_FALSE(flag("key1_hitted"));
  EXPECT_EQ(child("door1")->currentFrame(), 1);
  EXPECT_NE(ft_->itemHolder("key1"), nullptr);
}

// The 54 flags besides Pause, gameScore and cframe, and nothing more; play
// again sets every one back.
TEST_F(Level05, FlagTableHoldsItsFieldsAndPlayAgainResetsThem) {
  std::vector<std::string> names;
  for (auto* suffix : {"_taken", "_hitted"}) {
    for (auto [prefix, n] : {std::pair{"color", 4}, {"butterfly", 6}, {"gem", 4}, {"fruit", 3}})
      for (int k = 1; k <= n; ++k) names.push_back(prefix + std::to_string(k) + suffix);
    names.push_back(std::string("key1") + suffix);
  }
  for (int k = 1; k <= 18; ++k) names.push_back("check" + std::to_string(k));
  ASSERT_EQ(names.size() + 3, 57u);
  for (auto* unknown : {"color5_taken", "check19", "anim_played1", "key1_opened"})
    EXPECT_FALSE(probe_->flag(unknown).has_value()) << unknown;
  for (int k = 5; k <= 28; ++k) go("p" + std::to_string(k));  // every clue view sets its flag
  takeKey();
  go("p28");
  drag(ft_->itemHolder("key1"), child("door1"));
  ASSERT_TRUE(flag("key1_hitted"));
  ASSERT_TRUE(flag("check17"));
  // The level's own handlers, by real taps: the door ends it, play again resets.
  ASSERT_TRUE(until([&] { return child("fdoor"); }, 84, 6000));
  runtime_->advance(1600);
  ASSERT_EQ(game_->currentLabel(), "gover");
  ASSERT_TRUE(tap(game_->getChildByName("playAgain")));
  EXPECT_EQ(game_->currentLabel(), "start");
  for (auto& name : names) EXPECT_EQ(probe_->flag(name), "false") << name;
  EXPECT_EQ(probe_->flag("gameScore"), "0");
  EXPECT_EQ(probe_->flag("Pause"), "false");
}

TEST_F(Level05, HintPagesNameItsScenes) {
  const auto& pages = shell::hintPages(5);
  ASSERT_EQ(pages.size(), 28u);
  for (auto& page : pages) EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
}

}  // namespace
