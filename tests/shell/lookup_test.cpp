// The pure lookups: hint pages by scene label, the day of the month, links.
#include <gtest/gtest.h>

#include "shell/hint_pages.h"
#include "shell/links.h"
#include "shell/today.h"

namespace {

using shell::HintPages;

TEST(HintLookup, FindsTheFirstPageForAScene) {
  const HintPages pages = {{"main1", "a"}, {"zoom6", "b"}, {"main1", "c"}, {"p3", "d"}};
  struct Case {
    const char* scene;
    int page;
  };
  const Case cases[] = {
      {"main1", 1},
      {"zoom6", 2},
      {"p3", 4},
      // Labels the pages lack offer nothing; nor does a frame before any label.
      {"zoom7", 0},
      {"Main1", 0},
      {"start", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(shell::hintPageIn(pages, c.scene), c.page);
  }
  EXPECT_EQ(shell::hintPageIn({}, "main1"), 0);
}

TEST(HintLookup, LevelsOutsideTheRangeHaveNoPages) {
  for (int level : {-1, 0, 31, 1000}) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(shell::hintPages(level).empty());
    EXPECT_EQ(shell::hintPageFor(level, "main1"), 0);
  }
}

TEST(HintLookup, ReplacedPagesAreFound) {
  HintPages saved = shell::hintPages(12);
  shell::replaceHintPages(12, {{"main2", "Open the drawer."}});
  EXPECT_EQ(shell::hintPageFor(12, "main2"), 1);
  EXPECT_EQ(shell::hintPageFor(12, "main1"), 0);
  shell::replaceHintPages(12, saved);
}

TEST(DayOfMonth, ReadsRealDatesOnly) {
  struct Case {
    const char* date;
    int day;
  };
  const Case cases[] = {
      {"2027-03-05", 5}, {"2026-12-31", 31}, {"2028-02-29", 29}, {"2027-01-01", 1}, {"2027-02-29", 0},
      {"2027-04-31", 0}, {"2027-13-01", 0},  {"2027-00-10", 0},  {"2027-3-5", 0},   {"05.03.2027", 0},
      {"", 0},           {"2027-03-05x", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(shell::dayOfMonth(c.date), c.day);
  }
  // A broken setting falls back to the clock, which always names a day.
  int d = shell::todayDay("tomorrow");
  EXPECT_GE(d, 1);
  EXPECT_LE(d, 31);
  EXPECT_EQ(shell::todayDay("2027-03-09"), 9);
}

}  // namespace
