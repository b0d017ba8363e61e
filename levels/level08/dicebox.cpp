// The dice box: the board in "p9", the press steps that open it and the close
// step that carries its box.
#include "flagtable/var.h"
#include "levels/level08/level08.h"

namespace level08 {

using flagtable::Item;
using flagtable::Var;

namespace {
const char* const kBox = "boxmc";
const char* const kBoard = "p9";

bool isDice(const std::string& name) { return name.size() == 5 && name.rfind("dice", 0) == 0; }
}  // namespace

void Symbol126_112::init() {
  addFrameScript(1, [this] {
    stop();
    auto* box = getChildByName(kBox);
    bool all = true;
    for (int k = 1; k <= 4; ++k) {
      std::string dice = "dice" + std::to_string(k);
      bool placed = Var::get(dice + "_hitted");
      if (box)
        if (auto* picture = box->getChildByName(dice)) picture->visible = placed;
      all = all && placed;
    }
    if (all) gotoAndStop("end");
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    Var::set("seen1", true);
  });
}

// A dice opens the board without being hidden or dragged; the release that
// ends its press is tried there like any other. A carried box that is not
// full goes back to the board.
void Symbol135_1::inspect_fun(const std::shared_ptr<Item>& item, const std::string& label) {
  if (label != kBoard || !isDice(item->name)) return flagtable::FlagTableGame::inspect_fun(item, label);
  remove_inv_item(kBox);
  Var::cframe = currentFrame();
  gotoAndStop(label);
}

void Symbol135_1::press_fun(Item* item) {
  bool emptyBox =
      item->name == kBox && !Var::get("seen1") && !isCloseUp(currentLabel()) && !tempMc && !draged;
  flagtable::FlagTableGame::press_fun(item);
  if (!emptyBox || tempMc.get() != item) return;
  // The box that is not full: back into its slot, then off the strip; the
  // board in "p9" holds it again. The press ends here.
  reles_fun();
  remove_inv_item(kBox);
}

void Symbol135_1::close_row(const std::string& label) {
  if (label != kBoard) return flagtable::FlagTableGame::close_row(label);
  auto* carried = itemHolder(kBox);
  if (Var::get("seen1") && Var::get("boxmcTaken")) {
    if (carried) carried->visible = true;
    return;
  }
  // Never a second box in the strip.
  if (carried) {
    carried->visible = true;
    return;
  }
  auto* box = dynamic_cast<Item*>(at(std::string("board6.") + kBox));
  if (!box) return;
  if (Var::get("seen1")) Var::set("boxmcTaken", true);
  // The flight takes the box into the strip at once, before the board goes.
  inv_fun(box);
}

}  // namespace level08
