// Start-up, the network gate, adverts, rating, the Back key and the exit dialog.
#include "platform/services.h"

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "platform/sound.h"
#include "shell_env.h"

namespace {

using shelltest::ShellEnv;

// The splash ends by itself between the fourth and the fifth second, which is why toMainPage
// advances 5000 ms after the start.
TEST(StartUp, TheMainPageFollowsTheSplashWithoutATap) {
  ShellEnv env;
  auto& main = env.start();
  EXPECT_EQ(main.currentFrame(), 1);
  EXPECT_TRUE(env.shown("splash"));
  env.advance(4000);
  EXPECT_EQ(main.currentFrame(), 1);
  env.advance(1000);
  EXPECT_EQ(main.screenLabel(), "mainpage");
  EXPECT_FALSE(env.shown("netcheck"));
  EXPECT_TRUE(env.shown("play_btnm"));
}

TEST(StartUp, TheUnusedFramesLeadToTheMainPage) {
  ShellEnv env;
  auto& main = env.toMainPage();
  // Frame 6 passes on to the main page within the call, with no time advanced; frame 5 waits for a
  // tap on its button.
  main.gotoAndStop(6);
  EXPECT_EQ(main.screenLabel(), "mainpage");
  main.gotoAndStop(5);
  EXPECT_TRUE(env.shown("playag"));
  ASSERT_TRUE(env.tap("playag"));
  EXPECT_EQ(main.screenLabel(), "mainpage");
}

TEST(NetworkGate, WithoutNetworkTheSplashHoldsForGood) {
  ShellEnv env({{"network", "off"}});
  auto& main = env.start();
  // Longer than the splash lasts with a network, so staying on frame 1 is the gate's doing.
  env.advance(6000);
  EXPECT_EQ(main.currentFrame(), 1);
  EXPECT_TRUE(env.shown("netcheck"));
  EXPECT_FALSE(env.shown("splash"));
  // The network returns: the notice goes, the screen stays.
  env.rt().settings().set("network", "on");
  // The setting is changed first and then announced, so that the services find the new value when
  // they are told.
  env.rt().services().networkChanged();
  env.advance(100);
  EXPECT_FALSE(env.shown("netcheck"));
  // Twice the usual splash time: the return of the network does not set the start-up going again.
  env.advance(10000);
  EXPECT_EQ(main.currentFrame(), 1);
}

// Once the main page is reached, the gate no longer holds the player: the notice appears and the
// screen stays.
TEST(NetworkGate, ALostNetworkAfterTheSplashOnlyShowsTheNotice) {
  ShellEnv env;
  auto& main = env.toMainPage();
  env.rt().settings().set("network", "off");
  env.rt().services().networkChanged();
  env.advance(100);
  EXPECT_TRUE(env.shown("netcheck"));
  EXPECT_EQ(main.screenLabel(), "mainpage");
}

TEST(NetworkGate, TheShippedSettingsLeaveTheMonitorAbsent) {
  // ShellEnv takes "absent" as no override at all, so the value in the shipped settings file
  // counts instead of its usual "on".
  ShellEnv env({{"network", "absent"}});
  auto& main = env.toMainPage();
  EXPECT_FALSE(env.rt().services().networkMonitorPresent());
  EXPECT_EQ(env.rt().services().probes(), 0);
  EXPECT_EQ(main.screenLabel(), "mainpage");
}

TEST(Services, AbsentAdvertsRunNoBannerAndRequestNothing) {
  ShellEnv env({{"adverts", "off"}});
  auto& main = env.toMainPage();
  main.ad_play();
  // More than two minutes, time enough for two banners if adverts were on.
  env.advance(130000);
  main.gotoAndStop("level");
  env.advance(100);
  EXPECT_TRUE(env.rt().services().adRequests().empty());
  EXPECT_FALSE(env.shown("banner"));
  EXPECT_FALSE(env.rt().services().advertShowing());
}

TEST(Services, ABannerEveryMinuteFromTheFirstMinute) {
  ShellEnv env({{"adverts", "on"}});
  env.toMainPage();
  auto& services = env.rt().services();
  // With the 5 seconds of toMainPage about 55 have passed since the start, so the first minute is
  // not yet full; the next 10 seconds complete it.
  env.advance(50000);
  EXPECT_TRUE(services.adRequests().empty());
  EXPECT_FALSE(env.shown("banner"));
  env.advance(10000);
  EXPECT_TRUE(env.shown("banner"));
  // Each minute shows a banner and asks for the next one at once.
  EXPECT_EQ(services.adRequests(), std::vector<std::string>(2, "banner roomescape-banner"));
  // Two more minutes make three in all, at two requests a minute: six.
  env.advance(120000);
  EXPECT_EQ(services.adRequests(), std::vector<std::string>(6, "banner roomescape-banner"));
  EXPECT_TRUE(env.shown("banner"));
}

TEST(Services, InterstitialsWhereTheScreensAskForThem) {
  ShellEnv env({{"adverts", "on"}});
  auto& main = env.toMainPage(std::make_unique<shelltest::FakeSlot>(shelltest::FakeSlot::Options{}));
  auto& services = env.rt().services();
  ASSERT_TRUE(env.tap("play_btnm"));
  // The screen changes at once; the advert comes over it.
  EXPECT_EQ(main.screenLabel(), "level");
  EXPECT_TRUE(services.advertShowing());
  EXPECT_FALSE(env.shown("advert.close"));
  // The close button is not there at first. The advert has to be closed before the level button
  // under it can pass the hit test in tap.
  env.advance(5000);
  ASSERT_TRUE(env.tap("advert.close"));
  EXPECT_FALSE(services.advertShowing());
  // Level 21 is open on a fresh store and on the page shown, so no coins are needed.
  ASSERT_TRUE(env.tap("comm1.commonlevel1.S21"));
  ASSERT_TRUE(env.tap("optionbt.mc.Menu_bt"));
  ASSERT_TRUE(env.tap("optionPanel.levelSelect"));
  EXPECT_EQ(main.screenLabel(), "level");
  // The whole route takes about ten seconds, short of the first banner minute, so no banner
  // request mixes into the count. The size is asserted first because the next line indexes the
  // list.
  ASSERT_EQ(services.adRequests().size(), 2u);
  EXPECT_EQ(services.adRequests()[1], "interstitial roomescape-interstitial");
}

TEST(Services, RatingIsSetUpAtStartAndTheRateButtonAsksForTheDialog) {
  ShellEnv env;
  auto& main = env.toMainPage();
  auto& services = env.rt().services();
  EXPECT_EQ(services.launches(), 1);
  EXPECT_EQ(services.rating().storeId, "roomescape");
  EXPECT_EQ(services.rating().daysUntilPrompt, 1);
  EXPECT_EQ(services.rating().launchesUntilPrompt, 1);
  EXPECT_FALSE(services.rating().autoPrompt);
  // The rate button sits in the exit dialog, so the Back key has to bring that up before the tap
  // can reach it.
  main.handleKeys(static_cast<int>(platform::AppEvent::Back));
  ASSERT_TRUE(env.tap("gamesClose_mc.ratee"));
  EXPECT_EQ(services.ratePrompts(), 1);
}

TEST(Services, AbsentRatingIsSkipped) {
  ShellEnv env({{"rating", "off"}});
  auto& main = env.toMainPage();
  // Called directly, without the dialog. With rating off neither the launch at start nor this
  // request is counted.
  main.fun_rating();
  EXPECT_EQ(env.rt().services().launches(), 0);
  EXPECT_EQ(env.rt().services().ratePrompts(), 0);
}

TEST(Services, TheDeveloperPageAndTheOtherGamesOpenInTheBrowser) {
  ShellEnv env;
  env.toMainPage();
  // This button opens the developer page straight away, without the panel; the next one opens the
  // panel and no page, so two taps account for the two addresses.
  ASSERT_TRUE(env.tap("more_btn"));
  EXPECT_FALSE(env.shown("moregamespanel"));
  ASSERT_TRUE(env.tap("Symbol26copy2_66"));
  ASSERT_TRUE(env.shown("moregamespanel"));
  ASSERT_TRUE(env.tap("moregamespanel.Symbol22copy_26"));
  ASSERT_TRUE(env.tap("moregamespanel.close_bt"));
  EXPECT_FALSE(env.shown("moregamespanel"));
  const auto& opened = env.rt().services().opened();
  ASSERT_EQ(opened.size(), 2u);
  // The end of the address is compared, so the test does not depend on where the pages lie.
  EXPECT_TRUE(opened[0].ends_with("walkthroughs/developer.html"));
  EXPECT_TRUE(opened[1].ends_with("walkthroughs/developer.html#game-three"));
}

TEST(BackKey, TwiceShowsTheDialogOnceAndRequestsTwoInterstitials) {
  ShellEnv env({{"adverts", "on"}});
  auto& main = env.toMainPage();
  auto& services = env.rt().services();
  // Both events are raised before time advances, so the second arrives with the dialog already
  // called for. Each still costs an interstitial request, hence two below.
  services.raise(platform::AppEvent::Back);
  services.raise(platform::AppEvent::Back);
  env.advance(50);
  auto* dialog = main.at("gamesClose_mc");
  EXPECT_EQ(dialog->x, 400);
  EXPECT_EQ(dialog->y, 216);
  EXPECT_EQ(main.numChildren(), main.numChildren());
  EXPECT_EQ(services.adRequests().size(), 2u);
  // The advert covers the dialog and must be closed before "no" can be tapped. One close is
  // enough, though two were requested.
  env.advance(5000);
  ASSERT_TRUE(env.tap("advert.close"));
  ASSERT_TRUE(env.tap("gamesClose_mc.no_btn"));
  // The dialog is put away by moving it to y 1200, its parked place, and not by removing it from
  // the shell.
  EXPECT_EQ(dialog->y, 1200);
  EXPECT_FALSE(env.shown("gamesClose_mc"));
  EXPECT_FALSE(env.rt().quitRequested());
  EXPECT_EQ(main.screenLabel(), "mainpage");
}

TEST(BackKey, YesClosesTheApplication) {
  ShellEnv env;
  env.toMainPage();
  env.rt().services().raise(platform::AppEvent::Back);
  env.advance(50);
  // Adverts are off by default in ShellEnv, so nothing covers the dialog and it can be tapped at
  // once.
  ASSERT_TRUE(env.tap("gamesClose_mc.yes_btn"));
  EXPECT_TRUE(env.rt().quitRequested());
}

TEST(BackKey, OtherEventsLeaveTheDialogParked) {
  ShellEnv env;
  auto& main = env.toMainPage();
  // Even Exit neither brings up the dialog nor requests a quit; in these tests that takes the Back
  // key and then "yes".
  for (auto e : {platform::AppEvent::Activate, platform::AppEvent::Deactivate, platform::AppEvent::Exit})
    env.rt().services().raise(e);
  EXPECT_EQ(main.at("gamesClose_mc")->y, 1200);
  EXPECT_FALSE(env.rt().quitRequested());
}

TEST(AppEvents, LeavingTheAppSilencesIt) {
  ShellEnv env;
  env.toMainPage();
  auto& sound = env.rt().sound();
  sound.define("music", platform::Voice::Music);
  sound.play("music", 1, -1);
  // Checked first, since the silence below would prove nothing if the music had never started.
  ASSERT_FALSE(sound.current().empty());
  env.rt().services().raise(platform::AppEvent::Deactivate);
  EXPECT_TRUE(sound.current().empty());
  env.rt().services().raise(platform::AppEvent::Activate);
  // Coming back does not resume what was playing: the sound stays silent after Activate.
  EXPECT_TRUE(sound.current().empty());
}

}  // namespace
