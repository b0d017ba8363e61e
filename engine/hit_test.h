#pragma once
// Whether two display objects overlap in drawn pixels, not merely in their
// bounding boxes, and where (in stage coordinates).
#include <stdexcept>

#include "platform/display.h"

namespace engine {

class AccuracyError : public std::invalid_argument {
 public:
  AccuracyError() : std::invalid_argument("ArgumentError: Error #5001: Invalid value for accurracy") {}
  int code() const { return 5001; }
};

class HitTest {
 public:
  static bool complexHitTestObject(const platform::DisplayObject& a, const platform::DisplayObject& b,
                                   double accuracy = 1);
  // The overlap of the two bounding boxes; empty when either is off the display.
  static platform::Rect intersectionRectangle(const platform::DisplayObject& a,
                                              const platform::DisplayObject& b);
  // The bounds of the pixels both draw, sampled `accuracy` pixels per unit.
  static platform::Rect complexIntersectionRectangle(const platform::DisplayObject& a,
                                                     const platform::DisplayObject& b, double accuracy = 1);
};

}  // namespace engine
