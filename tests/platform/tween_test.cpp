#include "platform/tween.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/stage.h"

using namespace platform;

TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::ExpoIn, Ease::ExpoOut,
                 Ease::ExpoInOut, Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut, Ease::CircIn,
                 Ease::CircOut, Ease::CircInOut}) {
    EXPECT_NEAR(ease(e, 0), 0, 1e-3) << static_cast<int>(e);
    EXPECT_NEAR(ease(e, 1), 1, 1e-3) << static_cast<int>(e);
    EXPECT_NEAR(ease(e, 0.5), e == Ease::Linear ? 0.5 : ease(e, 0.5), 1e-9);
  }
  EXPECT_LT(ease(Ease::ExpoIn, 0.5), 0.5);
  EXPECT_GT(ease(Ease::ExpoOut, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(ease(Ease::QuadOut, 0.5), 0.75);
}

struct Tweens : ::testing::Test {
  Runtime runtime{{.headless = true, .virtualClock = true}};
  DisplayPtr root = make<DisplayObject>();
  DisplayPtr obj = makeShape("o", Look{.kind = LookKind::Shape, .w = 10, .h = 10});
  void SetUp() override {
    runtime.stage().setRoot(root);
    root->addChild(obj);
  }
};

TEST_F(Tweens, ReachesItsEndValuesAndCompletesOnce) {
  int done = 0;
  runtime.tweens().to(obj, {.to = {{Prop::X, 100}, {Prop::Alpha, 0}, {Prop::Width, 40}},
                            .seconds = 1,
                            .onComplete = [&] { ++done; }});
  runtime.advance(500);
  EXPECT_GT(obj->x, 0);
  EXPECT_LT(obj->x, 100);
  runtime.advance(600);
  EXPECT_EQ(obj->x, 100);
  EXPECT_EQ(obj->alpha, 0);
  EXPECT_DOUBLE_EQ(obj->width(), 40);
  runtime.advance(1000);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(runtime.tweens().count(), 0u);
}

TEST_F(Tweens, BezierPassesNearItsControlPointAndEndsOnTarget) {
  double maxY = 0;
  runtime.tweens().to(obj, {.to = {{Prop::X, 200}, {Prop::Y, 0}},
                            .seconds = 1,
                            .easing = Ease::Linear,
                            .bezier = {{100, 200}},
                            .motionBlur = true});
  for (int i = 0; i < 30; ++i) {
    runtime.advance(40);
    maxY = std::max(maxY, obj->y);
  }
  EXPECT_GT(maxY, 90);
  EXPECT_EQ(obj->x, 200);
  EXPECT_EQ(obj->y, 0);
  EXPECT_FALSE(obj->motionBlur);
}

TEST_F(Tweens, KillStopsWithoutCompletionAndRemovedTargetsEnd) {
  bool done = false;
  runtime.tweens().to(obj, {.to = {{Prop::X, 100}}, .seconds = 1, .onComplete = [&] { done = true; }});
  runtime.advance(100);
  runtime.tweens().killTweensOf(obj.get());
  runtime.advance(2000);
  EXPECT_FALSE(done);
  EXPECT_LT(obj->x, 100);

  auto gone = makeShape("g", {});
  runtime.tweens().to(gone, {.to = {{Prop::X, 1}}, .seconds = 1});
  gone.reset();
  runtime.advance(100);
  EXPECT_EQ(runtime.tweens().count(), 0u);
}

TEST_F(Tweens, DelayHoldsTheStart) {
  runtime.tweens().to(obj, {.to = {{Prop::Y, 50}}, .seconds = 0.5, .delay = 1});
  runtime.advance(900);
  EXPECT_EQ(obj->y, 0);
  runtime.advance(700);
  EXPECT_EQ(obj->y, 50);
}
