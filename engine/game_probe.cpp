// What the driver asks of a running level: the navigation map (from the
// scene table and the props' timelines), flags and the holders of items.
#include <functional>

#include "engine/game_mc.h"
#include "engine/props/registry.h"

namespace engine {

using namespace platform;

std::string GameMc::navTarget(const std::string& child, const Scene& s) const {
  bool current = currentLabel() == s.label;
  if (child == "downbtn") {
    if (!s.room.empty()) return s.room;
    return current && !backFrame.empty() ? backFrame : s.homeRoom;
  }
  if (child == "closeBtn") return current ? lastFrame : "";
  if (child == "closeBtn1") return current ? prevsFrame : "";
  if (timeline().frameOf(child) == 0) return "";
  return child;
}

std::vector<NavLink> GameMc::navigation(const std::string& scene) const {
  const Scene* s = tables_.scene(scene);
  return s ? buttons(*s, false) : std::vector<NavLink>{};
}

// The scene's navigation buttons as it shows them now or, with `anyState`,
// every one that it may show: gated ones, and those a prop shows only before
// or after it is done. A button whose symbol the library lacks never stands.
std::vector<NavLink> GameMc::buttons(const Scene& s, bool anyState) const {
  std::vector<NavLink> out;
  const Library* lib = library();
  bool current = !anyState && currentLabel() == s.label;
  auto shown = [&](const std::string& path) {
    if (!current) return true;
    DisplayObject* d = at(path);
    return d && d->shownOnStage();
  };
  auto add = [&](const std::string& path, const std::string& child) {
    // Where a close-up's button returns depends on where it was opened.
    bool back = child == "closeBtn" || child == "closeBtn1";
    std::string to = anyState && back ? "" : navTarget(child, s);
    if (!to.empty() && to != s.label && (anyState || navOpen(child)) && shown(path))
      out.push_back({path, to});
  };
  for (auto& c : s.children) {
    const Symbol* sym = lib ? lib->find(c.symbol) : nullptr;
    if (!sym) continue;
    if (isNavName(c.name)) add(c.name, c.name);
    // Scene buttons inside a prop count by the frames they stand on: those
    // on frame 1 while the prop is not done, those on later frames once it is
    // (an open door); a button hidden with a pickup goes once that is taken.
    std::string done = doneFlag(*lib, c.symbol);
    for (auto& p : sym->timeline.placements) {
      if (!isNavName(p.name) || !lib->find(p.symbol)) continue;
      if (!current && !anyState) {
        std::string gone = goneWith(*lib, c.symbol, p.name);
        if (!gone.empty() && Data::flag(gone)) continue;
        if (!done.empty() && (Data::flag(done) ? p.to <= 1 : p.from > 1)) continue;
      }
      add(c.name + "." + p.name, p.name);
    }
  }
  for (auto& n : {std::string("downbtn"), std::string("closeBtn")})
    if ((n == "downbtn" && (s.kind == SceneKind::Zoom || (s.kind == SceneKind::Room && !s.room.empty()))) ||
        (n == "closeBtn" && s.kind == SceneKind::Closeup))
      add(n, n);
  return out;
}

std::map<std::string, std::vector<WayIn>> GameMc::waysIn() const {
  std::map<std::string, std::vector<WayIn>> out;
  for (auto& s : tables_.scenes)
    if (s.kind == SceneKind::Room || s.kind == SceneKind::Zoom || s.kind == SceneKind::Closeup) out[s.label];
  for (auto& s : tables_.scenes)
    for (auto& link : buttons(s, true))
      if (auto it = out.find(link.scene); it != out.end()) it->second.push_back({s.label, link.path});
  for (std::size_t i = 1; i < tables_.items.size(); ++i)
    if (auto it = out.find(tables_.items[i].closeup); it != out.end())
      it->second.push_back({"", "item:i" + std::to_string(i)});
  return out;
}

std::string GameMc::sceneOfFrame(int frame) const {
  std::string label;
  for (auto& [f, l] : timeline().labels)
    if (f <= frame) label = l;
  return label;
}

std::string GameMc::sceneHolding(const std::string& wanted) const {
  const Library* lib = library();
  std::function<bool(const std::string&, int)> holds = [&](const std::string& inner, int depth) {
    const Symbol* sym = lib ? lib->find(inner) : nullptr;
    if (!sym || depth > 3) return false;
    for (auto& p : sym->timeline.placements)
      if (p.name == wanted || p.symbol == wanted || holds(p.symbol, depth + 1)) return true;
    return false;
  };
  for (auto& s : tables_.scenes)
    for (auto& c : s.children)
      if (c.name == wanted || c.symbol == wanted || holds(c.symbol, 1)) return s.label;
  return "";
}

std::optional<std::string> GameMc::flag(const std::string& key) const {
  if (Data::known(key)) return Data::value(key).dump();
  if (key == "timeCount") return std::to_string(Data::timeCount);
  if (key == "langvar") return std::to_string(Data::langvar);
  if (key == "currentlabel") return Json(Data::currentlabel).dump();
  if (key == "bgsoundon") return Data::bgsoundon ? "true" : "false";
  if (key == "effctsound") return Data::effctsound ? "true" : "false";
  if (key == "volumse") return Json(Data::volumse).dump();
  if (key == "locked") return Data::locked() ? "true" : "false";
  return std::nullopt;
}

DisplayObject* GameMc::itemHolder(const std::string& item) const { return holderOf(item); }

std::vector<std::string> GameMc::sceneLabels() const {
  std::vector<std::string> out;
  for (auto& s : tables_.scenes)
    if (!s.label.empty()) out.push_back(s.label);
  return out;
}

std::vector<DisplayObject*> GameMc::heldItems() const {
  std::vector<DisplayObject*> out;
  for (std::size_t i = 1; i < holders_.size() && i < placed.size(); ++i)
    if (placed[i] && holders_[i]) out.push_back(holders_[i]);
  return out;
}

std::vector<std::string> GameMc::flagNames() const {
  std::vector<std::string> out;
  for (auto& f : Data::flags()) out.push_back(f.name);
  return out;
}

std::vector<std::string> GameMc::flagsNeverSet() const {
  std::vector<std::string> out;
  for (auto& f : Data::flags())
    if (f.neverSet) out.push_back(f.name);
  return out;
}

SceneForm GameMc::sceneForm(const std::string& label) const {
  const Scene* s = tables_.scene(label);
  if (!s) return SceneForm::None;
  switch (s->kind) {
    case SceneKind::Room:
      return SceneForm::Room;
    case SceneKind::Zoom:
      return SceneForm::Zoom;
    case SceneKind::Closeup:
      return SceneForm::CloseUp;
    default:
      return SceneForm::None;
  }
}

// Play, then past the instructions (when Play shows them) into the set-up.
void GameMc::beginPlay() {
  playfn();
  if (const Scene* s = tables_.scene(currentLabel()); s && s->kind == SceneKind::Instructions)
    goScene("game");
}

bool GameMc::setFlag(const std::string& key) {
  if (!Data::known(key) || !Data::value(key).is_boolean()) return false;
  Data::set(key, true);
  return true;
}

std::vector<std::pair<std::string, Look>> GameMc::itemCards() const {
  std::vector<std::pair<std::string, Look>> out;
  // An item without a taken flag is never handed out: it fills out the table only.
  for (std::size_t k = 1; k < tables_.items.size(); ++k)
    if (!tables_.items[k].takenFlag.empty())
      out.emplace_back("i" + std::to_string(k), itemIcon(tables_.items[k], true));
  return out;
}

}  // namespace engine
