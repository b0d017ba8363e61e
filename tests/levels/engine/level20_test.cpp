// Level 20 continued from records that hold what each case needs: the gauge
// box's stop window and its count across a visit, the tile swap's marks,
// pause and rest, and a light switch with its bulb socket across a new showing.
#include "support/resumed_level.h"

namespace {

class Level20 : public testsupport::ResumedLevel {
 protected:
  Level20() : ResumedLevel(20) {}
  // Lets the clock run until the clip shows `frame`, a few milliseconds at a time.
  void until(const std::string& path, int frame) {
    for (int i = 0; i < 400 && clip(path)->currentFrame() != frame; ++i) advance(5);
    ASSERT_EQ(clip(path)->currentFrame(), frame);
  }
  // The box with its key and buttons in, on its timing stage.
  void atGauges() {
    resume("zoom6", {"key_hitted1", "button_hitted1", "button_hitted2", "button_hitted3", "allbutton_hitted"},
           {});
    ASSERT_EQ(clip("hmc")->currentLabel(), "a3");
  }
  // Out to the room and back into the view.
  void again(const std::string& view) {
    ASSERT_TRUE(tap(at("downbtn")));
    advance(100);
    ASSERT_TRUE(tap(at(view)));
    advance(100);
    ASSERT_EQ(probe_->sceneLabel(), view);
  }
};

TEST_F(Level20, AGaugeStopsOnlyOnItsBandAndAVisitStartsTheCountAgain) {
  struct Case {
    int frame;
    bool stops;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.frame);
    atGauges();
    until("hmc.g1", c.frame);
    tap(at("hmc.f1"));
    advance(600);
    EXPECT_EQ(clip("hmc.g1")->currentFrame() == c.frame, c.stops);
  }
  // Two gauges stopped, then the view left: all three run again from their own frames.
  atGauges();
  for (int k : {1, 2}) {
    until("hmc.g" + std::to_string(k), 2);
    tap(at("hmc.f" + std::to_string(k)));
  }
  again("zoom6");
  EXPECT_EQ(clip("hmc.g1")->currentFrame(), 1);
  EXPECT_EQ(clip("hmc.g3")->currentFrame(), 7);
  until("hmc.g3", 2);
  tap(at("hmc.f3"));
  advance(600);
  EXPECT_FALSE(flag("puzzlesolved13"));
  for (int k : {1, 2}) {
    until("hmc.g" + std::to_string(k), 2);
    tap(at("hmc.f" + std::to_string(k)));
  }
  EXPECT_TRUE(flag("puzzlesolved13"));
}

TEST_F(Level20, EachBoxSocketShowsItsOwnButtonOnARevisit) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<int> frames;  // of b1, b2, b3
  };
  const Case cases[] = {{{"key_hitted1", "button_hitted1"}, {15, 1, 1}},
                        {{"key_hitted1", "button_hitted1", "button_hitted2"}, {15, 15, 1}}};
  for (auto& c : cases) {
    resume("zoom6", c.flags, {2});
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(clip("hmc.b" + std::to_string(k))->currentFrame(), c.frames[k - 1]);
    // The next button goes into the first empty socket.
    drag(2, "hmc.bhit");
    int next = c.flags.size() == 2 ? 2 : 3;
    EXPECT_TRUE(flag("button_hitted" + std::to_string(next)));
    EXPECT_GT(clip("hmc.b" + std::to_string(next))->currentFrame(), 1);
  }
}

TEST_F(Level20, TheTileSwapDropsATilePickedTwiceAndIgnoresPicksDuringItsPause) {
  resume("zoom36", {"magnifier_hitted"}, {23});
  platform::Clip* m1 = clip("tiles.M1");
  tap(m1);
  tap(m1);
  EXPECT_FALSE(m1->glow.has_value());  // nothing is marked, so nothing glows
  EXPECT_EQ(m1->currentFrame(), 5);
  tap(m1);
  tap(at("tiles.M5"));
  EXPECT_EQ(m1->currentFrame(), 1);  // the two change places on the second pick
  tap(at("tiles.M2"));               // within the 200 ms: ignored
  advance(300);
  EXPECT_EQ(m1->currentFrame(), 1);
  EXPECT_EQ(clip("tiles.M5")->currentFrame(), 5);
  EXPECT_FALSE(clip("tiles.M2")->glow.has_value());
  EXPECT_EQ(clip("tiles.M2")->currentFrame(), 4);
  tap(at("tiles.M2"));
  tap(at("tiles.M4"));
  EXPECT_FALSE(flag("puzzlesolved7"));  // tested as the pause ends
  advance(300);
  EXPECT_TRUE(flag("puzzlesolved7"));
  EXPECT_TRUE(held().empty());  // the magnifier is used up
  advance(800);
  EXPECT_EQ(probe_->sceneLabel(), "zoom37");
  // Once the panel has opened, the solved puzzle shown again rests on its frame 2.
  advance(1000);
  again("zoom36");
  EXPECT_EQ(clip("tiles")->currentFrame(), 2);
}

