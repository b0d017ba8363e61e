// The level save record: restoring the flags, rebuilding the inventory.
#include "engine/game_mc.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;

// Copies the label, the time and the flags marked restored from the save record into Data. Without
// a record it returns at once and Data keeps what it holds.
void GameMc::sharedfun() {
  if (!sharedobj) return;
  Data::currentlabel = sharedobj->getStr("labelname", "");
  Data::timeCount = static_cast<int>(sharedobj->getNum("timeCount", 0));
  for (auto& f : Data::flags()) {
    // A flag not marked restored keeps its present value, whatever the record holds for it.
    if (!f.restored) continue;
    auto v = sharedobj->get(f.name);
    // A key never written reads back as false, or 0 for a number.
    if (f.def.is_number())
      Data::set(f.name, v && v->is_number() ? v->get<int>() : 0);
    else
      Data::set(f.name, v && v->is_boolean() ? v->get<bool>() : false);
  }
}

// Hides and empties each slot, refills it from the record where one was saved, then wires the
// pointer events.
void GameMc::hideinventary() {
  posXarray.assign(1, 0);
  posYarray.assign(1, 0);
  holders_.assign(1, nullptr);
  bool saved = sharedobj && sharedobj->has("saved");
  // Frames run from 1 and entry 0 of the item table is not counted: 13 entries allow frames 1 to
  // 12.
  int frames = static_cast<int>(tables_.items.size()) - 1;
  for (int i = 1; i <= tables_.slots; ++i) {
    auto* h = as<containermc>("mcContent.mcContainer.i" + std::to_string(i));
    // Pushed even when the clip is missing, so an index in holders_ stays the slot number.
    holders_.push_back(h);
    auto s = static_cast<std::size_t>(i);
    std::string key = "inven" + std::to_string(i);
    placed[s] = false;
    if (!h) continue;
    h->visible = false;
    if (!saved) {
      // An empty array has fewer than four entries, so the check below would pass over it.
      if (sharedobj) sharedobj->set(key, Json::array());
    } else if (auto v = sharedobj->get(key); v && v->is_array() && v->size() >= 4) {
      const Json& a = *v;
      // The entry is placed, visible, frame, name. All four are checked before one is applied, so
      // a malformed entry leaves the slot hidden and not placed.
      bool ok = a[0].is_boolean() && a[1].is_boolean() && a[2].is_number_integer() && a[3].is_string() &&
                a[2].get<int>() >= 1 && a[2].get<int>() <= frames;
      if (ok) {
        placed[s] = a[0].get<bool>();
        h->visible = a[1].get<bool>();
        h->gotoAndStop(a[2].get<int>());
        h->strName = a[3].get<std::string>();
      }
    }
    h->buttonMode = true;
    h->mouseChildren = false;
    std::weak_ptr<DisplayObject> weak = h->weak_from_this();
    h->on(Ev::MouseDown, "downFun", [this, h, weak](Event&) {
      if (weak.lock()) downFun(h);
    });
    h->on(Ev::RollOver, "mouseOver", [this, h, weak](Event&) {
      // A holder that is gone gives frame 0, which the range check below turns away.
      int f = weak.lock() ? h->currentFrame() : 0;
      if (f > 0 && f < static_cast<int>(strInventoryObject.size()))
        if (auto* t = as<TextField>("txtObject")) t->text = strInventoryObject[static_cast<std::size_t>(f)];
    });
    h->on(Ev::RollOut, "mouseOut", [this](Event&) {
      if (auto* t = as<TextField>("txtObject")) t->text = "";
    });
    posXarray.push_back(h->x);
    posYarray.push_back(h->y);
  }
  Stage* st = hasRuntime() ? &rt().stage() : nullptr;
  if (st && tables_.stageListeners) {
    st->on(Ev::MouseUp, "upFun", [this](Event&) { upFun(); });
  } else {
    on(Ev::MouseUp, "upFun", [this](Event&) { upFun(); });
    // A release that lands outside the game clip never reaches upFun.
    if (st) st->on(Ev::MouseUp, "upFun1", [this](Event&) { upFun1(); });
  }
  if (st) st->on(Ev::MouseLeave, "upFun1", [this](Event&) { upFun1(); });
}

// Hides an item again once its flag and all the flags listed with it are set.
void GameMc::inerwindowfun() {
  for (auto& r : tables_.resumeRemovals)
    if (Data::flag(r.flag) && Data::all(r.also)) visiblefalse(r.item);
}

}  // namespace engine
