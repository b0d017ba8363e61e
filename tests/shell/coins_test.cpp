// Coins: the daily gift by day of the month, the spin, the rewarded video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services.h"
#include "shell_env.h"

namespace {

using shelltest::ShellEnv;

TEST(DailyGift, AvailableWhenTheDayOfTheMonthDiffers) {
  struct Case {
    const char* date;
    int giftDay;  // 0: never spun (the default, the 1st)
    bool available;
  };
  const Case cases[] = {
      {"2027-03-01", 0, false},  // a fresh install on the 1st finds it taken
      {"2027-03-02", 0, true},  {"2027-03-05", 5, false},
      {"2027-04-05", 5, false},  // same day, another month: still taken
      {"2027-03-06", 5, true},  {"2027-02-28", 31, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " last " + std::to_string(c.giftDay));
    ShellEnv env({{"date", c.date}});
    if (c.giftDay) {
      env.record().set("giftDay", c.giftDay);
      env.record().flush();
    }
    auto& main = env.toLevelSelect();
    main.purchaseEarn();
    EXPECT_EQ(env.frameOf("purchasepanel.mc1"), c.available ? 1 : 2);
    main.purchase_fun("mc1");
    EXPECT_EQ(env.shown("spinPanel"), c.available);
    EXPECT_EQ(env.shown("purchasepanel.giftnotget"), !c.available);
  }
}

TEST(DailyGift, TheDayIsTakenAtStartUp) {
  ShellEnv env({{"date", "2027-03-05"}});
  auto& main = env.toLevelSelect();
  env.rt().settings().set("date", "2027-03-06");  // midnight passes
  EXPECT_EQ(main.today(), 5);
}

TEST(DailySpin, TenCoinsOnceWithThePanelLockedWhileItTurns) {
  ShellEnv env({{"date", "2027-03-05"}});
  auto& main = env.toLevelSelect();
  ASSERT_TRUE(env.tap("earn_bt"));
  ASSERT_TRUE(env.tap("purchasepanel.mc1"));
  ASSERT_TRUE(env.shown("spinPanel"));
  ASSERT_TRUE(env.tap("spinPanel.spinbt"));
  EXPECT_TRUE(env.tap("spinPanel.close_bt"));
  EXPECT_TRUE(env.shown("spinPanel"));  // not closable while spinning
  EXPECT_TRUE(env.tap("spinPanel.spinbt"));
  env.advance(1000);
  EXPECT_EQ(env.frameOf("spinPanel.spinbt"), 11);
  EXPECT_EQ(main.coins(), 20);
  EXPECT_EQ(main.progress().giftDay, 5);
  EXPECT_EQ(env.record().get("giftDay"), 5);
  EXPECT_EQ(env.record().get("coinPoint"), 20);
  EXPECT_EQ(env.text("purchasepanel.totalcoins"), "20");
  EXPECT_EQ(env.text("totmc.totalcoins"), "20");
  EXPECT_EQ(env.frameOf("purchasepanel.mc1"), 2);
  // Spun once: the wheel takes no second turn, the gift shows as taken.
  EXPECT_TRUE(env.tap("spinPanel.spinbt"));
  env.advance(1000);
  EXPECT_EQ(main.coins(), 20);
  ASSERT_TRUE(env.tap("spinPanel.close_bt"));
  EXPECT_FALSE(env.shown("spinPanel"));
  ASSERT_TRUE(env.tap("purchasepanel.mc1"));
  EXPECT_TRUE(env.shown("purchasepanel.giftnotget"));
  EXPECT_FALSE(env.shown("spinPanel"));
  ASSERT_TRUE(env.tap("purchasepanel.giftnotget.close_bt"));
  EXPECT_FALSE(env.shown("purchasepanel.giftnotget"));
}

TEST(DailySpin, AStoreThatCannotBeWrittenStillPaysTheSpin) {
  std::string dir = shelltest::freshFolder();
  std::ofstream(dir + "/file") << "x";
  {
    ShellEnv env({{"date", "2027-03-05"}}, dir + "/file/data");
    auto& main = env.toLevelSelect();
    main.purchaseEarn();
    main.purchase_fun("mc1");
    main.spinOpen();
    env.advance(1000);
    EXPECT_EQ(main.coins(), 20);
    EXPECT_EQ(main.progress().giftDay, 5);
    EXPECT_EQ(env.frameOf("purchasepanel.mc1"), 2);
  }
  std::filesystem::remove_all(dir);
}

// Coins earned at the top of the balance's range are lost, never wrapped into
// a negative balance; the screen and the store keep the top.
TEST(Earning, StopsAtTheTopOfTheRange) {
  enum class How { Spin, Video };
  struct Case {
    How how;
    int before;
    int after;
  };
  const Case cases[] = {
      {How::Spin, 2147483645, 2147483647},  {How::Spin, 2147483647, 2147483647},
      {How::Spin, 2147483637, 2147483647},  {How::Video, 2147483640, 2147483647},
      {How::Video, 2147483637, 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.how == How::Spin ? "spin from " : "video from ") + std::to_string(c.before));
    ShellEnv env({{"date", "2027-03-05"}, {"adverts", "on"}});
    env.record().set("coinPoint", c.before);
    env.record().flush();
    auto& main = env.toLevelSelect();
    ASSERT_EQ(main.coins(), c.before);
    main.purchaseEarn();
    if (c.how == How::Spin) {
      main.purchase_fun("mc1");
      main.spinOpen();
      env.advance(1000);
    } else {
      main.rewardVideo();
      env.advance(15000);
    }
    EXPECT_EQ(main.coins(), c.after);
    EXPECT_EQ(env.record().get("coinPoint"), c.after);
    EXPECT_EQ(env.text("purchasepanel.totalcoins"), std::to_string(c.after));
    EXPECT_EQ(env.text("totmc.totalcoins"), std::to_string(c.after));
  }
}

