#pragma once
// A button with up, over and down states that follow the pointer; it shows a
// hand cursor and is drawn by its look in the state it is in.
#include "platform/display.h"

namespace platform {

class SimpleButton : public DisplayObject {
 public:
  enum class State { Up, Over, Down };
  SimpleButton();
  State state() const { return state_; }

 private:
  State state_ = State::Up;
};

// A button of the Button look with a caption, at (x, y).
std::shared_ptr<SimpleButton> makeButton(const std::string& name, const std::string& caption, double x,
                                         double y, double w = 120, double h = 40);

}  // namespace platform
