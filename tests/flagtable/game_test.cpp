// The game clip's life: clock, score, pause and sound, the end and play again.
#include "fixture.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace fttest {
namespace {

using GameTest = Game;

// The score is 600000 divided by the seconds, fraction dropped: 65 s gives 9230.77, so 9230. Zero
// seconds has its own answer, 0, in place of a division. Minutes aren't carried into hours, so
// 6000 s reads "100:00".
TEST(FlagTableClock, TimeAndScoreTables) {
  struct Case {
    int seconds;
    std::string shown;
    int score;
  };
  const Case cases[] = {
      {0, "00:00", 0},       {7, "00:07", 85714},  {65, "01:05", 9230},
      {125, "02:05", 4800},  {1200, "20:00", 500}, {2100, "35:00", 285},  // truncated, not 286
      {6000, "100:00", 100},
  };
  for (auto& c : cases) {
    EXPECT_EQ(flagtable::FlagTableGame::formatTime(c.seconds), c.shown) << c.seconds;
    EXPECT_EQ(flagtable::FlagTableGame::scoreFor(c.seconds), c.score) << c.seconds;
  }
}

TEST_F(GameTest, ClockCountsOnlyWhilePlaying) {
  play();
  // Waits are in milliseconds, so this is 125 s of play, shown as 02:05.
  wait(125000);
  EXPECT_EQ(dynamic_cast<platform::TextField*>(game->getChildByName("time_txt"))->text, "02:05");
  game->pause_fun();
  EXPECT_TRUE(Var::Pause);
  EXPECT_TRUE(game->getChildByName("pauseMc")->visible);
  // Ten seconds pass under the pause and must add nothing: the count stays at 125, and the 5 s
  // after the resume make it 130, not 140.
  wait(10000);
  EXPECT_EQ(game->timeCount, 125);
  ASSERT_TRUE(tap(game->getChildByName("pauseMc")->getChildByName("btn")));
  EXPECT_FALSE(Var::Pause);
  wait(5000);
  EXPECT_EQ(game->timeCount, 130);
}

// The mute button shows the player's choice at all times, and the music plays
// exactly when that choice is on and the game is not paused.
TEST_F(GameTest, PauseAndMuteKeepShownAndRealStateTogether) {
  enum Step { Pause, Mute };
  struct Case {
    std::vector<Step> steps;
    bool music;
    int muteFrame;
  };
  // Pause and Mute are both toggles, so a step listed twice undoes itself. Frame 1 of the button
  // means sound on and frame 2 muted; the frame follows the mute steps alone, while the music
  // depends on both.
  const Case cases[] = {
      {{}, true, 1},
      {{Pause}, false, 1},
      {{Pause, Pause}, true, 1},
      {{Mute}, false, 2},
      {{Mute, Pause, Pause}, false, 2},
      {{Pause, Mute}, false, 2},
      {{Pause, Mute, Mute}, false, 1},  // unmuting while paused waits for the resume
      {{Pause, Mute, Mute, Pause}, true, 1},
      {{Mute, Mute}, true, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps));
    // Each row starts from a new round, or the toggles left on by one row would flip the meaning
    // of the next.
    restart();
    play();
    for (Step s : c.steps) s == Pause ? game->pause_fun() : game->mute_fun();
    EXPECT_EQ(musicPlaying(), c.music);
    EXPECT_EQ(dynamic_cast<platform::Clip*>(game->getChildByName("mute"))->currentFrame(), c.muteFrame);
    EXPECT_EQ(game->soundStatus, c.muteFrame == 1 ? 1 : 0);
  }
}

TEST_F(GameTest, EffectsPlayWhileMuted) {
  play();
  ASSERT_TRUE(tap("mute"));
  EXPECT_EQ(game->soundStatus, 0);
  game->playSound("catch");
  bool heard = false;
  // Muting turns off the music but not the effects, so the effect must still be among the sounds
  // now playing while soundStatus is 0.
  for (auto& [id, p] : runtime_.sound().current()) heard = heard || p.linkage == "catch";
  EXPECT_TRUE(heard);
}

