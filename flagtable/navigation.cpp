/*
 * Moves the player between scenes, which are looked up in the tables by frame label. sceneScript
 * sets up a scene's buttons and hotspots and sets its flags; the arrows, back button and hotspots
 * then jump to other labels. A close-up opened by inspect_fun is left through close_fun3, which
 * settles the inspected item and returns to the frame kept in Var::cframe.
 */
#include <algorithm>

#include "flagtable/game.h"
#include "flagtable/var.h"

namespace flagtable {

using platform::Ev;

const Scene* FlagTableGame::scene(const std::string& label) const {
  for (auto& s : tables_.scenes)
    if (s.label == label) return &s;
  return nullptr;
}

// Counts from 1, as sceneScript does; 0 means no such label.
int FlagTableGame::sceneIndex(const std::string& label) const {
  for (std::size_t i = 0; i < tables_.scenes.size(); ++i)
    if (tables_.scenes[i].label == label) return static_cast<int>(i) + 1;
  return 0;
}

bool FlagTableGame::isCloseUp(const std::string& label) const {
  const Scene* s = scene(label);
  return s && s->form == Form::CloseUp;
}

void FlagTableGame::sceneScript(int k) {
  if (k < 1 || k > static_cast<int>(tables_.scenes.size())) return;
  const Scene& s = tables_.scenes[static_cast<std::size_t>(k - 1)];
  switch (s.form) {
    case Form::Room:
      show("back_btn", false);
      show("left_btn", k != 1);
      // Relies on the rooms standing first in the scene table: with 3 rooms, scene 3 has no right
      // arrow.
      show("right_btn", k != tables_.rooms);
      for (auto& h : s.hotspots) {
        int n = h.n;
        wire("mv" + std::to_string(n), Ev::Click, "mvfun", [this, n] { hotspot_fun(n); });
      }
      break;
    case Form::Zoom:
      show("back_btn", true);
      show("left_btn", false);
      show("right_btn", false);
      break;
    case Form::CloseUp:
      show("back_btn", false);
      show("left_btn", false);
      show("right_btn", false);
      show("closebtn", true);
      wire("closebtn", Ev::Click, "close_fun3", [this] { close_fun3(); });
      break;
  }
  // Set on every run of the script, whatever the scene's form.
  for (auto& f : s.sets) Var::set(f, true);
}

// The arrows step along "p1" - "p2" - "p3" - "p4"; the room scripts hide the
// arrow that would leave a level's own chain.
void FlagTableGame::goto_right_fun() {
  static const std::pair<const char*, const char*> steps[] = {{"p1", "p2"}, {"p2", "p3"}, {"p3", "p4"}};
  std::string here = currentLabel();
  // From p4, or a label outside the chain, nothing matches and the clip stays where it is.
  for (auto [from, to] : steps)
    if (here == from) return gotoAndStop(to);
}

void FlagTableGame::goto_left_fun() {
  static const std::pair<const char*, const char*> steps[] = {{"p2", "p1"}, {"p3", "p2"}, {"p4", "p3"}};
  std::string here = currentLabel();
  for (auto [from, to] : steps)
    if (here == from) return gotoAndStop(to);
}

void FlagTableGame::goto_back_fun() {
  auto it = tables_.back.find(currentLabel());
  if (it != tables_.back.end()) gotoAndStop(it->second);
}

void FlagTableGame::hotspot_fun(int n) {
  const Scene* s = scene(currentLabel());
  if (!s) return;
  for (auto& h : s->hotspots) {
    if (h.n != n) continue;
    // Unwired before the jump, while the hotspot's own scene is still shown.
    unwire("mv" + std::to_string(n), Ev::Click, "mvfun");
    gotoAndStop(h.target);
    return;
  }
}

void FlagTableGame::close_row(const std::string& label) {
  auto row = std::find_if(tables_.closeRows.begin(), tables_.closeRows.end(),
                          [&](const CloseRow& r) { return r.label == label; });
  // A set flag means the item is used up, so it leaves the inventory; otherwise the item that
  // inspect_fun hid is shown again.
  if (row != tables_.closeRows.end() && !row->flag.empty() && Var::get(row->flag))
    remove_inv_item(row->item);
  else if (zomMc)
    zomMc->visible = true;
}

void FlagTableGame::close_fun3() {
  playSound("button");
  // Must run before the jump, while the label is still the close-up's, and before zomMc is
  // cleared.
  close_row(currentLabel());
  zomMc = nullptr;
  show("closebtn", false);
  // A close-up is only ever opened from a scene; without one to go back to, the first room.
  if (Var::cframe >= kFirstSceneFrame && Var::cframe < kGoverFrame)
    gotoAndStop(Var::cframe);
  else
    gotoAndStop("p1");
}

}  // namespace flagtable
