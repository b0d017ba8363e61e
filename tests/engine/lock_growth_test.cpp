// A lock whose dials do not fit its picture grows, and what the level set
// beyond its edges (the lines telling its steps) moves out with them, so the
// grown lock covers none of it; a safe's own combination dial gives way to
// the lock's dials.
#include <gtest/gtest.h>

#include "engine/props/kinds.h"
#include "engine/props/prop.h"
#include "platform/art/faces.h"
#include "platform/clip.h"

using namespace engine;
using namespace platform;

namespace {

struct Case {
  const char* what;
  Picture picture;
  int dials;
  double h;
};

const Case kCases[] = {
    {"six dials on a small safe", Picture::Safe, 6, 160},
    {"eight dials on a low padlock", Picture::Padlock, 8, 120},
    {"five dials on a box", Picture::Box, 5, 120},
};

TEST(LockGrowth, WhatStandsUnderAGrownLockMovesDownWithItsEdge) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Library lib;
    PropArt art = lockArt("Lock", c.dials, c.picture, 50, c.h);
    tellSteps(lib, art, "Lock", {{1, 1, "Tap the dials."}}, art.look.w, c.h / 2 + 22, 3);
    std::vector<int> targets(static_cast<std::size_t>(c.dials), 2);
    addDialLock(lib, "Lock", {.targets = targets, .solved = "done", .release = 2, .rest = 3}, art);
    const Symbol* lock = lib.find("Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_GT(lock->look.h, c.h) << "the lock grew";
    const Placement* say = nullptr;
    for (const Placement& p : lock->timeline.placements)
      if (p.name == "say") say = &p;
    ASSERT_NE(say, nullptr);
    EXPECT_DOUBLE_EQ(say->y, lock->look.h / 2 + 22);
    EXPECT_EQ(lock->look.variant == kBareFace, paintsOwnControls(c.picture));
  }
}

}  // namespace