TEST_F(GameTest, ExitDoorEndsTheLevelAfterItsDelay) {
  play();
  pick(8, 8);
  wait(19000);  // 20 s in all
  go("p9");
  auto* door = dynamic_cast<platform::Clip*>(game->getChildByName("door1"));
  drag(game->itemHolder("gem8"), door);
  EXPECT_TRUE(Var::get("gem8_hitted"));
  playOut(door);
  // The two waits straddle the delay between the door's last frame and the end: still in p9 after
  // 1.4 s, in gover after 1.6 s. A changed delay must stay between these bounds or the waits must
  // change with it.
  wait(1400);
  EXPECT_EQ(game->currentLabel(), "p9");
  wait(200);
  EXPECT_EQ(game->currentLabel(), "gover");
  EXPECT_TRUE(game->gameEnd);
  EXPECT_EQ(Var::gameScore, flagtable::FlagTableGame::scoreFor(game->timeCount));
  wait(10);
  EXPECT_EQ(dynamic_cast<platform::TextField*>(game->getChildByName("score_txt"))->text,
            std::to_string(flagtable::FlagTableGame::scoreFor(game->timeCount)));
  // The item list holds one entry even when no item is left, so a size of 1 means gem8 was used
  // up.
  EXPECT_TRUE(game->invArr.size() == 1);
  EXPECT_FALSE(stage().hasListener(platform::Ev::EnterFrame, "ft_eve"));
}

TEST_F(GameTest, GuardedExitDoorStandsOpenAndEndsTheLevelOnceItsFlagIsSet) {
  play();
  go("p6");
  auto* door = dynamic_cast<platform::Clip*>(game->getChildByName("door2"));
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->currentFrame(), 1);
  // With the flag unset the door rests on frame 1, and 2 s, longer than the end delay, pass
  // without ending the level.
  wait(2000);
  EXPECT_EQ(game->currentLabel(), "p6");

  Var::set("setdone", true);
  // Leaving and coming back enters the scene with the flag already set. The door is then looked up
  // again, since the earlier pointer belongs to the previous visit.
  go("p1");
  go("p6");
  door = dynamic_cast<platform::Clip*>(game->getChildByName("door2"));
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->currentFrame(), door->totalFrames());
  wait(1600);
  EXPECT_EQ(game->currentLabel(), "gover");
}

TEST_F(GameTest, StaleEndNeverReachesANewRound) {
  // Played again: the pending end of the last round is dropped.
  play();
  // The delayed end is still pending when gover_fun ends the round at once. The 3 s wait in the
  // new round runs well past its 1.5 s, so an end that had survived would show as gover instead of
  // p1.
  game->gover_later(1500);
  game->gover_fun();
  wait(5);
  game->goto_again();
  play();
  wait(3000);
  EXPECT_EQ(game->currentLabel(), "p1");
  // Left: a game off the stage ends nothing.
  game->gover_later(1500);
  // Taking the root off the stage must cancel the pending end and also remove the game's mouse-up
  // listener from the stage.
  stage().setRoot(nullptr);
  wait(3000);
  EXPECT_EQ(game->currentLabel(), "p1");
  EXPECT_FALSE(stage().hasListener(platform::Ev::MouseUp, "ft_reles"));
}

TEST_F(GameTest, PlayAgainStartsFromNothing) {
  play();
  // The first round leaves something behind of each kind, namely flags, items in the strip and a
  // running clock, so that each reset below has something to clear.
  pick(1, 3);
  go("p4");
  wait(4000);
  game->gover_fun();
  wait(5);
  ASSERT_TRUE(tap("playAgain"));
  for (auto& f : Var::names()) EXPECT_FALSE(Var::get(f)) << f;
  EXPECT_EQ(game->currentLabel(), "start");
  play();
  EXPECT_EQ(game->invArr.size(), 1u);
  EXPECT_EQ(strip()->numChildren(), 1u);  // only its own art
  wait(3000);
  EXPECT_EQ(game->timeCount, 3);  // one tick a second, not two
}

TEST_F(GameTest, EndRunsOnceAndOnlyInPlay) {
  // The end is called in three states: on the title it leaves the label at start, in p1 it moves
  // to gover, and in gover a repeat stays there.
  game->gover_fun();  // on the title
  EXPECT_EQ(game->currentLabel(), "start");
  play();
  game->gover_fun();
  game->gover_fun();
  EXPECT_EQ(game->currentLabel(), "gover");
}

