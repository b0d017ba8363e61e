/*
 * Drives a loop by hand through advance() and checks when its timers and frame handler run.
 * Callbacks record what happened in local variables, which the expectations read once advance()
 * has returned. Each test makes its own loop, so no timer carries over from one test to the next,
 * and the locals the callbacks capture by reference must stay in scope for as long as the loop may
 * run them.
 */
#include "platform/loop.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Loop, TimersRunInDueOrderThenArrival) {
  Loop loop(true);
  std::vector<int> order;
  loop.setTimeout(30, [&] { order.push_back(3); });
  loop.setTimeout(10, [&] { order.push_back(1); });
  loop.setTimeout(10, [&] { order.push_back(2); });
  loop.setTimeout(0, [&] { order.push_back(0); });
  loop.advance(29);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  loop.advance(1);
  EXPECT_EQ(order.back(), 3);
}

TEST(Loop, ZeroDelayRunsOnTheNextTurnNotInline) {
  Loop loop(true);
  bool ran = false;
  loop.setTimeout(0, [&] { ran = true; });
  EXPECT_FALSE(ran);
  loop.advance(0);
  EXPECT_TRUE(ran);
}

TEST(Loop, IntervalRepeatsAndClearStopsIt) {
  Loop loop(true);
  int n = 0;
  TimerId id = loop.setInterval(1000, [&] { ++n; });
  // Runs fall due at 1000, 2000 and 3000; the next, at 4000, is still pending when the timer is
  // cleared.
  loop.advance(3500);
  EXPECT_EQ(n, 3);
  loop.clear(id);
  loop.advance(5000);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(loop.active(id));
}

TEST(Loop, TaskMayClearItselfOrOthers) {
  Loop loop(true);
  int a = 0, b = 0;
  TimerId ib = 0;
  // The callback reads `ia` when advance() runs it, after setInterval has returned and filled it
  // in; run inline, it would read an unset id.
  TimerId ia = loop.setInterval(10, [&] {
    ++a;
    loop.clear(ia);
    loop.clear(ib);
  });
  ib = loop.setTimeout(10, [&] { ++b; });
  loop.advance(100);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST(Loop, ClearOwnerEndsOnlyThatOwnersTimers) {
  Loop loop(true);
  int app = 0, level = 0;
  loop.setInterval(10, [&] { ++app; });
  {
    Loop::OwnerScope scope(loop, 7);
    loop.setInterval(10, [&] { ++level; });
    loop.setTimeout(5, [&] { ++level; });
  }
  loop.clearOwner(7);
  loop.advance(50);
  EXPECT_EQ(app, 5);
  EXPECT_EQ(level, 0);
}

TEST(Loop, FramesTickAtTheFrameRate) {
  Loop loop(true);
  int ticks = 0;
  loop.setFrameHandler([&] { ++ticks; });
  loop.advance(1000);
  EXPECT_EQ(ticks, kFrameRate);
  EXPECT_EQ(loop.now(), 1000);
}

TEST(Loop, TimersSeeTheirOwnDueTime) {
  Loop loop(true);
  double seen = -1;
  loop.setTimeout(400, [&] { seen = loop.now(); });
  loop.advance(1000);
  EXPECT_EQ(seen, 400);
}
