/*
 * Narrows the overlap of two objects in steps: the bounding boxes first, then the drawn pixels
 * inside their intersection. Both steps return an empty rectangle for no overlap, and the
 * yes-or-no test rests on that. An accuracy of zero or less throws AccuracyError before the
 * objects are looked at.
 */
#include "engine/hit_test.h"

#include <algorithm>
#include <cmath>

#include "platform/bitmap.h"

namespace engine {

using namespace platform;

Rect HitTest::intersectionRectangle(const DisplayObject& a, const DisplayObject& b) {
  if (!a.onStage() || !b.onStage()) return {};
  Rect r1 = a.bounds(), r2 = b.bounds();
  if (!r1.intersects(r2)) return {};
  double x = std::max(r1.x, r2.x), y = std::max(r1.y, r2.y);
  double w = std::min(r1.x + r1.w - x, r2.x + r2.w - x), h = std::min(r1.y + r1.h - y, r2.y + r2.h - y);
  if (w <= 0 || h <= 0) return {};
  return {x, y, w, h};
}

Rect HitTest::complexIntersectionRectangle(const DisplayObject& a, const DisplayObject& b, double accuracy) {
  if (accuracy <= 0) throw AccuracyError();
  Rect hit = intersectionRectangle(a, b);
  // An overlap narrower or lower than one sample counts as none: 0.5 wide at accuracy 1 is empty.
  if (hit.empty() || hit.w * accuracy < 1 || hit.h * accuracy < 1) return {};
  // Both drawn over the overlap at one pixel per unit, then sampled on the
  // coarser (or finer) grid that the accuracy asks for.
  Rect area{std::floor(hit.x), std::floor(hit.y), std::ceil(hit.x + hit.w) - std::floor(hit.x),
            std::ceil(hit.y + hit.h) - std::floor(hit.y)};
  // One shared area lets the same pixel index mean the same stage point in both bitmaps.
  Bitmap pa = Bitmap::of(a, nullptr, area), pb = Bitmap::of(b, nullptr, area);
  int w = static_cast<int>(std::floor(hit.w * accuracy)), h = static_cast<int>(std::floor(hit.h * accuracy));
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Takes the middle of each sample. With hit.x 10.4, area.x 10 and accuracy 2, x = 1 gives
      // 0.4 + 0.75, pixel 1.
      int sx = static_cast<int>(std::floor(hit.x - area.x + (x + 0.5) / accuracy));
      int sy = static_cast<int>(std::floor(hit.y - area.y + (y + 0.5) / accuracy));
      if (pa.alphaAt(sx, sy) >= 1 && pb.alphaAt(sx, sy) >= 1) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  if (right < 0) return {};
  // Both end samples count, hence the + 1: samples 2 to 5 at accuracy 2 are 2 units wide.
  return {hit.x + left / accuracy, hit.y + top / accuracy, (right - left + 1) / accuracy,
          (bottom - top + 1) / accuracy};
}

bool HitTest::complexHitTestObject(const DisplayObject& a, const DisplayObject& b, double accuracy) {
  return complexIntersectionRectangle(a, b, accuracy).w != 0;
}

}  // namespace engine
