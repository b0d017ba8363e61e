/*
 * Plays script lines against a runtime that the driver owns. runText cuts the text into steps,
 * runStep puts name and line number before an error, and runLine turns one line into pointer,
 * clock or service calls. `set` and `seed` only store values for a later `start` or `restart`,
 * which build the runtime; the other commands need one running. Paths go through resolve and
 * presses through reachablePoint, so a press that would land on something else is refused. An
 * empty string means success, and settle runs a frame after input so that the next line sees its
 * effect.
 */
#include "app/drive/driver.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/drive/start_app.h"
#include "platform/clip.h"
#include "platform/json.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace drive {

using namespace platform;

namespace {

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty string gives one empty part, so
// the result has at least one element.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  out.push_back(cur);
  return out;
}

std::string trim(const std::string& s) {
  // '\r' counts as blank because getline leaves it at the end of a line written with CRLF.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The first word and the rest of the line.
std::pair<std::string, std::string> word(const std::string& s) {
  std::string t = trim(s);
  auto sp = t.find_first_of(" \t");
  if (sp == std::string::npos) return {t, ""};
  // Blanks inside the rest survive, which matters for `type` and for JSON values.
  return {t.substr(0, sp), trim(t.substr(sp + 1))};
}

// The whole string must be the number: for "12ms" stol uses 2 of 4 characters, so the answer is
// false. Empty or overflowing text makes stol throw, which also gives false.
bool parseInt(const std::string& s, long& out) {
  try {
    std::size_t used = 0;
    out = std::stol(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// Searches breadth first, so of several matches the one nearest to `from` wins. A match shown on
// stage is returned at once; the first hidden one is kept as the answer if none is shown. `from`
// itself is not a candidate.
DisplayObject* findNamed(DisplayObject& from, const std::string& name) {
  std::deque<DisplayObject*> todo{&from};
  DisplayObject* hidden = nullptr;
  while (!todo.empty()) {
    DisplayObject* d = todo.front();
    todo.pop_front();
    if (d != &from && (d->name == name || d->symbol == name)) {
      if (d->shownOnStage()) return d;
      if (!hidden) hidden = d;
    }
    for (auto& c : d->children()) todo.push_back(c.get());
  }
  return hidden;
}

bool seenOnStage(const DisplayObject* d) {
  if (!d || !d->shownOnStage()) return false;
  Rect b = d->bounds();
  return b.intersects(Rect{0, 0, kStageWidth, kStageHeight});
}

std::string describe(const DisplayObject* d) {
  if (!d) return "nothing";
  std::string s = d->name.empty() ? "<" + d->symbol + ">" : d->name;
  // Written as a script path: from below the application's root.
  const DisplayObject* up = d->parent();
  // The two topmost levels are left out. With T > R > a > b nested in that order, b becomes "a.b",
  // while a stays "a" because its parent R has no grandparent.
  if (up && up->parent() && up->parent()->parent()) s = describe(up) + "." + s;
  return s;
}

// '#' starts a comment, except as the first character of reach's target (#N).
std::string withoutComment(const std::string& raw) {
  std::size_t from = 0;
  // In `reach #12 # hall` the search for a comment begins behind the first '#', finds the second
  // and leaves `reach #12`.
  if (auto [cmd, rest] = word(raw); cmd == "reach" && rest.rfind('#', 0) == 0) from = raw.find('#') + 1;
  return trim(raw.substr(0, raw.find('#', from)));
}

}  // namespace

std::vector<Step> scriptSteps(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string line;
  // n also counts blank and comment lines, so a failure names the line as an editor shows it.
  for (int n = 1; std::getline(in, line); ++n)
    if (std::string step = withoutComment(line); !step.empty()) steps.push_back({n, step});
  return steps;
}

std::optional<Point> reachablePoint(const DisplayObject& obj) {
  Stage* stage = obj.stage();
  if (!stage || !obj.shownOnStage()) return std::nullopt;
  Rect b = obj.bounds();
  Rect screen{0, 0, kStageWidth, kStageHeight};
  if (!b.intersects(screen)) return std::nullopt;
  // The centre first, then a grid over the bounds: partly covered objects
  // are still tappable where they show.
  std::vector<Point> tries{b.centre()};
  // Five by five points at sixths of the size, so none lies on the edge: for x 0 and width 60 they
  // are 10, 20, 30, 40 and 50.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) tries.push_back({b.x + b.w * i / 6, b.y + b.h * j / 6});
  for (Point p : tries) {
    // An object can hang over the edge of the stage; its points outside are no use for a press.
    if (!screen.contains(p.x, p.y)) continue;
    DisplayObject* hit = stage->hitTarget(p.x, p.y);
    if (hit && obj.contains(hit)) return p;
    // The input switch may make an ancestor the target of a press on obj.
    if (hit && hit->contains(&obj) && !hit->mouseChildren) return p;
  }
  return std::nullopt;
}

Driver::Driver() = default;
// The runtime goes before the folder because its end still writes what is left to the store.
Driver::~Driver() {
  stop();
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
}

void Driver::stop() { runtime_.reset(); }

// With `fresh` the old store is deleted and a new folder made; without it the folder stays, so the
// new runtime finds what the last one saved. The first start makes a folder in either case.
std::string Driver::start(bool fresh) {
  stop();
  if (fresh || dataDir_.empty()) {
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
    // A folder no one had: process ids come round again, and a folder that an
    // earlier process left under the same name would bring its store along.
    std::string pattern = (std::filesystem::temp_directory_path() / "roomescape-drive-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the name of the folder it
    // made.
    if (!::mkdtemp(pattern.data())) return "start: cannot make a store folder in " + pattern;
    dataDir_ = pattern;
  }
  RuntimeOptions opts;
  opts.headless = true;
  opts.virtualClock = true;
  opts.overrides = {{"network", "on"}, {"adverts", "off"}};
  // Later entries win: `set` can change the network and adverts defaults, but dataFolder is
  // written last, so a script can't move the store away from the folder that the driver deletes.
  for (auto& [k, v] : settings_) opts.overrides[k] = v;
  opts.overrides["dataFolder"] = dataDir_;
  runtime_ = std::make_unique<Runtime>(opts);
  // Seeds go into the store before the application is made, so that it finds them when it first
  // reads.
  for (auto& s : seeds_) {
    std::string why;
    Json value = readJson(s.json, &why);
    if (value.is_discarded()) return "seed " + s.record + " " + s.key + ": " + why + ": " + s.json;
    Record& r = runtime_->store().record(s.record);
    r.set(s.key, value);
    r.flush();
  }
  // Seeds are used once; otherwise a later `restart` would write them over what the program has
  // saved since.
  seeds_.clear();
  if (makeApp_) {
    auto root = makeApp_();
    runtime_->stage().setRoot(root);
    if (auto* clip = dynamic_cast<Clip*>(root.get())) clip->start();
  } else {
    startApp(*runtime_);
  }
  settle();
  return "";
}

// Lets the program take in what just happened: one frame.
void Driver::settle() {
  if (runtime_) runtime_->advance(kFramePeriodMs);
}

AppProbe* Driver::app() const {
  if (!runtime_) return nullptr;
  return dynamic_cast<AppProbe*>(runtime_->stage().root());
}

// Looked up afresh on each call, since the game clip can change with any frame. Null when there is
// no application or its game clip is not a level.
LevelProbe* Driver::level() const {
  AppProbe* a = app();
  return a ? dynamic_cast<LevelProbe*>(a->gameClip()) : nullptr;
}

// The first part picks the starting object: `@` is the game clip, `~name` a search through the
// whole stage, `item:name` a holder that the level gives. The parts after it are child names, so
// `@.door.key` is key in door in the game clip. A part that isn't found ends the walk with null.
DisplayObject* Driver::resolve(const std::string& path) const {
  if (!runtime_) return nullptr;
  Stage& stage = runtime_->stage();
  auto parts = split(path, '.');
  if (parts.empty() || parts[0].empty()) return nullptr;
  DisplayObject* at = nullptr;
  std::size_t i = 1;
  const std::string& first = parts[0];
  if (first == "@") {
    AppProbe* a = app();
    at = a ? a->gameClip() : nullptr;
  } else if (first[0] == '~') {
    at = findNamed(stage, first.substr(1));
  } else if (first.rfind("item:", 0) == 0) {
    LevelProbe* l = level();
    at = l ? l->itemHolder(first.substr(5)) : nullptr;
  } else {
    // From the shell's root clip; service panels live on the overlay above it.
    i = 0;
    DisplayObject* root = stage.root();
    // The root is asked first, so its child hides one of the same name on the overlay.
    if (root && root->getChildByName(first))
      at = root;
    else
      at = &stage.overlay();
  }
  for (; at && i < parts.size(); ++i) at = at->getChildByName(parts[i]);
  return at;
}

// Tells three failures apart: no object, an object not shown, and one that is covered, where the
// message names what a press at its centre would hit. `press` and `release` are separate so that a
// script can hold the pointer down over several lines.
std::string Driver::tapAt(DisplayObject* obj, const std::string& path, bool press, bool release) {
  if (!obj) return "no such object: " + path;
  auto p = reachablePoint(*obj);
  if (!p) {
    if (!seenOnStage(obj)) return "not shown: " + path;
    Point c = obj->bounds().centre();
    return "not reachable: " + path + " (a press there reaches " +
           describe(runtime_->stage().hitTarget(c.x, c.y)) + ")";
  }
  Stage& stage = runtime_->stage();
  stage.pointerMove(p->x, p->y);
  if (press) stage.pointerDown(p->x, p->y);
  if (release) stage.pointerUp(p->x, p->y);
  settle();
  return "";
}

// Taps its way through the level to a scene, given as `#N` for the scene of a frame, `~name` for
// the scene holding that object, or else its label.
std::string Driver::reach(const std::string& target) {
  LevelProbe* l = level();
  if (!l) return "reach: no level running";
  std::string goal = target;
  if (!target.empty() && target[0] == '#') {
    long n = 0;
    if (!parseInt(target.substr(1), n)) return "reach: bad frame " + target;
    goal = l->sceneOfFrame(static_cast<int>(n));
  } else if (!target.empty() && target[0] == '~') {
    goal = l->sceneHolding(target.substr(1));
  }
  if (goal.empty()) return "reach: no scene for " + target;
  std::string from = l->sceneLabel();
  // Shortest route over the navigation map.
  std::map<std::string, std::pair<std::string, NavLink>> came;
  std::deque<std::string> todo{from};
  // The start counts as visited. If it is also the goal, the search ends before it begins, the
  // route is empty and nothing is tapped.
  came[from] = {"", {}};
  // Breadth first, and each scene keeps the link that first reached it, so the route has the
  // fewest taps.
  while (!todo.empty() && !came.count(goal)) {
    std::string s = todo.front();
    todo.pop_front();
    for (auto& link : l->navigation(s))
      if (!came.count(link.scene)) {
        came[link.scene] = {s, link};
        todo.push_back(link.scene);
      }
  }
  if (!came.count(goal)) return "reach: no route from " + from + " to " + goal;
  std::vector<NavLink> route;
  // Follows the links back from the goal: for A to B to C it takes the link to C, then puts the
  // link to B before it.
  for (std::string s = goal; s != from; s = came[s].first) route.insert(route.begin(), came[s].second);
  for (auto& step : route) {
    std::string err = tapAt(resolve("@." + step.path), "@." + step.path, true, true);
    if (!err.empty()) return "reach " + goal + ": " + err;
    // A change of scene may take time, so up to 5 * kFrameRate frames pass before the step counts
    // as failed. level() is asked again each time because the tap can end the level.
    for (int i = 0; i < 5 * kFrameRate && level() && level()->sceneLabel() != step.scene; ++i) settle();
    if (!level()) return "reach " + goal + ": the level went away";
    if (level()->sceneLabel() != step.scene)
      return "reach " + goal + ": " + step.path + " did not lead to " + step.scene + " (at " +
             level()->sceneLabel() + ")";
  }
  return "";
}

std::string Driver::runLine(const std::string& raw) {
  std::string line = withoutComment(raw);
  if (line.empty()) return "";
  auto [cmd, rest] = word(line);

  if (cmd == "start") return start(true);
  if (cmd == "restart") return start(false);
  if (cmd == "set") {
    auto [k, v] = word(rest);
    if (k.empty()) return "set: no key";
    settings_[k] = v;
    return "";
  }
  if (cmd == "seed") {
    auto [rec, more] = word(rest);
    auto [key, json] = word(more);
    if (json.empty()) return "seed: RECORD KEY JSON";
    seeds_.push_back({rec, key, json});
    return "";
  }
  // `set` and `seed` stand above this check because they prepare a start; everything below uses
  // the runtime.
  if (!runtime_) return cmd + ": the program is not started";
  Stage& stage = runtime_->stage();

  if (cmd == "tap") return tapAt(resolve(rest), rest, true, true);
  if (cmd == "press") return tapAt(resolve(rest), rest, true, false);
  // Goes to the centre without asking whether the object can be hit there, so a held pointer can
  // be let go over something covered.
  if (cmd == "release") {
    DisplayObject* obj = resolve(rest);
    if (!obj) return "no such object: " + rest;
    Point c = obj->bounds().centre();
    stage.pointerMove(c.x, c.y);
    stage.pointerUp(c.x, c.y);
    settle();
    return "";
  }
  if (cmd == "hover") {
    DisplayObject* obj = resolve(rest);
    if (!obj) return "no such object: " + rest;
    Point c = obj->bounds().centre();
    stage.pointerMove(c.x, c.y);
    settle();
    return "";
  }
  if (cmd == "drag") {
    auto [a, b] = word(rest);
    DisplayObject* from = resolve(a);
    if (!from) return "no such object: " + a;
    auto p = reachablePoint(*from);
    if (!p) return "not reachable: " + a;
    DisplayObject* to = resolve(b);
    if (!to) return "no such object: " + b;
    // Taken before the press: if the target moves during the drag, the release still goes to where
    // it was. Only the dragged object has to be reachable.
    Point end = to->bounds().centre();
    stage.pointerMove(p->x, p->y);
    stage.pointerDown(p->x, p->y);
    settle();
    const int steps = 6;
    // A frame after each move lets the program follow the pointer: from x 100 to 160 it sees 110,
    // 120 and so on up to 160.
    for (int i = 1; i <= steps; ++i) {
      stage.pointerMove(p->x + (end.x - p->x) * i / steps, p->y + (end.y - p->y) * i / steps);
      settle();
    }
    stage.pointerUp(end.x, end.y);
    settle();
    return "";
  }
  if (cmd == "wait") {
    long ms = 0;
    if (!parseInt(rest, ms) || ms < 0) return "wait: bad time " + rest;
    runtime_->advance(static_cast<double>(ms));
    return "";
  }
  if (cmd == "until") {
    // until frame PATH N MS
    std::istringstream in(rest);
    std::string what, path;
    long n = 0, ms = 0;
    in >> what >> path >> n >> ms;
    if (what != "frame" || !in) return "until: until frame PATH N MS";
    // Tests before it waits, so a clip already on frame N passes without a frame running. The path
    // is resolved each time, as the clip may appear only later.
    for (double waited = 0;; waited += kFramePeriodMs) {
      auto* clip = dynamic_cast<Clip*>(resolve(path));
      if (clip && clip->currentFrame() == n) return "";
      if (waited > static_cast<double>(ms))
        return "until frame " + path + " " + std::to_string(n) + ": at " +
               (clip ? std::to_string(clip->currentFrame()) : std::string("no clip")) + " after " +
               std::to_string(ms) + " ms";
      settle();
    }
  }
  if (cmd == "reach") return reach(rest);
  if (cmd == "key") {
    if (rest != "back") return "key: only back";
    runtime_->services().raise(AppEvent::Back);
    settle();
    return "";
  }
  if (cmd == "type") {
    auto [path, text] = word(rest);
    auto* field = dynamic_cast<TextField*>(resolve(path));
    if (!field) return "type: no text field " + path;
    std::string err = tapAt(field, path, true, true);
    if (!err.empty()) return "type: " + err;
    // Focus is set outright, so it does not depend on what the tap did.
    stage.setFocus(field);
    field->type(text);
    settle();
    return "";
  }
  if (cmd == "shot") return shot(stage, rest);
  if (cmd == "expect") return expect(rest);
  return "unknown line: " + line;
}

std::string Driver::runStep(const Step& step, const std::string& name) {
  std::string err;
  // An exception becomes the failure of this one step, and runText goes on with the next.
  try {
    err = runLine(step.text);
  } catch (const std::exception& e) {
    err = std::string("exception: ") + e.what();
  }
  return err.empty() ? "" : name + ":" + std::to_string(step.line) + ": " + err;
}

std::vector<std::string> Driver::runText(const std::string& text, const std::string& name) {
  std::vector<std::string> failures;
  for (const Step& step : scriptSteps(text))
    if (std::string err = runStep(step, name); !err.empty()) failures.push_back(err);
  // Leaves nothing for the next script on the same driver: runtime first, then its folder, then
  // settings and unused seeds.
  stop();
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
  dataDir_.clear();
  settings_.clear();
  seeds_.clear();
  return failures;
}

std::vector<std::string> Driver::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {path + ": cannot read"};
  std::stringstream text;
  text << in.rdbuf();
  return runText(text.str(), path);
}

}  // namespace drive
