// The deep soak: its report, its coverage counts on a small level, and what
// it says when a level's child crashes, aborts like a sanitizer, locks the
// input for good or spoils the store; its rounds from a level's walkthrough.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/soak/report.h"
#include "app/soak/runner.h"

namespace {

using soak::LevelReport;

TEST(SoakReport, OneLinePerLevelAndASummary) {
  struct Case {
    LevelReport report;
    std::string line;
  } cases[] = {
      {{.level = 19,
        .events = 3000,
        .scenesReached = 12,
        .scenesTotal = 35,
        .flagsSet = 20,
        .flagsTotal = 64},
       "level 19: 3000 events, scenes 12/35, flags 20/64, clean"},
      {{.level = 1, .events = 7, .scenesTotal = 80, .flagsTotal = 155, .problems = {"crash: signal 11"}},
       "level 1: 7 events, scenes 0/80, flags 0/155, crash: signal 11"},
      {{.level = 2, .events = 1, .problems = {"stuck input lock", "store set aside on reopen"}},
       "level 2: 1 events, scenes 0/0, flags 0/0, stuck input lock; store set aside on reopen"},
      {{.level = 20,
        .events = 20000,
        .starts = 50,
        .steps = 11932,
        .scenesReached = 54,
        .scenesTotal = 67,
        .flagsSet = 117,
        .flagsTotal = 121},
       "level 20: 20000 events, 50 starts from the walkthrough (11932 steps), scenes 54/67, flags 117/121, "
       "clean"},
  };
  std::vector<LevelReport> all;
  for (auto& c : cases) {
    EXPECT_EQ(soak::reportLine(c.report), c.line);
    // What a child sends reads back as the same report.
    auto back = soak::decode(soak::encode(c.report));
    ASSERT_TRUE(back) << c.line;
    EXPECT_EQ(soak::reportLine(*back), c.line);
    all.push_back(c.report);
  }
  EXPECT_EQ(soak::summaryLine(all), "2 passed, 2 failed");
  EXPECT_EQ(soak::summaryLine({}), "0 passed, 0 failed");
}

TEST(SoakReport, APipeLineKeepsItsProblemsApartAndOthersAreNoReport) {
  LevelReport r{.level = 3, .events = 9, .problems = {"one\ttwo", "three\nfour"}};
  auto back = soak::decode(soak::encode(r));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->problems, (std::vector<std::string>{"one two", "three four"}));
  for (const char* junk :
       {"", "end", "soak 1 2 3", "soak 1 2 3 4 5 6 7", "soak 1 2 3 4 5 6 7 8 9", "level 1: 3 events"})
    EXPECT_FALSE(soak::decode(junk)) << junk;
}

// The test levels' walkthroughs: levels 1 and 2 have one.
const std::string kFixtureScripts = ROOMESCAPE_SOURCE_DIR "/tests/fixtures/soak_levels/walkthroughs";
const std::string kNoScripts = ROOMESCAPE_SOURCE_DIR "/tests/fixtures/soak_levels/none";

soak::Options fixtureRun(std::vector<int> levels, long events, const std::string& walkthroughs = kNoScripts) {
  soak::Options o;
  o.events = events;
  o.seed = 7;
  o.levels = std::move(levels);
  o.levelFolder = ROOMESCAPE_SOAK_FIXTURES;
  o.walkthroughs = walkthroughs;
  o.jobs = 4;
  o.logFolder = ::testing::TempDir() + "/soak-logs-" + std::to_string(::getpid());
  return o;
}

TEST(SoakRun, FindsTheBuiltLevelModules) {
  EXPECT_EQ(soak::builtLevels(ROOMESCAPE_SOAK_FIXTURES, ".so"), (std::vector<int>{1, 2, 3, 4, 6}));
  EXPECT_TRUE(soak::builtLevels(ROOMESCAPE_SOAK_FIXTURES "/none", ".so").empty());
}

