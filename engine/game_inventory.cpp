// The inventory column: pick-up flight, slots, gap closing, scrolling.
#include <cmath>

#include "engine/game_mc.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace engine {

using namespace platform;

Look itemIcon(const Item& item, bool centred) {
  Look l = item.look;
  l.centred = centred;
  return l;
}

Look itemPicture(const Item& item, double size) {
  Look l = itemIcon(item, true);
  l.w = l.h = size;
  l.caption = "";
  return l;
}

// Slots count from 1. Slot 0, the "none" of slotOf() and checkEmpyplace(), gives null like any
// other slot out of range.
containermc* GameMc::holder(int slot) const {
  if (slot < 1 || slot >= static_cast<int>(holders_.size())) return nullptr;
  return holders_[static_cast<std::size_t>(slot)];
}

// Asks placed as well as the id, because a freed holder keeps its old strName.
containermc* GameMc::holderOf(const std::string& itemId) const {
  for (int i = 1; i < static_cast<int>(holders_.size()); ++i)
    if (placed[static_cast<std::size_t>(i)] && holders_[static_cast<std::size_t>(i)] &&
        holders_[static_cast<std::size_t>(i)]->strName == itemId)
      return holders_[static_cast<std::size_t>(i)];
  return nullptr;
}

// Reads the slot from what follows the first character of the holder's name. A null holder, a
// short name or a tail that does not start with a number gives 0.
int GameMc::slotOf(const containermc* h) const {
  if (!h || h->name.size() < 2) return 0;
  try {
    return std::stoi(h->name.substr(1));
  } catch (...) {
    return 0;
  }
}

int GameMc::checkEmpyplace() const {
  for (int i = 1; i <= inventaryitemcount && i < static_cast<int>(placed.size()); ++i)
    if (!placed[static_cast<std::size_t>(i)]) return i;
  return 0;
}

// Looks for room before playing the sound, so a full column stays silent.
bool GameMc::takeItem(int frame, const std::string& flag, std::function<void()> landed) {
  if (checkEmpyplace() == 0) return false;
  playsound("itemcollect");
  return clickFunction(frame, flag, std::move(landed));
}

bool GameMc::takePickup(int frame, const std::string& flag) {
  // One item under one taken flag may be offered in two places: once it is
  // taken, the other pickup takes nothing and goes.
  if (!flag.empty() && Data::flag(flag)) return true;
  return takeItem(frame, flag);
}

// Flies a picture of the item to the first free slot. True means only that the flight has started:
// the slot, the record and the flag are written by OncompleteFunction() when it lands. Until then
// the slot still counts as free, and the input lock taken here covers that gap.
bool GameMc::clickFunction(int frame, const std::string& flag, std::function<void()> landed) {
  int slot = checkEmpyplace();
  containermc* target = holder(slot);
  // A full column has no holder to fly to: the item stays where it is.
  if (slot == 0 || !target || !library()) return false;
  auto flight = std::dynamic_pointer_cast<Clip>(library()->make("tweenMc"));
  if (!flight) return false;
  Data::enablefalse(flight.get());
  Point here = tables_.flightFrom ? *tables_.flightFrom
               : hasRuntime()     ? globalToLocal(rt().stage().pointer())
                                  : Point{};
  flight->x = here.x;
  flight->y = here.y;
  addChild(flight);
  flight->start();
  flight->gotoAndStop(frame);
  // The middle of the holder, taken from the holder's own coordinates to this clip's, where the
  // flight is a child.
  Point aim =
      globalToLocal(target->localToGlobal({tables_.layout.holderSize / 2, tables_.layout.holderSize / 2}));
  // The column may be scrolling: aim where the slot will stand.
  if (DisplayObject* column = at("mcContent.mcContainer")) aim.y += nums - column->y;
  // The callback holds the flight weakly; if the flight is gone by the end of the tween, nothing
  // is placed or stored.
  std::weak_ptr<DisplayObject> weak = flight;
  rt().tweens().to(flight,
                   TweenSpec{.to = {{Prop::X, aim.x}, {Prop::Y, aim.y}, {Prop::Scale, 0.5}},
                             .seconds = 0.5,
                             .easing = Ease::QuadOut,
                             .onComplete = [this, slot, frame, weak, flag, landed = std::move(landed)] {
                               if (auto f = weak.lock())
                                 OncompleteFunction(slot, frame, f.get(), flag, landed);
                             }});
  return true;
}

