// Holding an item: its close-up, dragging, and the item-use rules on release.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/hit_test.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;

bool GameMc::inCloseup() const {
  // The close-up labels begin "iner"; any letter in its place counts.
  static const std::string kMark = "iner";
  std::string label = currentLabel();
  for (std::size_t i = 0; i < kMark.size() && i < label.size(); ++i)
    if (label[i] == kMark[i]) return true;
  return false;
}

void GameMc::downFun(containermc* h) {
  if (clicked || !h) return;
  globalMc = h;
  clicked = true;
  lastobj1 = h->name.substr(1);
  if (DisplayObject* column = h->parent()) column->setChildIndex(h, column->numChildren());
  const Item* item = nullptr;
  int frame = h->currentFrame();
  if (frame > 0 && frame < static_cast<int>(tables_.items.size()))
    item = &tables_.items[static_cast<std::size_t>(frame)];
  if (item && !item->closeup.empty()) {
    if (!inCloseup()) {
      lastFrame = currentLabel();
      h->visible = false;
      lastobj = h->name;
      goScene(item->closeup);
    }
    return;
  }
  // The column clips what it shows; a held item must show over the scene.
  if (DisplayObject* content = at("mcContent")) content->scrollRect.reset();
  h->startDrag(false);
}

void GameMc::sendHome(containermc& h) {
  int slot = slotOf(&h);
  if (slot > 0 && slot < static_cast<int>(posXarray.size())) {
    h.x = posXarray[static_cast<std::size_t>(slot)];
    h.y = posYarray[static_cast<std::size_t>(slot)];
  }
  if (DisplayObject* content = at("mcContent"))
    content->scrollRect = Rect{0, 0, 92, tables_.layout.inventoryView};
}

void GameMc::upFun() {
  if (!clicked || !globalMc) return;
  containermc* h = globalMc;
  auto keep = h->self();
  std::string item = h->strName;
  int slot = slotOf(h);
  h->stopDrag();
  clicked = false;
  applyRules(*h, item, slot);
  sendHome(*h);
}

void GameMc::upFun1() {
  if (!clicked) return;
  clicked = false;
  if (!globalMc) return;
  auto keep = globalMc->self();
  globalMc->stopDrag();
  sendHome(*globalMc);
}

bool GameMc::checkvariables(int count, const std::string& prefix) const {
  if (count <= 0) return false;
  for (int i = 1; i <= count; ++i)
    if (!Data::flag(prefix + std::to_string(i))) return false;
  return true;
}

void GameMc::applyRules(containermc& held, const std::string& heldId, int slot) {
  // One drop places one item: once a rule has fired, the holder may already
  // show the next item (the gap closed), which no later rule may take.
  for (auto& rule : tables_.rules)
    if (applyRule(rule, held, heldId, slot)) return;
  extraRules(held, heldId, slot);
}

namespace {
bool onRest(Clip& target, const UseRule& rule) {
  if (!rule.onLabel.empty()) return target.currentLabel() == rule.onLabel;
  return target.currentFrame() == rule.onFrame;
}
// The step a full set takes on its target.
void afterSet(Clip& target, AfterSet step) {
  switch (step) {
    case AfterSet::GoScene:  // taken by the game clip itself
      break;
    case AfterSet::PlayFrom2:
      target.gotoAndPlay(2);
      break;
    case AfterSet::PlayOn:
      target.play();
      break;
    case AfterSet::GoTo2:
      target.gotoAndStop(2);
      break;
    case AfterSet::UnlockPlay2:
      Data::enabletrue();
      target.gotoAndPlay(2);
      break;
    case AfterSet::Nothing:
      break;
  }
}
// The hit child over the dropped holder: by boxes, or `exact`ly by drawn pixels.
bool meets(DisplayObject& hit, DisplayObject& held, bool exact) {
  return exact ? HitTest::complexHitTestObject(hit, held) : hit.hitTestObject(held);
}
void playOn(Clip& target, const UseRule& rule) {
  if (!rule.playLabel.empty())
    target.gotoAndPlay(rule.playLabel);
  else if (rule.playFrom == 0)
    target.gotoAndPlay(target.currentFrame() + 1);
  else
    target.gotoAndPlay(rule.playFrom);
}
}  // namespace

bool GameMc::applyShowRule(const UseRule& rule, containermc& held, int slot) {
  DisplayObject* hit = at(rule.hit);
  if (!hit || !meets(*hit, held, rule.exact)) return false;
  held.visible = false;
  auto s = static_cast<std::size_t>(slot);
  if (s < placed.size()) placed[s] = false;
  if (!rule.used.empty()) storeFlag(rule.used);
  if (DisplayObject* shown = at(rule.shows)) shown->visible = true;
  rearrange();
  return true;
}