// Level 1 is the flag-table test level: 3 screens and 9 scenes, 27 flags.
TEST(SoakRun, CountsTheScenesAndFlagsOfTheLevel) {
  auto reports = soak::soakAll(fixtureRun({1}, 600));
  ASSERT_EQ(reports.size(), 1u);
  const LevelReport& r = reports[0];
  EXPECT_TRUE(r.clean()) << soak::reportLine(r);
  EXPECT_EQ(r.events, 600);
  EXPECT_EQ(r.scenesTotal, 12);
  EXPECT_EQ(r.flagsTotal, 27);
  // Title, instructions and the first room at least; never more than there are.
  EXPECT_GE(r.scenesReached, 3);
  EXPECT_LE(r.scenesReached, r.scenesTotal);
  EXPECT_GE(r.flagsSet, 1);
  EXPECT_LE(r.flagsSet, r.flagsTotal);
  // The same seed plays the same game.
  EXPECT_EQ(soak::reportLine(soak::soakAll(fixtureRun({1}, 600))[0]), soak::reportLine(r));
}

TEST(SoakRun, EachFaultIsReportedForItsOwnLevel) {
  struct Case {
    int level;
    std::string problem;  // how the report's problem starts
  } cases[] = {
      {2, "crash: signal 6 (Aborted) after "},
      {3, "stuck input lock"},
      {4, "store set aside on "},             // a restart's or the last reopen
      {5, "the level could not be entered"},  // no module file
      {6, "flag spare set, which its table says nothing in the level sets"},
  };
  std::vector<int> levels;
  for (auto& c : cases) levels.push_back(c.level);
  auto options = fixtureRun(levels, 500);
  auto reports = soak::soakAll(options);
  ASSERT_EQ(reports.size(), std::size(cases));
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const auto& r = reports[i];
    EXPECT_EQ(r.level, cases[i].level);
    ASSERT_FALSE(r.problems.empty()) << soak::reportLine(r);
    for (auto& p : r.problems) EXPECT_EQ(p.rfind(cases[i].problem, 0), 0u) << soak::reportLine(r);
    // The crash came with the first taps on the trap, long before the end.
    if (cases[i].level == 2) {
      EXPECT_LT(r.events, 500) << soak::reportLine(r);
    }
  }
  std::filesystem::remove_all(options.logFolder);
}

// A lock that comes on and goes with the level when the player leaves is
// told all the same, whenever in the run the player last left.
TEST(SoakRun, AStuckLockIsToldThoughThePlayerLeavesTheLevelAfterIt) {
  for (unsigned seed : {5u, 6u, 7u, 8u}) {
    auto options = fixtureRun({3}, 500);
    options.seed = seed;
    auto reports = soak::soakAll(options);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].problems.size(), 1u) << seed << ": " << soak::reportLine(reports[0]);
    EXPECT_EQ(reports[0].problems[0], "stuck input lock") << seed;
    std::filesystem::remove_all(options.logFolder);
  }
}

// A child that ends abnormally: what the parent makes of its exit.
TEST(SoakRun, AChildsAbnormalEndIsItsLevelsProblem) {
  struct Case {
    void (*end)();
    std::string problem;
  } cases[] = {
      {[] {
         std::fprintf(stderr,
                      "==1==ERROR: AddressSanitizer: heap-use-after-free\n"
                      "SUMMARY: AddressSanitizer: heap-use-after-free game.cpp:12\n");
         std::fflush(stderr);
         ::_exit(1);
       },
       "sanitizer report: exit 1 after 5 events: SUMMARY: AddressSanitizer: heap-use-after-free game.cpp:12"},
      {[] { ::raise(SIGKILL); }, "crash: signal 9 (Killed) after 5 events"},
      {[] { ::_exit(0); }, "the child ended without its report after 5 events"},
  };
  for (auto& c : cases) {
    soak::setChildBodyForTests([&](int level, const auto& progress) {
      for (long e = 1; e <= 5; ++e) progress({.level = level, .events = e});
      c.end();
    });
    auto options = fixtureRun({1}, 100);
    auto reports = soak::soakAll(options);
    soak::setChildBodyForTests({});
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].problems.size(), 1u);
    const std::string& p = reports[0].problems[0];
    EXPECT_EQ(p.substr(0, c.problem.size()), c.problem);
    // The child's log stays for a look, and the report says where.
    std::string log = options.logFolder + "/level-1.log";
    EXPECT_NE(p.find("(log " + log + ")"), std::string::npos) << p;
    EXPECT_TRUE(std::filesystem::exists(log));
    std::filesystem::remove_all(options.logFolder);
  }
}

