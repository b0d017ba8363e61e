// Frame entry: children made, kept and removed by the timeline; child scripts
// before the parent's; jumps from inside a frame script abandon the entry.
#include "platform/clip.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/stage.h"

using namespace platform;

namespace {

struct Fixture : ::testing::Test {
  Runtime runtime{{.headless = true, .virtualClock = true}};
  Library lib;
  std::vector<std::string> log;

  void SetUp() override {
    lib.add("Kid", {[this] {
                      auto c = make<Clip>();
                      c->addFrameScript(1, [this, raw = c.get()] { log.push_back("kid1:" + raw->name); });
                      return c;
                    },
                    {},
                    {},
                    true});
    Timeline t;
    t.totalFrames = 4;
    t.labels = {{1, "one"}, {3, "three"}};
    t.placements = {{"Kid", "a", 0, 0, 1, 2}, {"Kid", "b", 0, 0, 2, 4}, {"Kid", "c", 0, 0, 1, 4, 0, 0, -1}};
    lib.add("Parent", {nullptr, t, {}, true});
  }
  std::shared_ptr<Clip> parent() {
    auto p = lib.createAs<Clip>("Parent");
    runtime.stage().setRoot(p);
    return p;
  }
  std::vector<std::string> names(Clip& c) {
    std::vector<std::string> out;
    for (auto& k : c.children()) out.push_back(k->name);
    return out;
  }
};

TEST_F(Fixture, ChildrenFollowTheFramesTheySpan) {
  auto p = parent();
  struct Case {
    int frame;
    std::vector<std::string> children;
  };
  // "c" is deeper (depth -1) than the others, so it stays at the back.
  std::vector<Case> cases{
      {1, {"c", "a"}}, {2, {"c", "a", "b"}}, {3, {"c", "b"}}, {1, {"c", "a"}}, {4, {"c", "b"}}};
  for (auto& c : cases) {
    p->gotoAndStop(c.frame);
    EXPECT_EQ(names(*p), c.children) << "frame " << c.frame;
  }
}

TEST_F(Fixture, KeptChildIsTheSameObjectAndNewOnesAreFresh) {
  auto p = parent();
  p->gotoAndStop(2);
  DisplayObject* b = p->getChildByName("b");
  p->gotoAndStop(3);
  EXPECT_EQ(p->getChildByName("b"), b);
  p->gotoAndStop(1);
  auto a1 = p->getChildByName("a");
  a1->x = 99;
  p->gotoAndStop(3);
  p->gotoAndStop(1);
  EXPECT_EQ(p->getChildByName("a")->x, 0) << "re-created from the timeline, not kept";
}

TEST_F(Fixture, ChildFirstFrameScriptRunsBeforeParentScript) {
  Timeline t;
  t.totalFrames = 2;
  t.placements = {{"Kid", "k", 0, 0, 2, 2}};
  lib.add("P2", {nullptr, t, {}, true});
  auto p = lib.createAs<Clip>("P2");
  p->addFrameScript(2, [&] {
    log.push_back("parent2");
    EXPECT_NE(p->getChildByName("k"), nullptr);
  });
  p->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"kid1:k", "parent2"}));
}

TEST_F(Fixture, JumpInsideFrameScriptAbandonsTheEntry) {
  auto p = parent();
  int thirdRuns = 0;
  p->addFrameScript(2, [&] { p->gotoAndStop(4); });
  p->addFrameScript(3, [&] { ++thirdRuns; });
  p->gotoAndStop(2);
  EXPECT_EQ(p->currentFrame(), 4);
  EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(thirdRuns, 0);
}

// Two frames whose scripts each send the clip to the other (a prop shown on a
// record that holds both of its states): the clip stops bouncing on one of
// them instead of recursing without end, and jumps normally afterwards.
TEST_F(Fixture, FrameScriptsThatJumpBackAndForthStopOnAFrame) {
  auto p = parent();
  p->addFrameScript(1, [&] { p->gotoAndStop(2); });
  p->addFrameScript(2, [&] { p->gotoAndStop(1); });
  p->gotoAndStop(2);
  EXPECT_TRUE(p->currentFrame() == 1 || p->currentFrame() == 2) << p->currentFrame();
  p->addFrameScript(1, [] {});
  p->addFrameScript(2, [] {});
  p->gotoAndStop(3);
  p->gotoAndStop(1);
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a"}));
}

TEST_F(Fixture, LabelsAndPlayback) {
  auto p = parent();
  struct Case {
    int frame;
    std::string label, frameLabel;
  };
  for (auto c :
       std::vector<Case>{{1, "one", "one"}, {2, "one", ""}, {3, "three", "three"}, {4, "three", ""}}) {
    p->gotoAndStop(c.frame);
    EXPECT_EQ(p->currentLabel(), c.label);
    EXPECT_EQ(p->currentFrameLabel(), c.frameLabel);
  }
  p->gotoAndPlay("three");
  runtime.advance(kFramePeriodMs * 2 + 1);
  EXPECT_EQ(p->currentFrame(), 1) << "plays on and wraps from the last frame";
  p->gotoAndStop("nowhere");
  EXPECT_EQ(p->currentFrame(), 1) << "an unknown label leaves the clip where it was";
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(Fixture, FrameScriptRunsOncePerEntryNotWhileStanding) {
  auto p = parent();
  int runs = 0;
  p->addFrameScript(2, [&] { ++runs; });
  p->gotoAndStop(2);
  p->gotoAndStop(2);
  runtime.advance(500);
  EXPECT_EQ(runs, 1);
}

TEST(Fields, TypedReadsFallBackOnOtherTypes) {
  Fields f;
  f.set("placed1", true);
  f.set("n", 3.0);
  f.set("s", std::string("x"));
  EXPECT_TRUE(f.getBool("placed1"));
  EXPECT_FALSE(f.getBool("n"));
  EXPECT_EQ(f.getNum("placed1", -1), -1);
  EXPECT_EQ(f.getNum("n"), 3);
  EXPECT_EQ(f.getStr("s"), "x");
  EXPECT_EQ(f.getStr("missing", "d"), "d");
}

}  // namespace

namespace {
TEST_F(Fixture, APlacedChildTakenAwayIsNotTouchedAgain) {
  auto p = parent();
  p->gotoAndStop(2);
  DisplayPtr taken = p->removeChild(p->getChildByName("b"));
  ASSERT_TRUE(taken);
  taken.reset();  // gone for good, as a picked-up item may be
  p->gotoAndStop(3);
  EXPECT_EQ(p->getChildByName("b"), nullptr) << "stays taken while the frames span it";
  p->gotoAndStop(1);
  p->gotoAndStop(2);
  EXPECT_NE(p->getChildByName("b"), nullptr) << "made afresh on a later entry";
}
}  // namespace