void GameMc::OncompleteFunction(int slot, int frame, DisplayObject* flight, const std::string& flag,
                                const std::function<void()>& landed) {
  // Marks the slot as taken before anything else, so checkEmpyplace() no longer offers it to code
  // called from here.
  placed[static_cast<std::size_t>(slot)] = true;
  containermc* h = holder(slot);
  std::string slotName = "i" + std::to_string(frame);
  if (h) {
    h->visible = true;
    // The frame's script puts the item's icon on, so the frame is all that has to be set for the
    // picture.
    h->gotoAndStop(frame);
    h->strName = slotName;
    h->setScale(0);
    // The pop-in holds the lock on behalf of the holder now.
    Data::enablefalse(h);
    rt().tweens().to(h->self(), TweenSpec{.to = {{Prop::Scale, 1}},
                                          .seconds = 0.2,
                                          .easing = Ease::Linear,
                                          .onComplete = [] { Data::enabletrue(); }});
  }
  // The same four values restore() writes for a taken slot, so both leave one form in the record.
  if (sharedobj) sharedobj->set("inven" + std::to_string(slot), Json::array({true, true, frame, slotName}));
  storeFlag(flag, true);
  // Called once the slot is filled and the flag stored, but before markSaved().
  if (landed) landed();
  if (flight && flight->parent()) flight->parent()->removeChild(flight);
  markSaved();
}

// Frees the first holder resting on this frame and closes the gap. It stops there, since
// rearrange() may have moved other items between holders.
void GameMc::visiblefalse(int frame) {
  for (int i = 1; i < static_cast<int>(holders_.size()); ++i) {
    containermc* h = holders_[static_cast<std::size_t>(i)];
    if (h && h->currentFrame() == frame) {
      h->visible = false;
      placed[static_cast<std::size_t>(i)] = false;
      rearrange();
      return;
    }
  }
}

void GameMc::visibletrue(int frame) {
  // The holder that kept its slot for the tool comes first; a free holder
  // still resting on that picture must not come back as a second copy.
  int found = 0;
  for (int i = 1; i < static_cast<int>(holders_.size()) && !found; ++i) {
    containermc* h = holders_[static_cast<std::size_t>(i)];
    if (h && placed[static_cast<std::size_t>(i)] && h->currentFrame() == frame) found = i;
  }
  // No taken slot shows the frame, so a freed holder that still rests on it is brought back where
  // it stands.
  for (int i = 1; i < static_cast<int>(holders_.size()) && !found; ++i) {
    containermc* h = holders_[static_cast<std::size_t>(i)];
    if (h && h->currentFrame() == frame) found = i;
  }
  if (!found) return;
  holders_[static_cast<std::size_t>(found)]->visible = true;
  placed[static_cast<std::size_t>(found)] = true;
  rearrange();
}

// Closes a single gap by moving each later item down one slot. With slots 1 to 4 taken and 2
// freed, 3 moves to 2 and 4 to 3, which leaves 4 free.
void GameMc::rearrange() {
  // Index 0 is not a slot, so the last holder is size minus one; with no holders this is -1 and
  // the loop does not run.
  int n = std::min<int>(inventaryitemcount, static_cast<int>(holders_.size()) - 1);
  for (int i = 1; i < n; ++i) {
    auto si = static_cast<std::size_t>(i);
    if (placed[si]) continue;
    // Two free slots in a row end the pass: nothing beyond them is moved.
    if (!placed[si + 1]) break;
    containermc* to = holders_[si];
    containermc* from = holders_[si + 1];
    if (!to || !from) break;
    to->gotoAndStop(from->currentFrame());
    to->strName = from->strName;
    // Copied rather than set to true, because an item may hold its slot while hidden, as when its
    // close-up is open.
    to->visible = from->visible;
    // lastobj names a holder, not an item, so it has to follow the item to its new holder.
    if (lastobj == from->name) lastobj = to->name;
    from->visible = false;
    placed[si + 1] = false;
    placed[si] = true;
  }
  // Always: a freed last slot must leave the record too.
  restore();
}

// Writes the record from the holders, not the other way round. A free slot gets an empty array,
// which clears what an item left there.
void GameMc::restore() {
  if (!sharedobj) return;
  for (int i = 1; i < static_cast<int>(holders_.size()); ++i) {
    containermc* h = holders_[static_cast<std::size_t>(i)];
    std::string key = "inven" + std::to_string(i);
    if (h && placed[static_cast<std::size_t>(i)])
      sharedobj->set(key, Json::array({true, true, h->currentFrame(), h->strName}));
    else
      sharedobj->set(key, Json::array());
  }
}

// Scrolls the column to a fraction of its hidden height, 0 for the top and 1 for the bottom. With
// a height of 600 and a view of 400, a fraction of 0.5 sends it to -100.
void GameMc::update(double fraction) {
  DisplayObject* column = at("mcContent.mcContainer");
  if (!column) return;
  double height = tables_.slots * tables_.layout.holderStep;
  // A column shorter than the view has nothing to scroll and stays at 0.
  double difference = std::max(0.0, height - tables_.layout.inventoryView);
  double top = -std::floor(difference * fraction + 0.5);
  // Set before the tween starts, so that a flight launched during the scroll aims at the final
  // place.
  nums = top;
  rt().tweens().to(column->self(),
                   TweenSpec{.to = {{Prop::Y, top}}, .seconds = 0.5, .easing = Ease::ExpoOut});
}

}  // namespace engine
