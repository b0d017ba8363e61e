// Pixel-exact overlap against the bounding-box test.
#include "engine/hit_test.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Checks HitTest on pairs of simple shapes with known edges, placed by their centres. disc and
// square put a shape on the host and return it, and each test compares what the boxes say with
// what the drawn pixels say. The discs show where the two answers differ, while the squares give
// overlaps that can be worked out by hand. The last tests cover a refused accuracy and an object
// that was never put on the display.
class HitTestTest : public EngineTest {
 protected:
  DisplayObject* disc(double x, double y, double size) {
    auto d = makeShape("disc", shape(size, size, 0xCC0000, true), x, y);
    return host_->addChild(d);
  }
  DisplayObject* square(double x, double y, double w, double h) {
    return host_->addChild(makeShape("square", shape(w, h, 0x0000CC, false), x, y));
  }
};

TEST_F(HitTestTest, DrawnPixelsDecideNotTheBoxes) {
  struct Case {
    double ax, ay, bx, by;
    bool boxes, pixels;
  };
  // The discs have a radius of 30. In the second row the boxes span 70..130 and 120..180 on both
  // axes and share a 10 by 10 corner, but the centres are about 70.7 apart, more than the 60 at
  // which the discs would touch.
  const Case cases[] = {
      {100, 100, 130, 100, true, true},   // discs well overlapping
      {100, 100, 150, 150, true, false},  // only the corners of their boxes meet
      {100, 100, 200, 100, false, false},
  };
  for (auto& c : cases) {
    DisplayObject* a = disc(c.ax, c.ay, 60);
    DisplayObject* b = disc(c.bx, c.by, 60);
    EXPECT_EQ(a->hitTestObject(*b), c.boxes);
    EXPECT_EQ(HitTest::complexHitTestObject(*a, *b), c.pixels) << c.bx << "," << c.by;
    host_->removeChild(a);
    host_->removeChild(b);
  }
}

TEST_F(HitTestTest, TheOverlapRectangleIsWhereBothAreDrawn) {
  DisplayObject* a = square(120, 120, 40, 40);  // 100..140
  DisplayObject* b = square(150, 130, 40, 40);  // 130..170, 110..150
  Rect box = HitTest::intersectionRectangle(*a, *b);
  EXPECT_EQ(box.x, 130);
  EXPECT_EQ(box.y, 110);
  EXPECT_EQ(box.w, 10);
  EXPECT_EQ(box.h, 30);
  Rect px = HitTest::complexIntersectionRectangle(*a, *b);
  // The drawn edges may fall a pixel either way, so these take a tolerance where the box figures
  // above are exact.
  EXPECT_NEAR(px.x, 130, 1);
  EXPECT_NEAR(px.w, 10, 1);
  EXPECT_NEAR(px.h, 30, 1);
  // Half the pixels: the same place, scaled back.
  Rect half = HitTest::complexIntersectionRectangle(*a, *b, 0.5);
  // At accuracy 0.5 one pixel covers two units, hence the wider tolerance.
  EXPECT_NEAR(half.x, 130, 2);
  EXPECT_NEAR(half.w, 10, 2);
}

TEST_F(HitTestTest, AnOverlapThinnerThanAPixelAtTheAccuracyCountsAsNone) {
  DisplayObject* a = square(120, 120, 40, 40);
  DisplayObject* b = square(159.5, 120, 40, 40);  // 0.5 units of overlap
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_FALSE(HitTest::complexHitTestObject(*a, *b));
  EXPECT_FALSE(HitTest::complexHitTestObject(*a, *b, 1.5));
  // The overlap runs from 139.5 to 140. At 1 that is half a pixel and at 1.5 it is 0.75, both
  // under one; at 4 it is two pixels and counts.
  EXPECT_TRUE(HitTest::complexHitTestObject(*a, *b, 4));
}

TEST_F(HitTestTest, AnAccuracyOfZeroOrLessIsRefused) {
  DisplayObject* a = square(120, 120, 40, 40);
  for (double bad : {0.0, -1.0}) {
    try {
      // The square is tested against itself, a full overlap, so nothing but the accuracy can
      // decide the outcome. Returning normally reaches the failure on the next line.
      HitTest::complexHitTestObject(*a, *a, bad);
      ADD_FAILURE() << bad;
    } catch (const AccuracyError& e) {
      EXPECT_EQ(e.code(), 5001);
      EXPECT_STREQ(e.what(), "ArgumentError: Error #5001: Invalid value for accurracy");
    }
  }
}

TEST_F(HitTestTest, AnObjectOffTheDisplayMeetsNothing) {
  DisplayObject* a = square(120, 120, 40, 40);
  // Same place and size as the other square, but held by this variable alone and never added to
  // the host.
  auto loose = makeShape("loose", shape(40, 40, 0, false), 120, 120);
  EXPECT_TRUE(HitTest::intersectionRectangle(*a, *loose).empty());
  EXPECT_FALSE(HitTest::complexHitTestObject(*a, *loose));
}

}  // namespace
}  // namespace enginetest
