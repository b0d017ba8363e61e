// The order puzzle.
#include "engine/props/order_puzzle.h"

#include "engine/game_mc.h"
#include "engine/props/answer_text.h"
#include "engine/props/registry.h"
#include "platform/answers.h"
#include "platform/art/faces.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

// Comparing one character is enough because the caller clears the entry at the first misfit.
// Against "S1S2S2S3", the entry "S1S3" compares '3' with '2' at index 3 and fails.
bool orderTapFits(const std::string& entered, const std::string& expected) {
  if (entered.empty()) return false;
  std::size_t p = entered.size() - 1;
  return p < expected.size() && entered[p] == expected[p];
}

namespace {

// Frame 1 collects the taps, frames 2 to release play the opening with input locked, and the frame
// after that rests and offers the item.
class OrderPuzzle : public Prop {
 public:
  explicit OrderPuzzle(OrderPuzzleRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      str.clear();
      correctstring = row_.correctstring;
      if (stopOrSkip(row_.solved, rest())) return;
      if (sounding() && !gateSet()) return;  // dead until shown again with the gate set
      for (int i = 1; i <= row_.buttons; ++i)
        wire(buttonName(i), "orderclickfun", [this](Event& e) { orderclickfun(e.currentTarget); });
    });
    lockDuring(2, row_.release);
    addFrameScript(rest(), [this] {
      stop();
      if (row_.item) offer(row_.item, row_.itemFlag);
    });
  }

  void orderclickfun(DisplayObject* button) {
    auto* b = dynamic_cast<Clip*>(button);
    if (!b) return;
    // The attempt is built from the child's name, not from the mark drawn on it, so changing the
    // marks leaves the solution as it is.
    str += b->name;
    b->gotoAndStop(2);
    // The timer holds only a weak reference, so a button removed before the delay ends is simply
    // skipped.
    std::weak_ptr<DisplayObject> weak = b->weak_from_this();
    rt().loop().setTimeout(sounding() ? 50 : 200, [weak] {
      if (auto c = std::dynamic_pointer_cast<Clip>(weak.lock())) c->gotoAndStop(1);
    });
    if (!orderTapFits(str, correctstring)) {
      str.clear();  // the wrong tap does not begin a new attempt
      return;
    }
    if (sounding()) playsound("click");
    // The full order entered with the gate unset stays in the entry. The next tap then runs past
    // the end and clears it, so the order must be entered again from the start.
    if (str != correctstring || !gateSet()) return;
    for (int i = 1; i <= row_.buttons; ++i) unwire(buttonName(i), "orderclickfun");
    if (GameMc* g = game(); g && sounding() && row_.clueItem) g->visiblefalse(row_.clueItem);
    // The solution is stored before the pause and the animation, so it does not depend on either
    // finishing. The buttons are already unwired, so no tap can extend the entry meanwhile.
    store(row_.solved);
    after(400, [this] { gotoAndPlay(2); });
  }

  std::string str, correctstring;

 private:
  bool sounding() const { return row_.style == OrderStyle::Sounding; }
  bool gateSet() const { return row_.gate.empty() || Data::flag(row_.gate); }
  // A release of 12 gives rest frame 13. addOrderPuzzle computes the same sum for the clip's
  // length and the pickup's frame, so change both together.
  int rest() const { return row_.release + 1; }
  static std::string buttonName(int i) { return "S" + std::to_string(i); }
  OrderPuzzleRow row_;
};

}  // namespace

void addOrderPuzzle(Library& lib, const std::string& symbol, OrderPuzzleRow row, PropArt art) {
  std::vector<Placement> own;
  // The buttons in rows of at most `perRow` on the face of what they belong to.
  FaceLayout lay = fitOnFace(
      art, {.count = row.buttons, .cell = {row.buttonSize, row.buttonSize}, .perRow = row.perRow, .gap = 4});
  for (int i = 1; i <= row.buttons; ++i) {
    auto k = static_cast<std::size_t>(i - 1);
    std::string name = "S" + std::to_string(i);
    // A short list or an empty entry falls back to the button's name, so marks may be given for
    // some buttons only.
    std::string mark = k < row.marks.size() && !row.marks[k].empty() ? row.marks[k] : name;
    Rect cell = lay.cells[k];
    // Frame 1 at rest, frame 2 pressed.
    Look face = pictured(button(cell.w, cell.h, mark, {}, {.size = std::max(16.0, 20 * lay.scale)}),
                         Picture::PushButton);
    face.texts = {mark, mark};
    face.centred = true;
    std::string sym = symbol + "." + name;
    lib.add(sym, clipSymbol(face, frames(2), {.hand = true}));
    own.push_back(place(sym, name, cell.centre().x, cell.centre().y, 1, 1, 3));
  }
  int last = row.release + 1;
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, last, last));
  setDoneFlag(lib, symbol, row.solved);
  platform::setAnswer(lib, symbol, answerText(row));
  addPropSymbol(
      lib, symbol, last, art, [row] { return make<OrderPuzzle>(row); }, own, true);
}

}  // namespace engine
