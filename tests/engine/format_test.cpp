/*
 * Checks the engine's text and number formatting with tables of inputs and exact results: timer
 * text, score from seconds, and share addresses.
 */
#include "engine/format.h"

#include <gtest/gtest.h>

#include "engine/props/kinds.h"

namespace {

TEST(TimerText, PadsEachPartToTwoDigits) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes are not carried into hours: 425 is 7 * 60 + 25, while 6000 gives a three-digit "100".
  const Case cases[] = {{0, "00:00"},   {5, "00:05"},    {59, "00:59"},   {60, "01:00"},
                        {425, "07:05"}, {3599, "59:59"}, {6000, "100:00"}};
  for (auto& c : cases) EXPECT_EQ(engine::timerText(c.seconds), c.text) << c.seconds;
}

TEST(Score, RoundsHalvesUpAndGivesZeroForNoTime) {
  struct Case {
    int seconds;
    // One million divided by the seconds, rounded: 1600000 gives 0.625, so 1; zero and negative
    // times give 0.
    long score;
  };
  // 50:00, 25:00 (666.67 rounds up), 33:20, one second, and no time at all.
  const Case cases[] = {{3000, 333}, {1500, 667}, {2000, 500}, {1, 1000000}, {0, 0}, {-3, 0}, {1600000, 1}};
  for (auto& c : cases) EXPECT_EQ(engine::scoreFor(c.seconds), c.score) << c.seconds;
}

TEST(Share, EveryButtonSendsItsValuesEncoded) {
  using engine::Share;
  struct Case {
    Share kind;
    // The page's own "&" must arrive as %26, or "y=2" would read as a separate parameter of the
    // share address.
    const char* expect;
  };
  const Case cases[] = {
      {Share::Sharer,
       "https://s.example/sharer.php?u=https%3A%2F%2Fg.example%2Fa%20b%3Fx%3D1%26y%3D2&t=Room%20%231"},
      {Share::Status, "https://s.example/sharer.php?status=https%3A%2F%2Fg.example%2Fa%20b%3Fx%3D1%26y%3D2"},
      // The third button used to append the address as it was.
      {Share::Url, "https://s.example/sharer.php?url=https%3A%2F%2Fg.example%2Fa%20b%3Fx%3D1%26y%3D2"},
  };
  for (auto& c : cases)
    EXPECT_EQ(engine::shareAddress(c.kind, "https://s.example/sharer.php", "https://g.example/a b?x=1&y=2",
                                   "Room #1"),
              c.expect);
}

}  // namespace