bool GameMc::applyRule(const UseRule& rule, containermc& held, const std::string& heldId, int slot) {
  if (std::find(rule.items.begin(), rule.items.end(), heldId) == rule.items.end()) return false;
  if (currentLabel() != rule.scene) return false;
  if (tables_.rulesNeedVisible && !held.visible) return false;
  if (!rule.guard.empty() && Data::flag(rule.guard)) return false;
  if (!Data::all(rule.needs)) return false;
  for (auto& [path, frame] : rule.resting) {
    auto* other = as<Clip>(path);
    if (!other || other->currentFrame() != frame) return false;
  }
  // Without a target: a picture the rule shows, or the game clip's own parts,
  // which wait on its scene label rather than on a frame.
  bool onGame = rule.target.empty();
  if (onGame && !rule.shows.empty()) return applyShowRule(rule, held, slot);
  Clip* target = onGame ? this : as<Clip>(rule.target);
  if (!target || (!onGame && !onRest(*target, rule))) return false;
  DisplayObject* hit = rule.hitParent     ? target->parent()
                       : rule.hit.empty() ? target
                                          : target->getChildByName(rule.hit);
  auto s = static_cast<std::size_t>(slot);
  auto freeSlot = [&] {
    held.visible = false;
    if (s < placed.size()) placed[s] = false;
  };
  switch (rule.effect) {
    case Effect::Use:
    case Effect::KeepSlot: {
      if (!hit || !meets(*hit, held, rule.exact)) return false;
      if (rule.effect == Effect::Use)
        freeSlot();
      else
        held.visible = false;
      if (!rule.used.empty()) storeFlag(rule.used);
      if (Clip* player = rule.part.empty() ? target : target->child<Clip>(rule.part)) {
        if (rule.stopLabel.empty())
          playOn(*player, rule);
        else
          player->gotoAndStop(rule.stopLabel);
      }
      if (rule.effect == Effect::Use) rearrange();
      return true;
    }
    case Effect::Slot: {
      for (std::size_t k = 0; k < rule.slots.size(); ++k) {
        auto* part = target->child<Clip>(rule.slots[k]);
        if (!part || part->currentFrame() != 1 || !part->hitTestObject(held)) continue;
        freeSlot();
        part->gotoAndStop(rule.slotFrame);
        // The slot's content is saved with the drop, or leaving now would lose the item.
        if (!rule.slotFlags.empty()) storeFlag(rule.slotFlags + std::to_string(k + 1), rule.slotFrame);
        rearrange();
        return true;
      }
      return false;
    }
    case Effect::Counter:
    case Effect::Set: {
      int n = static_cast<int>(rule.slots.size());
      int k = 0;
      auto own = static_cast<std::size_t>(std::find(rule.items.begin(), rule.items.end(), heldId) -
                                          rule.items.begin());
      if (rule.effect == Effect::Set && own < rule.hits.size()) hit = target->getChildByName(rule.hits[own]);
      if (!hit || !meets(*hit, held, rule.exact)) return false;
      if (rule.effect == Effect::Set) {
        // The item's own part, unless it is in already.
        k = static_cast<int>(own) + 1;
        if (k > n || Data::flag(rule.counterFlags + std::to_string(k))) k = 0;
      } else {
        for (int i = 1; i <= n && !k; ++i) {
          auto at = static_cast<std::size_t>(i - 1);
          int part = at < rule.order.size() ? rule.order[at] : i;
          if (!Data::flag(rule.counterFlags + std::to_string(part))) k = part;
        }
      }
      if (!k) return false;
      sendHome(held);
      freeSlot();
      storeFlag(rule.counterFlags + std::to_string(k));
      if (auto* part = target->getChildByName(rule.slots[static_cast<std::size_t>(k - 1)])) {
        if (rule.showPart)
          part->visible = true;
        else if (auto* clip = dynamic_cast<Clip*>(part))
          clip->gotoAndPlay(2);
      }
      rearrange();
      if (checkvariables(n, rule.counterFlags)) {
        if (!rule.complete.empty()) storeFlag(rule.complete);
        std::weak_ptr<DisplayObject> weak = target->weak_from_this();
        AfterSet step = rule.after;
        std::vector<int> removes = rule.afterRemoves;
        later(rule.delayMs, [this, weak, step, at = currentLabel(), removes, to = rule.afterScene] {
          // Not the target's own steps: they run wherever the game is by then.
          for (int item : removes) visiblefalse(item);
          // The game's own step: it goes on wherever the player has gone.
          if (step == AfterSet::GoScene) {
            goScene(to);
            return;
          }
          auto t = std::dynamic_pointer_cast<Clip>(weak.lock());
          // Gone from the scene: its guard shows it complete on the next
          // visit; the lift of the input lock is the game's, not the clip's.
          if (!t || !t->onStage() || (t.get() == this && currentLabel() != at)) {
            if (step == AfterSet::UnlockPlay2) Data::enabletrue();
            return;
          }
          afterSet(*t, step);
        });
      }
      return true;
    }
  }
  return false;
}

}  // namespace engine
