#pragma once
// A small vertical scroll bar: a track and a thumb dragged along it. It
// reports where the thumb stands as a fraction 0..1.
#include <functional>

#include "platform/display.h"

namespace engine {

class ScrollBar : public platform::DisplayObject {
 public:
  explicit ScrollBar(double height = 430, double width = 12, double thumb = 48);
  std::function<void(double)> onChange;
  double fraction() const;
  void setFraction(double f);  // moves the thumb without reporting
  platform::DisplayObject* thumb() const { return thumb_; }

 protected:
  void onAddedToStage() override;

 private:
  void report();
  std::string key() const;
  double range() const { return height_ - thumbH_; }
  double height_, thumbH_;
  platform::DisplayObject* thumb_ = nullptr;
  bool dragging_ = false;
  double last_ = -1;
};

}  // namespace engine
