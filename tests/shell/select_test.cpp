// The level select: prices, purchases, the page it opens on, paging.
#include <gtest/gtest.h>

#include "shell_env.h"

namespace {

using shelltest::ShellEnv;

// Path from the shell's root to the button of level n; adding ".txt1" reaches its price text. The
// last part, "S" and the number, is also the name continuefun takes.
std::string button(int n) { return "comm1.commonlevel1.S" + std::to_string(n); }

TEST(LevelSelect, PricesAndOpenButtons) {
  ShellEnv env;
  env.toLevelSelect();
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    // On a fresh store levels 1, 2 and 21 are open. An open button stands on frame 2, a locked one
    // on frame 1.
    bool open = n == 1 || n == 2 || n == 21;
    EXPECT_EQ(env.frameOf(button(n)), open ? 2 : 1);
    if (!open) {
      EXPECT_EQ(env.text(button(n) + ".txt1"), "Coin-50");
    }
  }
  EXPECT_EQ(env.text("totmc.totalcoins"), "10");
}

TEST(LevelSelect, LevelTwentyOneOpensOnEveryVisit) {
  ShellEnv env;
  // The closed flag is flushed before the shell starts, so the visit has to overrule a stored
  // value, in the progress and in the record.
  env.record().set("levelopen_21", false);
  env.record().flush();
  auto& main = env.toLevelSelect();
  EXPECT_TRUE(main.progress().levelopen[21]);
  EXPECT_EQ(env.frameOf(button(21)), 2);
  EXPECT_EQ(env.record().get("levelopen_21"), true);
}

TEST(LevelSelect, BuyingALevel) {
  struct Case {
    int coins;
    int level;
    bool enters;
    int left;
  };
  // A locked level costs 50, so 120 coins leave 70 after level 30.
  const Case cases[] = {
      {50, 22, true, 0},                      // exactly the price
      {49, 22, false, 49},                    // one short: the earn panel, nothing taken
      {120, 30, true, 70}, {0, 21, true, 0},  // open levels cost nothing
      {5, 1, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins) + " level " + std::to_string(c.level));
    ShellEnv env;
    env.record().set("coinPoint", c.coins);
    env.record().flush();
    auto& main = env.toLevelSelect(std::make_unique<shelltest::FakeSlot>(shelltest::FakeSlot::Options{}));
    main.continuefun("S" + std::to_string(c.level));
    env.advance(50);
    EXPECT_EQ(main.screenLabel(), c.enters ? "game" : "level");
    EXPECT_EQ(main.coins(), c.left);
    // The fallback is the starting balance, so a missing value would still fail a case that pays.
    EXPECT_EQ(env.record().get("coinPoint").value_or(platform::Json(c.coins)), c.left);
    EXPECT_EQ(main.progress().levelopen[c.level], c.enters);
    EXPECT_EQ(env.shown("purchasepanel"), !c.enters);
    // The chosen level is kept even when the purchase is refused: 49 coins and level 22 still give
    // 22.
    EXPECT_EQ(main.lev(), c.level);
    if (c.enters) {
      EXPECT_EQ(env.record().get("levelopen_" + std::to_string(c.level)), true);
    }
  }
}

TEST(LevelSelect, ATapOnALevelButtonGoesThroughTheHitTest) {
  ShellEnv env;
  env.record().set("coinPoint", 50);
  env.record().flush();
  auto& main = env.toLevelSelect(std::make_unique<shelltest::FakeSlot>(shelltest::FakeSlot::Options{}));
  // Page 4 shows levels 19..24.
  ASSERT_TRUE(env.tap(button(23)));
  EXPECT_EQ(main.screenLabel(), "game");
  EXPECT_EQ(main.coins(), 0);
  EXPECT_EQ(env.record().get("mycoinvar"), 1);
}

TEST(LevelSelect, NamesThatAreNoLevelReachNothing) {
  ShellEnv env;
  auto& main = env.toLevelSelect();
  // "S0" and "S31" lie just outside 1 to 30. "S2x" must not pass for level 2, which is open and
  // would be entered.
  for (const char* name : {"S0", "S31", "S", "Sx", "S-3", "S2x", ""}) {
    SCOPED_TRACE(name);
    main.continuefun(name);
    EXPECT_EQ(main.screenLabel(), "level");
    EXPECT_EQ(main.lev(), 21);
    EXPECT_EQ(main.coins(), 10);
  }
}

TEST(LevelSelect, OpensOnThePageOfTheLastLevel) {
  struct Case {
    int lev;
    double x;
    bool prev, next;
  };
  // Six levels share a page 1000 wide, so x is -1000 times (lev - 1) / 6 in whole numbers: level 6
  // gives 0, level 7 gives -1000, level 25 gives -4000.
  const Case cases[] = {
      {1, 0, false, true},     {6, 0, false, true},      {7, -1000, true, true},
      {18, -2000, true, true}, {21, -3000, true, true},  {22, -3000, true, true},
      {24, -3000, true, true}, {25, -4000, true, false}, {30, -4000, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lev);
    ShellEnv env;
    auto& main = env.toMainPage();
    main.setLev(c.lev);
    main.gotoAndStop("level");
    env.advance(50);
    EXPECT_EQ(main.at("comm1.commonlevel1")->x, c.x);
    EXPECT_EQ(env.shown("prevlevel"), c.prev);
    EXPECT_EQ(env.shown("nextlevel"), c.next);
    EXPECT_TRUE(env.shown(button(c.lev)));
  }
}

TEST(LevelSelect, ArrowsMoveOnePageAndNothingWhileSliding) {
  ShellEnv env;
  auto& main = env.toLevelSelect();
  auto* strip = main.at("comm1.commonlevel1");
  ASSERT_EQ(strip->x, -3000);
  main.nextlevelFun();
  env.advance(100);
  main.nextlevelFun();  // mid-slide: ignored
  // Ignored as well; had it counted after the first step, the strip would end back at -3000.
  main.prevFun();
  env.advance(600);
  EXPECT_EQ(strip->x, -4000);
  EXPECT_FALSE(env.shown("nextlevel"));
  main.nextlevelFun();  // no page 6
  env.advance(600);
  EXPECT_EQ(strip->x, -4000);
  // Four steps lead from -4000 to 0; the fifth finds no earlier page and must leave the strip
  // there.
  for (int i = 0; i < 5; ++i) {
    main.prevFun();
    env.advance(600);
  }
  EXPECT_EQ(strip->x, 0);
  EXPECT_FALSE(env.shown("prevlevel"));
  EXPECT_TRUE(env.shown("nextlevel"));
}

TEST(LevelSelect, ClosingTheEarnPanelRefreshesTheButtons) {
  ShellEnv env;
  auto& main = env.toLevelSelect();
  main.purchaseEarn();
  EXPECT_TRUE(env.shown("purchasepanel"));
  // Set directly in the progress, so the button has to pick it up when the panel closes.
  main.progress().levelopen[24] = true;
  ASSERT_TRUE(env.tap("purchasepanel.close_bt"));
  EXPECT_FALSE(env.shown("purchasepanel"));
  EXPECT_EQ(env.frameOf(button(24)), 2);
}

}  // namespace