TEST_F(Level20, ASocketShowsWhatItsSwitchSaysOnEveryShowing) {
  resume("zoom45", {"bulb_hitted1", "first_on", "bclue1", "bulb_hitted2"}, {});
  EXPECT_EQ(clip("b1")->currentFrame(), 22);
  EXPECT_EQ(clip("switch1")->currentFrame(), 2);
  EXPECT_EQ(clip("b2")->currentLabel(), "a2");
  // An empty socket's switch does nothing.
  tap(at("switch3.mc"));
  EXPECT_FALSE(flag("third_on"));
  EXPECT_EQ(clip("switch3")->currentFrame(), 1);
  tap(at("switch1.mc1"));
  EXPECT_EQ(clip("b1")->currentLabel(), "a2");
  EXPECT_TRUE(flag("first_off"));
  EXPECT_TRUE(flag("bclue1"));  // a bulb lit once keeps its clue
  tap(at("switch2.mc"));
  EXPECT_EQ(clip("b2")->currentFrame(), 22);
  again("zoom45");
  EXPECT_EQ(clip("b1")->currentLabel(), "a2");
  EXPECT_EQ(clip("switch1")->currentFrame(), 1);
  EXPECT_EQ(clip("b2")->currentFrame(), 22);
  EXPECT_EQ(clip("switch2")->currentFrame(), 2);
  tap(at("switch2.mc1"));
  EXPECT_EQ(clip("b2")->currentLabel(), "a2");
}

TEST_F(Level20, TheDoorLockSendsTheGameToItsDoorUntilTheDoorHasOpened) {
  resume("zoom46", {"bclue1", "bclue2", "bclue3", "bclue4"}, {});
  turn("lock10", {5, 2, 3, 4});
  EXPECT_TRUE(flag("puzzlesolved10"));
  advance(500);
  EXPECT_EQ(probe_->sceneLabel(), "main7");
  advance(1200);
  EXPECT_TRUE(flag("anim_over2"));
  // Continued before the door had opened, the lock's view leads back to the door.
  resume("zoom46", {"puzzlesolved10"}, {}, "main7");
  resume("zoom46", {"puzzlesolved10", "anim_over2"}, {});
}

TEST_F(Level20, ATapOnAnOpenedDoorOrLidPlaysNothingPastItsStage) {
  struct Case {
    const char* scene;
    std::vector<std::string> flags;
    const char* prop;
    int rest;
  };
  const Case cases[] = {{"main1", {"key_hitted2"}, "doorMc1", 34},
                        {"zoom5", {"button_taken3"}, "cupboard", 11},
                        {"zoom15", {"knife_taken"}, "lid5", 12}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.prop);
    resume(c.scene, c.flags, {});
    platform::Clip* prop = clip(c.prop);
    ASSERT_NE(prop, nullptr);
    // Opened by a tap, then tapped again where its tap area was: near its
    // corner, clear of the pickup or the scene button it shows.
    for (int tapNo = 1; tapNo <= 2; ++tapNo) {
      platform::Rect b = at(std::string(c.prop) + ".mc")->bounds();
      auto& st = runtime_->stage();
      st.pointerMove(b.x + 12, b.y + 12);
      st.pointerDown(b.x + 12, b.y + 12);
      st.pointerUp(b.x + 12, b.y + 12);
      advance(1800);
      EXPECT_EQ(prop->currentFrame(), c.rest);
      EXPECT_FALSE(flag("locked"));
      EXPECT_EQ(probe_->sceneLabel(), c.scene);
    }
  }
}

}  // namespace
