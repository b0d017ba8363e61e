/*
 * Pointer events registered in the constructor drive the button's state, and makeButton() fills in
 * name, look and position.
 */
#include "platform/button.h"

namespace platform {

SimpleButton::SimpleButton() {
  buttonMode = true;
  mouseChildren = false;
  on(Ev::RollOver, "state", [this](Event&) { state_ = State::Over; });
  on(Ev::RollOut, "state", [this](Event&) { state_ = State::Up; });
  on(Ev::MouseDown, "state", [this](Event&) { state_ = State::Down; });
  on(Ev::MouseUp, "state", [this](Event&) { state_ = State::Over; });
  // Without this, a button removed while pressed could come back still Down if no roll-out had
  // reached it.
  on(Ev::RemovedFromStage, "state", [this](Event&) { state_ = State::Up; });
}

std::shared_ptr<SimpleButton> makeButton(const std::string& name, const std::string& caption, double x,
                                         double y, double w, double h) {
  auto b = make<SimpleButton>();
  b->name = name;
  b->look = Look{.kind = LookKind::Button, .w = w, .h = h, .caption = caption};
  b->x = x;
  b->y = y;
  return b;
}

}  // namespace platform