TEST(OtherOffers, DoNothing) {
  ShellEnv env({{"date", "2027-03-05"}});
  auto& main = env.toLevelSelect();
  main.purchaseEarn();
  for (int n = 2; n <= 11; ++n) main.purchase_fun("mc" + std::to_string(n));
  main.purchase_fun("mc");
  main.purchase_fun("x");
  env.advance(100);
  EXPECT_FALSE(env.shown("spinPanel"));
  EXPECT_FALSE(env.shown("purchasepanel.giftnotget"));
  EXPECT_EQ(main.coins(), 10);
  for (const char* share : {"mc3", "mc4", "mc10", "mc11"})
    EXPECT_EQ(env.frameOf(std::string("purchasepanel.") + share), 1);
}

TEST(RewardedVideo, TenCoinsForEveryVideoWatchedToItsReward) {
  ShellEnv env({{"adverts", "on"}});
  auto& main = env.toLevelSelect();
  auto& services = env.rt().services();
  for (int watched = 1; watched <= 3; ++watched) {
    SCOPED_TRACE(watched);
    main.purchaseEarn();
    ASSERT_TRUE(env.tap("purchasepanel.dsyhftj_81.reward_btn"));
    EXPECT_TRUE(services.advertShowing());
    EXPECT_FALSE(env.tap("earn_bt"));  // the advert is modal
    env.advance(14000);
    EXPECT_EQ(main.coins(), 10 * watched);
    env.advance(1000);
    EXPECT_EQ(main.coins(), 10 * (watched + 1));
    EXPECT_EQ(env.text("purchasepanel.totalcoins"), std::to_string(10 * (watched + 1)));
    EXPECT_EQ(env.record().get("coinPoint"), 10 * (watched + 1));
    ASSERT_TRUE(env.tap("advert.close"));
  }
}

TEST(CoinTexts, EveryTextOverALevelFollowsTheBalance) {
  ShellEnv env({{"adverts", "on"}});
  auto& main = env.toLevel(21);
  main.purchaseEarn();
  ASSERT_TRUE(env.tap("purchasepanel.dsyhftj_81.reward_btn"));
  env.advance(15000);
  ASSERT_EQ(main.coins(), 20);
  for (const char* text : {"optionbt.mc.totmc.totalcoins", "hintbox.totalcoins", "walkpanel.totalcoins",
                           "purchasepanel.totalcoins"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(env.text(text), "20");
  }
}

TEST(RewardedVideo, WithoutAdvertsTheButtonDoesNothing) {
  ShellEnv env({{"adverts", "off"}});
  auto& main = env.toLevelSelect();
  main.rewardVideo();
  env.advance(20000);
  EXPECT_EQ(main.coins(), 10);
  EXPECT_TRUE(env.rt().services().adRequests().empty());
}

}  // namespace
