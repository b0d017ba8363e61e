// The fruit bowl's tap order: a wrong tap empties what was tapped.
#include <gtest/gtest.h>

#include "levels/level04/tap_order.h"

namespace {

using level04::TapOrder;
using Tap = TapOrder::Tap;

constexpr const char* kOrder = "S1S1S1S1S1S1S2S2S3S3S3S4S4S4S4S4S4";

TapOrder tapped(const std::string& taps) {
  TapOrder o(kOrder);
  for (char d : taps) o.add(std::string("S") + d);
  return o;
}

TEST(TapOrderTest, AWrongTapEmptiesWhatWasTapped) {
  struct Case {
    const char* before;  // digits tapped first
    const char* tap;
    Tap result;
    const char* left;
  };
  const Case cases[] = {
      {"", "S1", Tap::Right, "S1"},
      {"", "S2", Tap::Wrong, ""},
      {"111", "S2", Tap::Wrong, ""},
      {"111111", "S2", Tap::Right, "S1S1S1S1S1S1S2"},
      // The seventh S1 is wrong and is not the first tap of a new try.
      {"111111", "S1", Tap::Wrong, ""},
      {"1111112233344444", "S4", Tap::Complete, kOrder},
      {"1111112233344444", "S3", Tap::Wrong, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.tap);
    TapOrder o = tapped(c.before);
    EXPECT_EQ(o.add(c.tap), c.result);
    EXPECT_EQ(o.str(), c.left);
  }
}

TEST(TapOrderTest, AfterAWrongTapTheWholeOrderIsNeededAgain) {
  TapOrder o = tapped("1111111");
  EXPECT_EQ(o.str(), "");
  for (char d : std::string("1111112233344444")) EXPECT_EQ(o.add(std::string("S") + d), Tap::Right);
  EXPECT_EQ(o.add("S4"), Tap::Complete);
  // Past the end every tap is wrong.
  EXPECT_EQ(o.add("S4"), Tap::Wrong);
}

}  // namespace
