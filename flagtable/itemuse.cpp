/*
 * Carries an inventory item from press to drop. A press moves it under the pointer, then starts a
 * drag or opens its close-up. A release tests it against the rules of the current scene and puts
 * it back in the strip whether or not one fired. tempMc and draged are set together on press and
 * cleared together on release or leave, so only one item is in hand at a time.
 */
#include <cstdlib>

#include "flagtable/game.h"
#include "flagtable/var.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace flagtable {

namespace {
using platform::rt;

platform::Point pointer() { return platform::hasRuntime() ? rt().stage().pointer() : platform::Point{}; }

// The number after a set's prefix, or 0 when the name is not prefix + number.
int setNumber(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::string rest = name.substr(prefix.size());
  char* end = nullptr;
  long n = std::strtol(rest.c_str(), &end, 10);
  // With prefix "gem", "gem3" gives 3, but "gem03" and "gem3x" give 0: the number written back
  // must rebuild the name exactly.
  if (n <= 0 || *end != '\0' || prefix + std::to_string(n) != name) return 0;
  return static_cast<int>(n);
}
}  // namespace

void FlagTableGame::press_fun(Item* item) {
  if (gameEnd || tempMc || draged) return;
  platform::DisplayObject* inv = invMc();
  if (!inv) return;
  playSound("catch");
  auto keep = std::static_pointer_cast<Item>(item->self());
  curMc = keep;
  platform::Point at = inv->globalToLocal(pointer());
  inv->addChild(keep);
  item->x = at.x;
  item->y = at.y;
  std::string label = currentLabel();
  auto closeUp = tables_.inspect.find(item->name);
  tempMc = keep;
  draged = true;
  // Inside a close-up, even an item that has its own close-up is dragged.
  if (!isCloseUp(label) && closeUp != tables_.inspect.end())
    inspect_fun(keep, closeUp->second);
  else
    item->startDrag(true);
}

void FlagTableGame::inspect_fun(const std::shared_ptr<Item>& item, const std::string& label) {
  zomMc = item;
  item->visible = false;
  // The frame must be noted before the jump, because close_fun3 goes back to it.
  Var::cframe = currentFrame();
  gotoAndStop(label);
}

// One branch of the chain: `taken` tells whether the branch was this one (a
// single-item branch only takes its own item); the result whether it fired.
bool FlagTableGame::fireRule(const Rule& rule, Item* item, bool& taken) {
  taken = false;
  if (rule.setSize == 0 && item->name != rule.item) return false;
  // A set rule counts as taken whatever item is dropped, so reles_fun looks at no later rule of
  // that scene.
  taken = true;
  if (rule.setSize > 0) {
    int n = setNumber(item->name, rule.item);
    if (n < 1 || n > rule.setSize) return false;
  }
  auto* target = at(rule.target.empty() ? "door1" : rule.target);
  auto* door = dynamic_cast<platform::Clip*>(at(rule.clip.empty() ? "door1" : rule.clip));
  if (!target || !door || door->currentFrame() != 1 || !item->hitTestObject(*target)) return false;
  Var::set(item->name + "_hitted", true);
  if (rule.setSize > 0) {
    if (auto* part = target->getChildByName(item->name)) part->visible = true;
    // With setSize 3, placing part 2 while part 3 is missing still counts as a hit, but the door
    // stays on frame 1 until all three flags are set.
    for (int k = 1; k <= rule.setSize; ++k)
      if (!Var::get(rule.item + std::to_string(k) + "_hitted")) return true;
    if (!rule.complete.empty()) Var::set(rule.complete, true);
  }
  door->gotoAndPlay(2);
  return true;
}

void FlagTableGame::reles_fun() {
  if (gameEnd || !tempMc || !draged) return;
  auto item = tempMc;
  item->stopDrag();
  bool hit = false;
  std::string label = currentLabel();
  for (auto& rule : tables_.rules) {
    if (rule.scene != label) continue;
    bool taken = false;
    hit = fireRule(rule, item.get(), taken);
    if (taken) break;
  }
  // The rules are tried first because the hit test needs the item where it was dropped.
  backIntoStrip(item.get());
  if (hit) {
    playSound("drop");
    re_arrange_fun(item.get());
  } else {
    playSound("dropfail");
  }
  draged = false;
  tempMc = nullptr;
}

void FlagTableGame::backIntoStrip(Item* item) {
  if (!invMc1) return;
  bool wasVisible = item->visible;
  item->visible = true;
  invMc1->addChild(item->self());
  item->x = item->vx;
  item->y = item->vy;
  if (!wasVisible) item->visible = false;
}

// Ends a drag without trying any rule; unlike reles_fun, it also clears curMc.
void FlagTableGame::leave_fun() {
  if (gameEnd || !draged || !tempMc) return;
  tempMc->stopDrag();
  backIntoStrip(tempMc.get());
  draged = false;
  tempMc = nullptr;
  curMc = nullptr;
}

// The template moves its hidden cursor clip here; nothing depends on it.
void FlagTableGame::stag_press_fun() {}

}  // namespace flagtable
