// Off-screen bitmaps of single objects and the pixel-exact overlap test.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include "tests/platform/drawing.h"

using namespace platform;
using drawing::box;

namespace {

constexpr Colour kRed = 0xD02020, kBlue = 0x2040D0;

using BitmapTest = drawing::Headless;

struct OverlapCase {
  const char* what;
  Rect a, b;
  int aVariant, bVariant;  // 1: ellipse
  double bRotation;
  bool overlap;
  bool boxesMeet;  // what the bounding-box test says
};

TEST_F(BitmapTest, PixelsOverlapOnlyWhereBothAreDrawn) {
  const OverlapCase table[] = {
      {"circles whose boxes meet at a corner", {0, 0, 100, 100}, {90, 90, 100, 100}, 1, 1, 0, false, true},
      {"circles that cross", {0, 0, 100, 100}, {60, 0, 100, 100}, 1, 1, 0, true, true},
      {"rectangles that share an edge only", {0, 0, 50, 50}, {50, 0, 50, 50}, 0, 0, 0, false, true},
      {"rectangles that share a strip", {0, 0, 50, 50}, {45, 10, 50, 50}, 0, 0, 0, true, true},
      {"a square inside a circle's box but outside the circle",
       {200, 200, 100, 100},
       {203, 203, 10, 10},
       1,
       0,
       0,
       false,
       true},
      {"a square inside the circle", {200, 200, 100, 100}, {245, 245, 10, 10}, 1, 0, 0, true, true},
      {"far apart", {0, 0, 20, 20}, {500, 300, 20, 20}, 0, 0, 0, false, false},
      // A bar turned 45 degrees about its corner at (400, 100) runs down and to the right.
      {"a turned bar missing a square its box covers",
       {440, 100, 20, 20},
       {400, 100, 100, 6},
       0,
       0,
       45,
       false,
       true},
      {"a turned bar crossing a square", {430, 130, 20, 20}, {400, 100, 100, 6}, 0, 0, 45, true, true},
  };
  for (const OverlapCase& c : table) {
    SCOPED_TRACE(c.what);
    root->removeChildren();
    auto a = box(c.a.x, c.a.y, c.a.w, c.a.h, kRed, c.aVariant);
    auto b = box(c.b.x, c.b.y, c.b.w, c.b.h, kBlue, c.bVariant);
    b->rotation = c.bRotation;
    root->addChild(a);
    root->addChild(b);
    EXPECT_EQ(pixelsOverlap(*a, *b), c.overlap);
    EXPECT_EQ(pixelsOverlap(*b, *a), c.overlap) << "either way round";
    EXPECT_EQ(a->hitTestObject(*b), c.boxesMeet);
  }
}

TEST_F(BitmapTest, OverlapFollowsNestedTransforms) {
  auto parent = make<DisplayObject>();
  parent->x = 200;
  parent->y = 200;
  parent->setScale(2);
  auto disc = box(0, 0, 20, 20, kRed, 1);  // on the stage: a circle of radius 20 about (220, 220)
  parent->addChild(disc);
  root->addChild(parent);
  auto corner = box(235, 235, 10, 10, kBlue);
  auto middle = box(225, 225, 10, 10, kBlue);
  root->addChild(corner);
  root->addChild(middle);
  EXPECT_FALSE(pixelsOverlap(*disc, *corner));
  EXPECT_TRUE(pixelsOverlap(*disc, *middle));
}

TEST_F(BitmapTest, DrawsAnObjectInTheSpaceAsked) {
  auto parent = make<DisplayObject>();
  parent->x = 100;
  parent->y = 100;
  parent->setScale(2);
  auto child = box(10, 10, 10, 10, kRed);
  parent->addChild(child);
  root->addChild(parent);

  Bitmap onStage = Bitmap::of(*child);
  EXPECT_EQ(onStage.width(), 20);
  EXPECT_EQ(onStage.height(), 20);
  EXPECT_EQ(onStage.pixel(10, 10), 0xFF000000 | kRed);

  Bitmap inParent = Bitmap::of(*child, parent.get());
  EXPECT_EQ(inParent.width(), 10);
  EXPECT_EQ(inParent.boundsOf(kRed).w, 10);

  Bitmap wide = Bitmap::of(*child, nullptr, {100, 100, 60, 60});
  Rect red = wide.boundsOf(kRed);
  EXPECT_EQ(red.x, 20);
  EXPECT_EQ(red.y, 20);
  EXPECT_EQ(red.w, 20);
  EXPECT_EQ(red.h, 20);
  EXPECT_EQ(wide.alphaAt(5, 5), 0);
  EXPECT_FALSE(wide.opaqueAt(5, 5));
  EXPECT_TRUE(wide.opaqueAt(30, 30, 255));
  EXPECT_EQ(wide.pixel(-1, 0), 0u) << "outside reads as transparent";
  EXPECT_EQ(wide.pixel(60, 0), 0u);
}

TEST_F(BitmapTest, HiddenObjectDrawsItselfButNotItsHiddenChildren) {
  auto hidden = box(50, 50, 40, 40, kRed);
  hidden->visible = false;
  hidden->alpha = 0.3;
  auto kid = box(0, 0, 10, 10, kBlue);
  kid->visible = false;
  hidden->addChild(kid);
  root->addChild(hidden);
  Bitmap b = Bitmap::of(*hidden);
  EXPECT_EQ(b.pixel(5, 5), 0xFF000000 | kRed) << "an object asked for is drawn at full strength";
  EXPECT_TRUE(b.boundsOf(kBlue).empty());
}

TEST_F(BitmapTest, FindsTheBoundsOfOneColourOnTheScreen) {
  root->addChild(box(30, 40, 25, 15, kRed));
  root->addChild(box(300, 200, 10, 10, kBlue));
  root->addChild(box(320, 230, 10, 10, kBlue));
  Bitmap screen;
  screen.drawStage(stage());
  Rect red = screen.boundsOf(kRed);
  EXPECT_EQ(red.x, 30);
  EXPECT_EQ(red.y, 40);
  EXPECT_EQ(red.w, 25);
  EXPECT_EQ(red.h, 15);
  Rect blue = screen.boundsOf(kBlue);
  EXPECT_EQ(blue.x, 300);
  EXPECT_EQ(blue.w, 30);
  EXPECT_EQ(blue.h, 40);
  EXPECT_TRUE(screen.boundsOf(0x00FF00).empty());
}

TEST_F(BitmapTest, PngRoundTripKeepsPixels) {
  Bitmap b(4, 3);
  b.fill(0x80FF0000);
  ASSERT_TRUE(b.writePng(dir + "/b.png"));
  Bitmap back = Bitmap::readPng(dir + "/b.png");
  ASSERT_EQ(back.width(), 4);
  ASSERT_EQ(back.height(), 3);
  EXPECT_EQ(back.alphaAt(2, 2), 0x80);
  EXPECT_LE(drawing::channelGap(back.colourAt(2, 2), 0xFF0000), 2);
  EXPECT_TRUE(Bitmap::readPng(dir + "/missing.png").empty());
  EXPECT_FALSE(Bitmap().writePng(dir + "/empty.png"));
}

}  // namespace
