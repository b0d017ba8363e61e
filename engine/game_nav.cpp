// Scene scripts and the navigation handler.
#include "engine/game_mc.h"
#include "platform/runtime.h"

namespace engine {

using namespace platform;

void GameMc::goScene(const std::string& label) {
  if (label.empty()) return;
  if (timeline().frameOf(label) == 0) {
    trace("gameMc: no scene \"" + label + "\"");
    return;
  }
  gotoAndStop(label);
}

void GameMc::sceneScript(const Scene& s) {
  bool recorded = s.kind == SceneKind::Room || s.kind == SceneKind::Zoom;
  if (recorded && s.stores) {
    Data::currentlabel = s.label;
    if (sharedobj) {
      sharedobj->set("labelname", s.label);
      // The fresh-start form's rooms record their label only.
      bool saved = s.storesSaved && !(s.kind == SceneKind::Room && tables_.form.freshStart);
      if (saved) sharedobj->set("saved", "saved");
    }
  }
  if ((s.kind == SceneKind::Zoom || s.kind == SceneKind::Room) && !s.room.empty()) backFrame = s.room;
  // Resumed straight into such a view, there is no earlier view to have set it.
  if (s.kind == SceneKind::Zoom && s.room.empty() && backFrame.empty()) backFrame = s.homeRoom;
  for (int n : s.hides)
    if (DisplayObject* pt = at((s.hidesIn.empty() ? "" : s.hidesIn + ".") + "pt" + std::to_string(n)))
      if (Data::flag(tables_.items[static_cast<std::size_t>(n)].takenFlag)) pt->visible = false;
  for (int n : s.pickups) wirePickup(n);
  if (!s.clue.empty() && (s.clueIf.empty() || Data::flag(s.clueIf))) {
    if (s.clueStored)
      storeFlag(s.clue);
    else
      Data::set(s.clue, true);
  }
  if (s.script) s.script(*this);
}

void GameMc::wirePickup(int item) {
  DisplayObject* pt = at("pt" + std::to_string(item));
  if (!pt || item <= 0 || item >= static_cast<int>(tables_.items.size())) return;
  const std::string& flag = tables_.items[static_cast<std::size_t>(item)].takenFlag;
  if (Data::flag(flag)) {
    pt->visible = false;
    return;
  }
  pt->buttonMode = true;
  std::weak_ptr<DisplayObject> weak = pt->weak_from_this();
  pt->on(Ev::Click, "takeFun" + std::to_string(item), [this, weak, item, flag](Event&) {
    auto p = weak.lock();
    if (!p || !takePickup(item, flag)) return;
    p->visible = false;
    p->off(Ev::Click, "takeFun" + std::to_string(item));
  });
}

bool GameMc::navOpen(const std::string& child) const {
  auto gate = tables_.navGates.find(child);
  return gate == tables_.navGates.end() || Data::flag(gate->second);
}

bool GameMc::isNavName(const std::string& child) const {
  if (child == "downbtn" || child == "closeBtn" || child == "closeBtn1" || child == "main") return true;
  for (auto& r : tables_.rooms)
    if (child == r) return true;
  return child.find("zoom") != std::string::npos;
}

void GameMc::zoomFun(const std::string& view) {
  if (view == "downbtn") {
    goScene(backFrame);
    playsound("arrowsnd");
    return;
  }
  if (view == "closeBtn") {
    if (!inCloseup()) return;  // no close-up open: nothing to close
    containermc* h = nullptr;
    for (std::size_t i = 1; i < holders_.size(); ++i)
      if (holders_[i] && holders_[i]->name == lastobj) h = holders_[i];
    if (h) h->visible = true;
    playsound("arrowsnd");
    // Judged by the item the holder showed now: a removal closes the gap and
    // may move another item into this holder before the next rule is read.
    std::string shown = h ? h->strName : "";
    if (h)
      for (auto& rule : tables_.closeRemovals)
        if (shown == rule.item && Data::flag(rule.flag) && Data::all(rule.also)) {
          visiblefalse(rule.remove);
          for (int more : rule.more) visiblefalse(more);
        }
    goScene(lastFrame);
    return;
  }
  if (view == "closeBtn1") {
    playsound("arrowsnd");
    goScene(prevsFrame);
    return;
  }
  if (!navOpen(view)) return;  // a gated button: no scene change, no sound
  bool room = view == "main";
  for (auto& r : tables_.rooms) room = room || view == r;
  if (room) {
    playsound("arrowsnd");
    goScene(view);
    return;
  }
  if (view.find("zoom") != std::string::npos) {
    goScene(view);
    playsound("arrowsnd");
  }
}

}  // namespace engine
