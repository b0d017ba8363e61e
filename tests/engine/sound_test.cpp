// Music and effects buttons, pause and resume: what shows is what plays.
#include "platform/sound.h"

#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Each test starts a game through `play`, presses a control by calling its handler or moving the
// pointer, then compares three views of one state: the channels the runtime is sounding, the frame
// the button's clip stands on, and the switches in `Data`. Frame 1 of a button means on and frame
// 2 off. The switches are static, so the tests rely on `play` starting with both on.
class SoundTest : public EngineTest {
 protected:
  bool musicPlaying() {
    for (auto& [ch, p] : runtime_->sound().current())
      if (p.linkage == "soundBg") return true;
    return false;
  }
  int muteFrame() { return game().as<Clip>("btnMute")->currentFrame(); }
};

TEST_F(SoundTest, MusicStartsAfterTheSetUpAndTheButtonTogglesIt) {
  GameMc& g = play();
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(muteFrame(), 1);
  g.soundActions();
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(muteFrame(), 2);
  EXPECT_FALSE(Data::bgsoundon);
  g.soundActions();
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(muteFrame(), 1);
}

TEST_F(SoundTest, ResumingFromPauseKeepsWhatThePlayerChose) {
  for (bool muted : {false, true}) {
    GameMc& g = play();
    // Muting comes before the pause, so a resume that simply restarted the music would fail the
    // second round.
    if (muted) g.soundActions();
    g.pauseGame();
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(g.as<Clip>("pauseMc")->currentFrame(), 2);
    int before = Data::timeCount;
    advance(3000);
    EXPECT_EQ(Data::timeCount, before);  // the clock stands still
    tap(g.at("pauseMc.MC"));
    EXPECT_EQ(g.as<Clip>("pauseMc")->currentFrame(), 1);
    EXPECT_EQ(musicPlaying(), !muted);
    EXPECT_EQ(Data::bgsoundon, !muted);
    EXPECT_EQ(muteFrame(), muted ? 2 : 1);
    advance(1000);
    EXPECT_EQ(Data::timeCount, before + 1);
  }
}

TEST_F(SoundTest, EffectsOffSilencesEffectsButLeavesTheMusic) {
  GameMc& g = play();
  g.effectsoundActions();
  EXPECT_FALSE(Data::effctsound);
  EXPECT_EQ(g.as<Clip>("effectsoundbtn")->currentFrame(), 2);
  EXPECT_TRUE(musicPlaying());
  EXPECT_TRUE(Data::bgsoundon);
  EXPECT_EQ(muteFrame(), 1);
  // The music holds a channel too, so the count is compared with its earlier value and not with
  // zero.
  std::size_t before = runtime_->sound().current().size();
  g.playsound("click");
  EXPECT_EQ(runtime_->sound().current().size(), before);
  g.effectsoundActions();
  EXPECT_TRUE(Data::effctsound);
}

TEST_F(SoundTest, ThePanelsKnobSetsTheEffectVolume) {
  GameMc& g = play();
  addSoundPanel(*lib_);
  Data::volumse = 0;  // the knob starts at the left end of its line
  auto panel = std::dynamic_pointer_cast<soundMc>(lib_->create("soundMc"));
  ASSERT_TRUE(panel);
  g.addChild(panel);
  EXPECT_FALSE(panel->visible);
  panel->visible = true;
  panel->x = 400;
  panel->y = 240;
  DisplayObject* knob = panel->getChildByName("volumeslider")->getChildByName("mc");
  // Read only after the panel is placed, because the pointer is given the knob's place on the
  // stage.
  Point at = knob->bounds().centre();
  stage().pointerMove(at.x, at.y);
  stage().pointerDown(at.x, at.y);
  stage().pointerMove(at.x + 50, at.y + 30);  // the knob keeps to its line
  advance(50);
  stage().pointerUp(at.x + 50, at.y);
  // From 0 at the left end, 50 pixels to the right give 0.25; the 30 pixels down add nothing.
  EXPECT_DOUBLE_EQ(Data::volumse, 0.25);
  EXPECT_EQ(panel->num1, 50);
}

}  // namespace
}  // namespace enginetest
