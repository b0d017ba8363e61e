/*
 * Answers questions about the scenes, the links between them, the flags and the held items, and
 * lets a caller start play or raise a flag. Scene answers are worked out from tables_ and the
 * game's timeline on each call. waysIn() turns the links of navigation() round, and navigation()
 * uses sceneOfFrame() for a close-up, whose way out depends on the current Var::cframe. Scene
 * numbers count from 1, while tables_.scenes is indexed from 0.
 */
#include <functional>

#include "flagtable/builders.h"
#include "flagtable/game.h"
#include "flagtable/var.h"

namespace flagtable {

std::string FlagTableGame::sceneLabel() const { return currentLabel(); }

std::vector<platform::NavLink> FlagTableGame::navigation(const std::string& label) const {
  std::vector<platform::NavLink> out;
  if (label == "start") return {{"playbtn", "inst"}};
  if (label == "inst") return {{"nextbtn", "p1"}};
  if (label == "gover") return {{"playAgain", "start"}};
  int k = sceneIndex(label);
  // 0 means no such scene; leaving here keeps k - 1 below from wrapping round as an unsigned
  // index.
  if (k == 0) return out;
  const Scene& s = tables_.scenes[static_cast<std::size_t>(k - 1)];
  switch (s.form) {
    case Form::Room:
      for (auto& h : s.hotspots) out.push_back({"mv" + std::to_string(h.n), h.target});
      // The arrows run along the room chain only; the room scripts hide the rest.
      if (k != 1 && k <= 4) out.push_back({"left_btn", sceneName(k - 1)});
      // With three rooms, p1 links right to p2, p2 links both ways, and p3 links only left to p2.
      if (k != tables_.rooms && k < 4) out.push_back({"right_btn", sceneName(k + 1)});
      break;
    case Form::Zoom:
      if (auto it = tables_.back.find(label); it != tables_.back.end())
        out.push_back({"back_btn", it->second});
      break;
    case Form::CloseUp:
      // Frames before the first scene have labels too, such as "init", so the frame test keeps a
      // close-up from naming one of them as its way back.
      if (std::string from = sceneOfFrame(Var::cframe); !from.empty() && Var::cframe >= kFirstSceneFrame)
        out.push_back({"closebtn", from});
      break;
  }
  return out;
}

// The buttons are the table's, none gated; a close-up's close button returns
// wherever it was opened and leads into no scene of its own.
std::map<std::string, std::vector<platform::WayIn>> FlagTableGame::waysIn() const {
  std::map<std::string, std::vector<platform::WayIn>> out;
  // Every scene gets its entry first, so one that nothing leads to still appears with an empty
  // list, and the find() calls below drop links to labels outside the table.
  for (auto& s : tables_.scenes) out[s.label];
  for (auto& s : tables_.scenes) {
    if (s.form == Form::CloseUp) continue;
    for (auto& link : navigation(s.label))
      if (auto it = out.find(link.scene); it != out.end()) it->second.push_back({s.label, link.path});
  }
  for (auto& [item, label] : tables_.inspect)
    if (auto it = out.find(label); it != out.end()) it->second.push_back({"", "item:" + item});
  return out;
}

// Takes the last label at or before the frame: with "init" on 13 and "p1" on 17, frame 15 gives
// "init" and 17 gives "p1". A frame before the first label gives "".
std::string FlagTableGame::sceneOfFrame(int frame) const {
  auto& labels = timeline().labels;
  auto it = labels.upper_bound(frame);
  if (it == labels.begin()) return "";
  return std::prev(it)->second;
}

// Returns the first scene in table order that places the wanted name or symbol, directly or nested
// inside a clip, or "" if none does.
std::string FlagTableGame::sceneHolding(const std::string& wanted) const {
  const platform::Library* lib = library();
  std::function<bool(const std::string&, int)> holds = [&](const std::string& from, int depth) {
    // The depth limit ends the search even if symbols place one another in a circle.
    if (!lib || depth > 6) return false;
    const platform::Symbol* s = lib->find(from);
    if (!s) return false;
    for (auto& p : s->timeline.placements)
      if (p.name == wanted || p.symbol == wanted || holds(p.symbol, depth + 1)) return true;
    return false;
  };
  for (std::size_t k = 1; k <= tables_.scenes.size(); ++k) {
    int f = sceneFrame(static_cast<int>(k));
    for (auto& p : timeline().placements) {
      if (p.from != f || p.to != f) continue;  // a scene's own clips, not the play screen's
      if (p.name == wanted || p.symbol == wanted || holds(p.symbol, 0)) return tables_.scenes[k - 1].label;
    }
  }
  return "";
}

std::optional<std::string> FlagTableGame::flag(const std::string& flagName) const {
  return Var::json(flagName);
}

// The screens that navigation() walks, then the table's scenes.
std::vector<std::string> FlagTableGame::sceneLabels() const {
  std::vector<std::string> out{"start", "inst", "gover"};
  for (auto& s : tables_.scenes) out.push_back(s.label);
  return out;
}

std::vector<std::string> FlagTableGame::flagNames() const { return Var::names(); }

std::vector<platform::DisplayObject*> FlagTableGame::heldItems() const {
  std::vector<platform::DisplayObject*> out;
  // Held items start at index 1, oldest first; the pointers returned are borrowed from invArr.
  for (std::size_t i = 1; i < invArr.size(); ++i)
    if (invArr[i]) out.push_back(invArr[i].get());
  return out;
}

// Each item's card is the look of its own symbol, the id + "Item".
std::vector<std::pair<std::string, platform::Look>> FlagTableGame::itemCards() const {
  std::vector<std::pair<std::string, platform::Look>> out;
  const platform::Library* lib = library();
  for (auto& [id, caption] : tables_.itemNames)
    if (const platform::Symbol* s = lib ? lib->find(itemSymbol(id)) : nullptr) out.emplace_back(id, s->look);
  return out;
}

platform::DisplayObject* FlagTableGame::itemHolder(const std::string& id) const {
  for (std::size_t i = 1; i < invArr.size(); ++i)
    if (invArr[i] && invArr[i]->name == id) return invArr[i].get();
  return nullptr;
}

platform::SceneForm FlagTableGame::sceneForm(const std::string& label) const {
  const Scene* s = scene(label);
  if (!s) return platform::SceneForm::None;
  switch (s->form) {
    case Form::Room:
      return platform::SceneForm::Room;
    case Form::Zoom:
      return platform::SceneForm::Zoom;
    case Form::CloseUp:
      return platform::SceneForm::CloseUp;
  }
  return platform::SceneForm::None;
}

// Play, then the instructions' Next: the set-up frame sends the game to "p1".
void FlagTableGame::beginPlay() {
  goto_play();
  goto_nexts();
}

// Can only raise a flag; a name that Var does not have is refused, not set.
bool FlagTableGame::setFlag(const std::string& flagName) {
  if (!Var::has(flagName)) return false;
  Var::set(flagName, true);
  return true;
}

}  // namespace flagtable