// A clip that locked the input and was taken away does not leave it locked.
TEST_F(GameTest, LockGoesWithItsClip) {
  play();
  go("p8");
  // The lock is tied to the clip passed in. It holds while that clip is in the scene, and going to
  // p3 takes the clip away and releases it without any unlocking call.
  game->mouse_disable_fun(find("swap"));
  wait(100);
  EXPECT_TRUE(game->inputLocked());
  go("p3");
  wait(100);
  EXPECT_FALSE(game->inputLocked());
}

TEST_F(GameTest, RootHidesTheShellsLoadingAnimation) {
  auto shell = platform::make<platform::DisplayObject>();
  auto loader = platform::makeShape("LoaderAnim", flagtable::look(LookKind::Shape, 10, 10));
  auto box = platform::make<platform::DisplayObject>();
  shell->addChild(loader);
  shell->addChild(box);
  stage().setRoot(shell);
  // Building the root hides nothing yet; the loader goes only once the root is attached under the
  // shell. The root sits inside box, beside the loader, so the search has to reach beyond its own
  // parent.
  auto root = flagtable::makeLevelRoot(lib_, tables(), "TestGame", [] { return platform::make<TestGame>(); });
  EXPECT_TRUE(loader->visible);
  box->addChild(root);
  EXPECT_FALSE(loader->visible);
  ASSERT_NE(root->getChildByName("gameMc"), nullptr);
  // No loading animation: nothing to do.
  stage().setRoot(nullptr);
  auto bare = platform::make<platform::DisplayObject>();
  stage().setRoot(bare);
  bare->addChild(
      flagtable::makeLevelRoot(lib_, tables(), "TestGame", [] { return platform::make<TestGame>(); }));
}

TEST_F(GameTest, MoreGamesOpensTheDeveloperPage) {
  runtime_.settings().set("developerPage", "https://example.invalid/dev");
  wait(5);
  ASSERT_TRUE(tap("moregames"));
  // The list of opened pages grows with each tap, so the second page is looked for at index 1.
  ASSERT_EQ(runtime_.services().opened().size(), 1u);
  EXPECT_EQ(runtime_.services().opened()[0], "https://example.invalid/dev");
  // A relative page is a file beside the settings file.
  runtime_.settings().set("developerPage", "walkthroughs/developer.html");
  ASSERT_TRUE(tap("moregames"));
  ASSERT_EQ(runtime_.services().opened().size(), 2u);
  EXPECT_EQ(runtime_.services().opened()[1], "file://" ROOMESCAPE_BIN_DIR "/walkthroughs/developer.html");
}

TEST_F(GameTest, WalkthroughPanelSlidesAndScrolls) {
  play();
  auto* walk = game->getChildByName("walk");
  // The panel rests 700 to the left, and 600 ms is enough for it to slide either way, so the
  // positions are exact when compared.
  EXPECT_DOUBLE_EQ(walk->x, -700);
  ASSERT_TRUE(tap("walkthrough"));
  wait(600);
  EXPECT_DOUBLE_EQ(walk->x, 0);
  auto* panel = dynamic_cast<flagtable::WalkPanel*>(walk);
  auto* thumb = walk->getChildByName("thumb");
  auto a = thumb->bounds().centre();
  stage().pointerMove(a.x, a.y);
  stage().pointerDown(a.x, a.y);
  stage().pointerMove(a.x, a.y + 1000);  // clamped at the bottom of the track
  stage().pointerUp(a.x, a.y + 1000);
  EXPECT_DOUBLE_EQ(panel->fraction(), 1);
  // At fraction 1 the content has moved up, so its top lies above the window's top.
  EXPECT_LT(panel->contentY(), walk->getChildByName("window")->y);
  // The move listener lives on the stage only during the drag; left behind, it would keep
  // scrolling after the release.
  EXPECT_FALSE(stage().hasListener(platform::Ev::MouseMove, "walk_move"));
  ASSERT_TRUE(tap(walk->getChildByName("closeBtn")));
  wait(600);
  EXPECT_DOUBLE_EQ(walk->x, -700);
}

}  // namespace
}  // namespace fttest
