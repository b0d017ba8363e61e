// The level host against a level of the test's own: completion on "end"
// only, the way out, the hint pages and the walkthrough; and a damaged module
// through the real loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/services.h"
#include "platform/top_bar.h"
#include "shell/hint_pages.h"
#include "shell_env.h"

namespace {

using shelltest::FakeSlot;
using shelltest::ShellEnv;

// Frames of the fake game clip: 1 start, 2 main1, 3 main2, 4 zoom1,
// 5 (zoom1 continued), 6 cong, 7 gover, 8 end.
constexpr int kStart = 1, kMain1 = 2, kMain2 = 3, kZoom1 = 4, kZoom1More = 5, kCong = 6, kGover = 7, kEnd = 8;

TEST(LevelHost, LoadsTheLevelBehindTheLoadingScreen) {
  ShellEnv env;
  int loads = 0;
  auto& main = env.toLevelSelect(std::make_unique<FakeSlot>(FakeSlot::Options{}, &loads));
  main.setLev(2);
  main.gotoAndStop("game");
  EXPECT_TRUE(env.shown("LoaderAnim"));
  EXPECT_EQ(main.gameClip(), nullptr);
  EXPECT_FALSE(env.shown("optionbt.hint_mc"));
  // The load takes ticks: right after gotoAndStop there is no game clip yet, and these 50 ms bring
  // it.
  env.advance(50);
  ASSERT_NE(env.game(), nullptr);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(env.text("optionbt.mc.totmc.totalcoins"), "10");
  EXPECT_TRUE(env.shown("optionbt.mc.Menu_bt"));
  // The same level again: loaded afresh, its game clip back on its first frame.
  env.game()->gotoAndStop(kMain2);
  main.levelSelectfun();
  main.continuefun("S2");
  env.advance(50);
  EXPECT_EQ(loads, 2);
  ASSERT_NE(env.game(), nullptr);
  EXPECT_EQ(env.game()->currentFrame(), 1);
}

TEST(LevelHost, OnlyEndCompletesALevel) {
  struct Case {
    int frame;
    bool completes;
  };
  const Case cases[] = {{kStart, false}, {kMain1, false}, {kZoom1More, false},
                        {kCong, false},  {kGover, false}, {kEnd, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    ShellEnv env;
    auto& main = env.toLevel(7);
    ASSERT_NE(env.game(), nullptr);
    env.game()->gotoAndStop(c.frame);
    env.advance(200);
    EXPECT_EQ(main.screenLabel(), c.completes ? "level" : "game");
    EXPECT_EQ(main.progress().levelCompletedPoints[7], c.completes);
    // Completion sets the walkthrough flag too, and that flag is what makes the level's
    // walkthrough free.
    EXPECT_EQ(main.progress().Walkthrough[7], c.completes);
    // get gives an optional, and an empty one never equals false, so the frames that complete
    // nothing also need both keys written out as false.
    EXPECT_EQ(env.record().get("levelCompletedPoints_7"), c.completes);
    EXPECT_EQ(env.record().get("Walkthrough_7"), c.completes);
    EXPECT_EQ(main.coins(), 10);  // no coins for a completion
    if (c.completes) {
      EXPECT_EQ(main.gameClip(), nullptr);
      EXPECT_EQ(main.at("mc"), nullptr);  // the host's container went with its frame
      EXPECT_TRUE(env.shown("comm1.commonlevel1.S7"));
    }
  }
}

TEST(LevelHost, CompletionIsRecordedOnce) {
  ShellEnv env;
  auto& main = env.toLevel(3);
  env.game()->gotoAndStop(kEnd);
  env.advance(50);
  // This must hold before the flag is cleared below; otherwise the first, rightful completion
  // could still be to come and would fail the test.
  ASSERT_EQ(main.screenLabel(), "level");
  // The level is gone; later ticks find nothing to record.
  env.record().set("levelCompletedPoints_3", false);
  env.record().flush();
  env.advance(1000);
  EXPECT_EQ(env.record().get("levelCompletedPoints_3"), false);
}

TEST(LevelHost, TheOptionPanelLeadsOut) {
  struct Case {
    const char* button;
    const char* screen;
  };
  for (const Case& c : {Case{"optionPanel.levelSelect", "level"}, Case{"optionPanel.menubt", "mainpage"}}) {
    SCOPED_TRACE(c.button);
    ShellEnv env;
    auto& main = env.toLevel(22);
    ASSERT_TRUE(env.tap("optionbt.mc.Menu_bt"));
    EXPECT_TRUE(env.shown("optionPanel"));
    ASSERT_TRUE(env.tap(c.button));
    EXPECT_EQ(main.screenLabel(), c.screen);
    EXPECT_EQ(main.gameClip(), nullptr);
    EXPECT_FALSE(main.progress().levelCompletedPoints[22]);
    env.advance(500);
    EXPECT_EQ(main.screenLabel(), c.screen);
  }
}

TEST(LevelHost, LeavingBeforeTheLevelArrivesStopsTheLoad) {
  ShellEnv env;
  int loads = 0;
  auto& main = env.toLevelSelect(std::make_unique<FakeSlot>(FakeSlot::Options{}, &loads));
  main.gotoAndStop("game");
  // Both handlers run before any time passes, so the load is still pending when the player goes to
  // the main page.
  main.Menu_btfun();
  main.menubtfun();
  env.advance(500);
  // Zero even after 500 ms: the pending load is dropped, not merely its result ignored.
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(main.screenLabel(), "mainpage");
}

TEST(LevelHost, AFailedLoadSaysSoAndLeavesAWayOut) {
  ShellEnv env;
  FakeSlot::Options o;
  o.fails = true;
  auto& main = env.toLevel(9, o);
  int coins = main.coins();
  env.advance(500);
  EXPECT_TRUE(env.shown("LoaderAnim"));
  ASSERT_NE(env.find("LoaderAnim"), nullptr);
  EXPECT_EQ(env.find("LoaderAnim")->look.caption, "Level 9 could not be opened.");
  EXPECT_TRUE(env.find("LoaderAnim")->look.texts.empty());
  EXPECT_EQ(main.gameClip(), nullptr);
  EXPECT_EQ(main.coins(), coins);
  EXPECT_FALSE(env.record().getBool("levelCompletedPoints_9")) << "nothing recorded";
  // The option button has to work without a level, or the player would be stuck on the loading
  // screen.
  ASSERT_TRUE(env.tap("optionbt.mc.Menu_bt"));
  ASSERT_TRUE(env.tap("optionPanel.levelSelect"));
  EXPECT_EQ(main.screenLabel(), "level");
}

// A level module cut short once killed the game inside the loader, and again
// at every later try, the level being bought.
TEST(LevelHost, AModuleCutShortCannotBeOpenedAtAnyTry) {
  std::ifstream in(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-5.so", std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing file reads as an empty string. Without this check the cut copy would be empty too,
  // and the level would fail to open for a different reason than the one tested.
  ASSERT_GT(whole.size(), 4096u);
  std::string folder = shelltest::freshFolder();
  // The first three quarters are kept, so 12000 bytes would become 9000: the header at the front
  // is whole and the tail is gone. The unnamed stream closes at the end of the statement, so the
  // copy is complete before the loader reads it.
  std::ofstream(folder + "/level-5.so", std::ios::binary) << whole.substr(0, whole.size() * 3 / 4);
  {
    ShellEnv env({{"levelFolder", folder}});
    // No FakeSlot is passed, so the real loader looks for the module in levelFolder.
    auto& main = env.toLevelSelect();
    // Both rounds share one environment, so the second try meets whatever the first failure left
    // behind in the process.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      main.setLev(5);
      main.gotoAndStop("game");
      env.advance(500);
      ASSERT_NE(env.find("LoaderAnim"), nullptr);
      EXPECT_TRUE(env.shown("LoaderAnim"));
      EXPECT_EQ(env.find("LoaderAnim")->look.caption, "Level 5 could not be opened.");
      EXPECT_EQ(main.gameClip(), nullptr);
      ASSERT_TRUE(env.tap("optionbt.mc.Menu_bt"));
      ASSERT_TRUE(env.tap("optionPanel.levelSelect"));
      EXPECT_EQ(main.screenLabel(), "level");
    }
  }
  // This comes after the inner block, when the environment that works from this folder has been
  // destroyed.
  std::filesystem::remove_all(folder);
}

TEST(LevelHost, ARootWithoutAGameClipIsNeverCompletedAndOffersNoHint) {
  for (bool clip : {false, true}) {
    SCOPED_TRACE(clip ? "gameMc is no clip" : "no gameMc");
    // The level gets a page for main1, so a hidden button can't be explained by an empty page
    // list.
    shell::replaceHintPages(4, {{"main1", "x"}});
    ShellEnv env;
    FakeSlot::Options o;
    o.withGameMc = clip;
    o.gameMcIsClip = false;
    auto& main = env.toLevel(4, o);
    env.advance(500);
    EXPECT_EQ(main.screenLabel(), "game");
    EXPECT_FALSE(env.shown("optionbt.hint_mc"));
    main.hint_btfun();  // a press that should never have been possible
    EXPECT_FALSE(env.shown("hintbox"));
    EXPECT_EQ(main.coins(), 10);
    shell::replaceHintPages(4, {});
  }
}

// --- hints

class Hints : public ::testing::Test {
 protected:
  static constexpr int kLevel = 5;
  void SetUp() override {
    saved_ = shell::hintPages(kLevel);
    // Page 1 for main1, page 2 for zoom1 (frames 4 and 5), nothing for main2.
    shell::replaceHintPages(kLevel, {{"main1", "Look under the rug."}, {"zoom1", "Turn the dial to 4."}});
  }
  // Runs also when a fatal assertion ends the test early, so the changed pages don't reach later
  // tests through the shared page table.
  void TearDown() override { shell::replaceHintPages(kLevel, saved_); }
  // Opens level 5 with the given balance. The coins go into the record before toLevel, since the
  // game reads its balance from there when it starts.
  shell::Main& enter(int coins) {
    env_.record().set("coinPoint", coins);
    env_.record().flush();
    auto& main = env_.toLevel(kLevel);
    return main;
  }
  // Needs a level already entered, since it goes through the game clip. The 50 ms let the host
  // tick and bring the hint button in line with the new frame before the test looks.
  void goTo(int frame) {
    env_.game()->gotoAndStop(frame);
    env_.advance(50);
  }
  bool panelShown() { return env_.shown("hintboxpanel"); }
  ShellEnv env_;
  shell::HintPages saved_;
};

TEST_F(Hints, TheButtonShowsOnlyWhereAPageExists) {
  enter(10);
  struct Case {
    int frame;
    bool offered;
  };
  // The frames are visited in one level, one after another, so the button must go away again as
  // well as appear. Frame 5 counts as zoom1, because a frame without a label of its own belongs to
  // the last label before it.
  for (const Case& c : {Case{kStart, false}, Case{kMain1, true}, Case{kMain2, false}, Case{kZoom1, true},
                        Case{kZoom1More, true}, Case{kCong, false}}) {
    SCOPED_TRACE(c.frame);
    goTo(c.frame);
    EXPECT_EQ(env_.shown("optionbt.hint_mc"), c.offered);
  }
}

TEST_F(Hints, APageCostsTenOnceAndSharedLabelsShareIt) {
  auto& main = enter(25);
  goTo(kZoom1);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  EXPECT_TRUE(env_.shown("hintbox"));
  // Frame 1 of opt carries the purchase button, frame 2 the offer to earn coins.
  EXPECT_EQ(env_.frameOf("hintbox.opt"), 1);
  EXPECT_EQ(env_.text("hintbox.totalcoins"), "25");
  ASSERT_TRUE(env_.tap("hintbox.opt.btnok"));
  EXPECT_EQ(main.coins(), 15);
  EXPECT_FALSE(env_.shown("hintbox"));
  EXPECT_TRUE(panelShown());
  // Shown in the middle of the play area, clear of the bar and the inventory column.
  platform::Point middle = env_.find("hintboxpanel")->localToGlobal({0, 0});
  EXPECT_NEAR(middle.x, platform::topbar::kPlayCentre.x, 0.5);
  EXPECT_NEAR(middle.y, platform::topbar::kPlayCentre.y, 0.5);
  // The panel's frame picks the level and the frame of ss the page, so page 2 of level 5 shows as
  // frames 5 and 2.
  EXPECT_EQ(env_.frameOf("hintboxpanel"), kLevel);
  EXPECT_EQ(env_.frameOf("hintboxpanel.ss"), 2);
  // The list is indexed by page: slot 0 is a filler, null is page 1, not bought, and 1 marks page
  // 2 as bought.
  EXPECT_EQ(env_.record().get("hintarr").value()[kLevel], platform::Json::parse(R"(["", null, 1])"));
  EXPECT_EQ(env_.record().get("coinPoint"), 15);
  ASSERT_TRUE(env_.tap("hintboxpanel.close_bt"));
  EXPECT_FALSE(panelShown());
  // The next frame of the same scene, later: the page at once, no charge.
  goTo(kMain2);
  goTo(kZoom1More);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  EXPECT_FALSE(env_.shown("hintbox"));
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(main.coins(), 15);
  // Another page is another purchase.
  ASSERT_TRUE(env_.tap("hintboxpanel.close_bt"));
  goTo(kMain1);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  ASSERT_TRUE(env_.tap("hintbox.opt.btnok"));
  EXPECT_EQ(main.coins(), 5);
  EXPECT_EQ(env_.frameOf("hintboxpanel.ss"), 1);
}

TEST_F(Hints, NotEnoughCoinsOffersTheEarnPanel) {
  auto& main = enter(9);
  goTo(kMain1);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  EXPECT_EQ(env_.frameOf("hintbox.opt"), 2);
  main.hintbtnok_btfun1();  // a stale purchase button
  // The handler checks the balance itself rather than relying on the button being out of reach.
  EXPECT_EQ(main.coins(), 9);
  ASSERT_TRUE(env_.tap("hintbox.opt.btnearn"));
  EXPECT_FALSE(env_.shown("hintbox"));
  EXPECT_TRUE(env_.shown("purchasepanel"));
  EXPECT_FALSE(main.progress().hintBought(kLevel, 1));
}

TEST_F(Hints, TheTitleSceneOffersNothing) {
  auto& main = enter(50);
  // The title scene has a page here, so the refusal comes from the scene itself and not from a
  // failed lookup.
  shell::replaceHintPages(kLevel, {{"start", "Tap play."}});
  goTo(kStart);
  main.hint_btfun();
  EXPECT_FALSE(env_.shown("hintbox"));
  EXPECT_EQ(main.coins(), 50);
}

TEST_F(Hints, ASceneChangeUnderTheDialogNeverChargesForNothing) {
  auto& main = enter(30);
  goTo(kMain1);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  goTo(kMain2);  // no page here
  // The page is looked up again when the purchase is confirmed. The page of main1 was offered, but
  // main2 has none, so nothing is bought and the 30 coins stay.
  main.hintbtnok_btfun1();
  EXPECT_EQ(main.coins(), 30);
  EXPECT_FALSE(main.progress().hintBought(kLevel, 0));
  // A page bought already is shown, not sold again.
  main.progress().buyHint(kLevel, 2);
  goTo(kMain1);
  // Page 1 is still unbought, so the dialog opens; the move to zoom1 then makes page 2 the one in
  // question, and that is already owned.
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  goTo(kZoom1);
  main.hintbtnok_btfun1();
  EXPECT_EQ(main.coins(), 30);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(env_.frameOf("hintboxpanel.ss"), 2);
}

TEST_F(Hints, AnOpenPanelKeepsItsPage) {
  enter(30);
  goTo(kMain1);
  ASSERT_TRUE(env_.tap("optionbt.hint_mc"));
  ASSERT_TRUE(env_.tap("hintbox.opt.btnok"));
  ASSERT_EQ(env_.frameOf("hintboxpanel.ss"), 1);
  goTo(kZoom1);  // a page not bought: the open panel must not turn to it
  EXPECT_EQ(env_.frameOf("hintboxpanel.ss"), 1);
}

// --- walkthroughs

TEST(Walkthrough, PricesAndTheFreeWalkthroughOfACompletedLevel) {
  struct Case {
    int coins;
    bool unlocked;
    bool opens;  // once the dialog's button is pressed, if offered
    int left;
  };
  // The price is 40: 40 coins pay it exactly and leave 0, while 39 are one short and stay as they
  // are. An unlocked walkthrough opens at no cost, even with 0 coins.
  const Case cases[] = {
      {40, false, true, 0},
      {39, false, false, 39},
      {0, true, true, 0},
      {100, true, true, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + (c.unlocked ? " unlocked" : ""));
    ShellEnv env;
    env.record().set("coinPoint", c.coins);
    env.record().set("Walkthrough_12", c.unlocked);
    env.record().flush();
    auto& main = env.toLevel(12);
    ASSERT_TRUE(env.tap("optionbt.mc.Menu_bt"));
    ASSERT_TRUE(env.tap("optionPanel.Symbol22_183"));
    EXPECT_FALSE(env.shown("optionPanel"));
    if (!c.unlocked) {
      EXPECT_TRUE(env.shown("walkpanel"));
      EXPECT_EQ(env.frameOf("walkpanel.opt"), c.opens ? 1 : 2);
      ASSERT_TRUE(env.tap(c.opens ? "walkpanel.opt.btnok" : "walkpanel.opt.btnearn"));
      if (!c.opens) {
        EXPECT_TRUE(env.shown("purchasepanel"));
      }
    }
    EXPECT_FALSE(env.shown("walkpanel"));
    EXPECT_EQ(main.coins(), c.left);
    const auto& opened = env.rt().services().opened();
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_TRUE(opened[0].starts_with("file://"));
      EXPECT_TRUE(opened[0].ends_with("/data/walkthroughs/level12.html"));
      EXPECT_EQ(env.record().get("Walkthrough_12"), true);
    }
  }
}

TEST(Walkthrough, CompletingALevelMakesItsWalkthroughFree) {
  ShellEnv env;
  auto& main = env.toLevel(2);
  env.game()->gotoAndStop(kEnd);
  env.advance(50);
  ASSERT_EQ(main.screenLabel(), "level");
  main.continuefun("S2");
  env.advance(50);
  ASSERT_NE(env.game(), nullptr);
  main.walkthrough_Func();
  // With 10 coins the price of 40 couldn't be paid, so the page opened below proves that the
  // walkthrough was free.
  EXPECT_EQ(main.coins(), 10);
  ASSERT_EQ(env.rt().services().opened().size(), 1u);
  EXPECT_TRUE(env.rt().services().opened()[0].ends_with("level02.html"));
}

TEST(Walkthrough, AMissingOrBrokenLinkOpensNothing) {
  // An empty list, text that doesn't parse, and a list whose second entry is a number instead of a
  // page name.
  for (const char* table : {"[]", "not json", R"(["a.html", 3])"}) {
    SCOPED_TRACE(table);
    ShellEnv env({{"walkthroughs", table}});
    // Unlocked beforehand, so no purchase dialog stands between the call and the link lookup.
    env.record().set("Walkthrough_2", true);
    env.record().flush();
    auto& main = env.toLevel(2);
    main.walkthrough_Func();
    main.setLev(0);
    main.walkfuncomman();
    main.setLev(31);
    main.walkfuncomman();
    EXPECT_TRUE(env.rt().services().opened().empty());
  }
}

}  // namespace