// A level with a walkthrough plays its rounds from cut points of it; one
// without is played from the main page, as a player who bought it.
TEST(SoakRun, ALevelStartsFromItsWalkthroughOrWithoutOneFromTheMainPage) {
  struct Case {
    std::string walkthroughs;
    int rounds;
    int starts;
  } cases[] = {
      {kFixtureScripts, 3, 3},
      {kFixtureScripts, 0, 1},  // 600 events make one round
      {kNoScripts, 3, 0},
  };
  for (auto& c : cases) {
    auto options = fixtureRun({1}, 600, c.walkthroughs);
    options.rounds = c.rounds;
    auto reports = soak::soakAll(options);
    ASSERT_EQ(reports.size(), 1u);
    const LevelReport& r = reports[0];
    std::string line = soak::reportLine(r);
    EXPECT_TRUE(r.clean()) << line;
    // The events are the random player's; the replayed steps come on top.
    EXPECT_EQ(r.events, 600) << line;
    EXPECT_EQ(r.starts, c.starts) << line;
    EXPECT_EQ(r.steps > 0, c.starts > 0) << line;
    // The same scenes and flags of all, however the rounds began.
    EXPECT_EQ(r.scenesTotal, 12) << line;
    EXPECT_EQ(r.flagsTotal, 27) << line;
    EXPECT_GE(r.scenesReached, 3) << line;
    // The same seed cuts the walkthrough at the same steps and plays the same game.
    EXPECT_EQ(soak::reportLine(soak::soakAll(options)[0]), line);
  }
}

TEST(SoakRun, AFaultMetInARoundFromTheWalkthroughIsItsLevelsProblem) {
  auto options = fixtureRun({2}, 500, kFixtureScripts);
  auto reports = soak::soakAll(options);
  ASSERT_EQ(reports.size(), 1u);
  const LevelReport& r = reports[0];
  ASSERT_EQ(r.problems.size(), 1u) << soak::reportLine(r);
  EXPECT_EQ(r.problems[0].rfind("crash: signal 6 (Aborted) after ", 0), 0u) << soak::reportLine(r);
  EXPECT_EQ(r.starts, 1);
  EXPECT_GT(r.steps, 0);
  std::filesystem::remove_all(options.logFolder);
}

// Level 20's random player alone never gets past its first room's lock
// (9 of 67 scenes, 6 of 121 flags); from its walkthrough it plays the late rooms.
TEST(SoakRun, AGatedLevelsLateScenesAreReachedFromItsWalkthrough) {
  if (!std::filesystem::exists(ROOMESCAPE_LEVEL_DIR "/level-20.so")) GTEST_SKIP() << "level 20 is not built";
  soak::Options o;
  o.events = 4000;
  o.rounds = 10;
  o.seed = 3;
  o.levels = {20};
  o.levelFolder = ROOMESCAPE_LEVEL_DIR;
  o.logFolder = ::testing::TempDir() + "/soak-logs-" + std::to_string(::getpid());
  auto reports = soak::soakAll(o);
  ASSERT_EQ(reports.size(), 1u);
  const LevelReport& r = reports[0];
  EXPECT_TRUE(r.clean()) << soak::reportLine(r);
  EXPECT_EQ(r.starts, 10);
  EXPECT_GE(r.scenesReached, 20) << soak::reportLine(r);
  EXPECT_GE(r.flagsSet, 60) << soak::reportLine(r);
}

}  // namespace
