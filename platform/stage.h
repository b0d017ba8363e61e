#pragma once
// The stage: root of the display tree, of one design size, and the single
// pointer's input: hit testing, press/release/click, roll over/out and drag.
#include "platform/display.h"

namespace platform {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;

class Stage : public DisplayObject {
 public:
  Stage();

  // The application's root and the layer for service panels on top of it.
  DisplayObject& overlay() { return *overlay_; }
  void setRoot(DisplayPtr root);
  DisplayObject* root() const { return root_.get(); }

  // Input from the front end, in stage coordinates.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();
  Point pointer() const { return pointer_; }
  // The object a press at the pointer would reach now, while the pointer is
  // over the stage's objects; null once it has left them.
  DisplayObject* hovered() const;

  // The object that a press at (x, y) would reach, after the input switches.
  DisplayObject* hitTarget(double x, double y) const;
  // The topmost drawn object under (x, y), ignoring `skip` and its subtree.
  DisplayObject* objectUnder(double x, double y, const DisplayObject* skip = nullptr) const;
  bool handCursor() const;

  // One frame: enter-frame listeners, timelines, then tweens (by the runtime).
  void tick();

  void setFocus(TextField* field) { focus_ = field; }
  TextField* focus() const { return focus_; }

  // Called when an object leaves the tree, so no input state points at it.
  void forget(DisplayObject* gone);
  // Drops hover, press, drag and focus: a screen went away.
  void resetPointer();

 private:
  friend class DisplayObject;
  void updateHover(DisplayObject* now);
  void moveDragged();

  DisplayPtr root_;
  DisplayPtr overlay_;
  Point pointer_;
  std::vector<std::weak_ptr<DisplayObject>> hoverChain_;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> dragged_;
  Point dragOffset_;
  std::optional<Rect> dragLimits_;
  TextField* focus_ = nullptr;
};

}  // namespace platform
