// Where the soak's random player takes over: a level's walkthrough replayed
// through the driver up to a cut point, and the cut points of a run's rounds.
#include "app/soak/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string kScripts = ROOMESCAPE_SOURCE_DIR "/tests/fixtures/soak_levels/walkthroughs";

// The flag-table test level's walkthrough: main page, level select, rooms,
// a puzzle, a gem onto the door, the end screen.
soak::Walkthrough testLevel() { return soak::Walkthrough(kScripts + "/level01.drive"); }

// The number of steps up to and with the first that reads `text`.
std::size_t after(const soak::Walkthrough& w, const std::string& text) {
  auto& steps = w.steps();
  auto it = std::find_if(steps.begin(), steps.end(), [&](auto& s) { return s.text == text; });
  EXPECT_NE(it, steps.end()) << text;
  return static_cast<std::size_t>(it - steps.begin()) + 1;
}

TEST(SoakWalkthrough, KeepsTheStepsThatActAndNothingOfAMissingScript) {
  soak::Walkthrough w = testLevel();
  ASSERT_FALSE(w.empty());
  for (auto& s : w.steps()) {
    EXPECT_NE(s.text.rfind("expect ", 0), 0u) << s.line << ": " << s.text;
    EXPECT_NE(s.text[0], '#') << s.line;
  }
  EXPECT_EQ(w.steps().front().text, "start");
  EXPECT_EQ(w.steps().front().line, 3);  // under the two lines of comment
  EXPECT_TRUE(soak::Walkthrough(kScripts + "/level09.drive").empty());
  EXPECT_TRUE(soak::Walkthrough("").empty());
}

TEST(SoakWalkthrough, ReplaysUpToItsCutThenOnIntoTheLevel) {
  soak::Walkthrough w = testLevel();
  struct Case {
    std::size_t cut;
    std::vector<std::string> expect;  // driver lines that hold where the replay stopped
  } cases[] = {
      // Before the level is entered the replay goes on until it runs.
      {0, {"expect screen game", "expect scene start"}},
      {after(w, "tap prevlevel"), {"expect scene start"}},
      {after(w, "reach p3"), {"expect scene p3", "expect flag check1 true", "expect flag check3 false"}},
      {after(w, "reach p2"), {"expect scene p2", "expect flag check3 true", "expect flag gem8_taken false"}},
      {w.size(), {"expect scene gover", "expect flag gem8_hitted true"}},
  };
  for (auto& c : cases) {
    drive::Driver driver;
    ASSERT_EQ(driver.runLine("set levelFolder " ROOMESCAPE_SOAK_FIXTURES), "");
    auto replay = w.replay(driver, 1, c.cut);
    EXPECT_TRUE(replay.failures.empty()) << replay.failures.front();
    EXPECT_TRUE(soak::levelRunning(driver, 1)) << c.cut;
    if (c.cut >= after(w, "tap comm1.commonlevel1.S1"))
      EXPECT_EQ(replay.steps, c.cut);
    else
      EXPECT_EQ(replay.steps, after(w, "tap comm1.commonlevel1.S1")) << "on into the level from " << c.cut;
    for (auto& line : c.expect) EXPECT_EQ(driver.runLine(line), "") << "cut " << c.cut;
  }
}

TEST(SoakWalkthrough, TheRoundsCutsSpreadOverTheWholeScript) {
  soak::Walkthrough w = testLevel();
  const std::size_t n = w.size();
  for (int rounds : {1, 3, 40}) {
    std::mt19937 rng(5);
    std::size_t lowest = n, highest = 0;
    for (int draw = 0; draw < 200; ++draw)
      for (int round = 0; round < rounds; ++round) {
        std::size_t cut = w.cut(round, rounds, rng);
        // Each round within its share of the script.
        EXPECT_GE(cut, n * round / rounds) << rounds;
        EXPECT_LE(cut, n * (round + 1) / rounds) << rounds;
        lowest = std::min(lowest, cut);
        highest = std::max(highest, cut);
      }
    // From the fresh start to the script's end.
    EXPECT_EQ(lowest, 0u) << rounds;
    EXPECT_EQ(highest, n) << rounds;
  }
}

}  // namespace
