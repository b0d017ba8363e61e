/*
 * Fills the parts of a level's tables, from items and opening scenes to rules and removals, and
 * looks scenes up in them again. The makers return rows by value or append to the tables they are
 * given. The scene lookups return pointers into the scenes vector, which hold only until that
 * vector is changed.
 */
#include "engine/tables.h"

#include <stdexcept>

#include "engine/scene_labels.h"
#include "platform/symbols.h"

namespace engine {

std::vector<Item> itemTable(const std::vector<ItemRow>& rows) {
  // Ids start at 1, so the table has one entry more than there are rows and entry 0 stays blank.
  std::vector<Item> out(rows.size() + 1);
  std::vector<bool> given(rows.size() + 1);
  for (auto& r : rows) {
    // With as many ids as rows, refusing strays and repeats means each id from 1 up is filled: ids
    // 1, 2, 2 throw at the third row. The range tests come first so that given is not read outside
    // its bounds.
    if (r.id < 1 || r.id > static_cast<int>(rows.size()) || given[r.id])
      throw std::logic_error("item table: id " + std::to_string(r.id) + " (" + r.name +
                             ") is out of range or given twice");
    given[r.id] = true;
    platform::Look l =
        platform::pictured(platform::item(r.name, r.colour, r.variant, 80, {.centred = false}), r.picture);
    out[r.id] = {r.name, r.flag, r.closeup, platform::marked(l, r.mark)};
  }
  return out;
}

std::vector<std::string> howToPlay(const std::string& goal, const std::string& inspect) {
  return {goal, "Tap the marked places to look closer; the arrow at the bottom goes back.",
          "Tap things to pick them up. Drag an item from the column on the right onto",
          "what it fits; " + inspect, "Dials turn when tapped. Clues show the codes."};
}

Form leanForm() {
  return {.titleRestores = false,
          .titleFlyIn = false,
          .playStoresLangvar = false,
          .effectsButton = false,
          .playAgainAtRoot = true};
}

Form freshStartForm() {
  // Built on the lean form, so a change there carries over to fresh-start levels unless it is set
  // again below.
  Form f = leanForm();
  f.playStoresLangvar = true;
  f.freshStart = true;
  f.playAgainAtRoot = true;
  f.newGameAtRoot = true;
  return f;
}

LevelTables freshStartTables(const std::string& name, int totalFrames, int rooms) {
  LevelTables l;
  l.name = name;
  l.totalFrames = totalFrames;
  l.rooms = mainRooms(rooms);
  l.rulesNeedVisible = false;
  l.form = freshStartForm();
  return l;
}

void addUsedUp(LevelTables& l, const std::vector<UsedUp>& used) {
  for (auto& u : used) {
    // Two rows for each item: one for closing its close-up, found by name, and one for resuming
    // play, which needs only the flag.
    l.closeRemovals.push_back({itemName(u.item), u.flag, u.item, u.also});
    l.resumeRemovals.push_back({u.flag, u.item, u.also});
  }
}

void addUsedUpTogether(LevelTables& l, const std::vector<int>& items, const std::string& flag,
                       const std::vector<std::string>& also) {
  // front() and begin() + 1 below need at least one item.
  if (items.empty()) return;
  const std::vector<int> rest(items.begin() + 1, items.end());
  // Any of the items may be the one on show, so each gets a row that removes them all: for 4, 5, 6
  // the rows of i4, i5 and i6 each remove 4, with 5 and 6 as more.
  for (int shown : items)
    l.closeRemovals.push_back(
        {.item = itemName(shown), .flag = flag, .remove = items.front(), .also = also, .more = rest});
  // On resuming nothing is on show, so one plain row for each item is enough.
  for (int item : items) l.resumeRemovals.push_back({flag, item, also});
}

std::vector<std::string> mainRooms(int count) {
  std::vector<std::string> rooms;
  for (int n = 1; n <= count; ++n) rooms.push_back(roomLabel(n));
  return rooms;
}

Title titleRow(double y) {
  Title t;
  t.delayMs = 500;
  t.play = {290, y};
  t.cont = {510, y};
  t.more = {705.05, y};
  return t;
}

std::vector<Scene> openingScenes(const std::string& title, int instFrame, int gameFrame) {
  return {makeScene(1, "start", SceneKind::Title, title),
          makeScene(instFrame, "inst", SceneKind::Instructions, "How to play"),
          makeScene(gameFrame, "game", SceneKind::SetUp, "Getting ready...")};
}

Scene makeScene(int frame, const std::string& label, SceneKind kind, const std::string& caption,
                std::vector<Child> children) {
  Scene s;
  s.frame = frame;
  s.label = label;
  s.kind = kind;
  s.caption = caption;
  s.children = std::move(children);
  return s;
}

// The first scene with the label wins, and an unknown label gives null.
const Scene* LevelTables::scene(const std::string& label) const {
  for (auto& s : scenes)
    if (s.label == label) return &s;
  return nullptr;
}

platform::Setting LevelTables::settingOf(const Scene& s) const {
  // The nearest setting wins: the scene's own label, then its room, then its home room, and last
  // the level's setting.
  for (auto* room : {&s.label, &s.room, &s.homeRoom})
    if (auto own = roomSettings.find(*room); own != roomSettings.end()) return own->second;
  return setting;
}

const Scene* LevelTables::sceneAt(int frame) const {
  for (auto& s : scenes)
    if (s.frame == frame) return &s;
  return nullptr;
}

// An unknown label gives 0, so callers can tell it from a real frame, which counts from 1.
int LevelTables::frameOf(const std::string& label) const {
  const Scene* s = scene(label);
  return s ? s->frame : 0;
}

std::string itemName(int id) { return "i" + std::to_string(id); }

std::vector<std::string> itemNames(const std::vector<int>& ids) {
  std::vector<std::string> names;
  for (int id : ids) names.push_back(itemName(id));
  return names;
}

UseRule useRule(int item, const std::string& scene, const std::string& target, const std::string& hit,
                const std::string& flag) {
  return useRule(std::vector<int>{item}, scene, target, hit, flag);
}

UseRule useRule(const std::vector<int>& items, const std::string& scene, const std::string& target,
                const std::string& hit, const std::string& flag) {
  UseRule r;
  r.items = itemNames(items);
  r.scene = scene;
  r.guard = r.used = flag;
  r.target = target;
  r.hit = hit;
  return r;
}

UseRule stageRule(std::vector<std::string> items, const std::string& scene, const std::string& target,
                  const std::string& hit, const std::string& flag, const std::string& at) {
  UseRule r;
  r.items = std::move(items);
  r.scene = scene;
  r.target = target;
  r.hit = hit;
  r.guard = r.used = flag;
  // A label takes the place of the frame number, so onFrame is cleared; with an empty label
  // onFrame keeps its default.
  if (!at.empty()) {
    r.onFrame = 0;
    r.onLabel = at;
  }
  r.playFrom = 0;
  return r;
}

// Sets neither guard nor used: each part has its own flag of family, and complete marks the full
// set. A Set pairs items and parts by index, so both lists must be in the same order.
UseRule setRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                const std::string& target, const std::string& hit, std::vector<std::string> parts,
                const std::string& family, const std::string& complete, AfterSet after) {
  UseRule r;
  r.items = std::move(items);
  r.scene = scene;
  r.target = target;
  r.hit = hit;
  r.effect = effect;
  r.slots = std::move(parts);
  r.counterFlags = family;
  r.complete = complete;
  r.after = after;
  return r;
}

}  // namespace engine
