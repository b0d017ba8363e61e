#include "app/pictures/tour.h"

#include <cairo.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <set>

#include "app/drive/driver.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace tour {

using namespace platform;

namespace {

// Steps of the virtual clock while the tour waits for the level.
constexpr double kStepMs = 50;
// Long enough for a load, the title's Play and the set-up frame's move into
// the first room, short of any timed puzzle of play.
constexpr double kArriveMs = 5000;
// What a scene does in its first moments after its arrival (a prop's first
// frames, a jump the scene's script makes) has happened by then.
constexpr double kSettleMs = 500;

// A data folder of the tour's own, gone with it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roomescape-tour-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) path_ = buf.data();
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool takesPresses(const DisplayObject& d) {
  return d.buttonMode || d.listensFor(Ev::MouseDown) || d.listensFor(Ev::MouseUp) || d.listensFor(Ev::Click);
}

// The innermost objects from `d` down that take presses and that a tap
// reaches, with their paths; true when it found any.
bool collect(const DisplayObject& d, const std::string& path, std::vector<const DisplayObject*>& out,
             std::vector<std::string>& paths) {
  if (!d.visible || d.alpha <= 0 || !d.mouseEnabled) return false;
  bool inner = false;
  if (d.mouseChildren)
    for (auto& c : d.children()) {
      std::string p = path.empty() ? c->name : path + "." + c->name;
      inner = collect(*c, p, out, paths) || inner;
    }
  if (inner) return true;
  if (!takesPresses(d) || !drive::reachablePoint(d)) return false;
  out.push_back(&d);
  paths.push_back(path);
  return true;
}

// The first and last frames of the game clip's scenes of play.
std::pair<int, int> playFrames(const Clip& game, const LevelProbe& probe) {
  int first = INT_MAX, last = 0;
  for (auto& label : probe.sceneLabels()) {
    if (probe.sceneForm(label) == SceneForm::None) continue;
    int f = game.timeline().frameOf(label);
    if (f == 0) continue;
    first = std::min(first, f);
    last = std::max(last, f);
  }
  return {first, last};
}

bool onEveryScene(const Clip& game, const std::string& name, std::pair<int, int> frames) {
  for (auto& p : game.timeline().placements)
    if (p.name == name && p.from <= frames.first && p.to >= frames.second) return true;
  return false;
}

// The level loaded afresh into `host`, its game clip and probe; "" or why not.
std::string load(Runtime& runtime, DisplayObject& host, int level, Clip*& game, LevelProbe*& probe) {
  DisplayObject* root = nullptr;
  std::string failed;
  runtime.loader().load(
      level, host, [&](DisplayPtr r) { root = r.get(); },
      [&](const std::string& why) { failed = why.empty() ? "cannot load" : why; });
  for (double t = 0; !root && failed.empty() && t < kArriveMs; t += kStepMs) runtime.advance(kStepMs);
  if (!root) return failed.empty() ? "level " + std::to_string(level) + " did not load" : failed;
  game = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
  probe = dynamic_cast<LevelProbe*>(game);
  if (probe) return "";
  runtime.loader().unload();
  return "level " + std::to_string(level) + " has no game clip";
}

// One scene in a game of its own: the level loaded, played from its title,
// flags set for the second pass, the scene entered and settled, then shown
// to the visitor and the level unloaded.
std::string tourScene(Runtime& runtime, DisplayObject& host, int level, const std::string& label, Pass pass,
                      const Visitor& visit) {
  Clip* game = nullptr;
  LevelProbe* probe = nullptr;
  if (std::string failed = load(runtime, host, level, game, probe); !failed.empty()) return failed;
  {
    ScopedOwner owner(level);
    probe->beginPlay();
    if (pass == Pass::AllFlags) {
      auto never = probe->flagsNeverSet();
      std::set<std::string> skip(never.begin(), never.end());
      for (auto& f : probe->flagNames())
        if (!skip.count(f)) probe->setFlag(f);
    }
  }
  for (double t = 0; probe->sceneForm(probe->sceneLabel()) == SceneForm::None && t < kArriveMs; t += kStepMs)
    runtime.advance(kStepMs);
  if (probe->sceneLabel() != label) {
    ScopedOwner owner(level);
    game->gotoAndStop(label);
  }
  runtime.advance(kSettleMs);
  visit(Visit{label, probe->sceneForm(label), pass, probe->sceneLabel(), runtime, *game, *probe});
  runtime.loader().unload();
  return "";
}

}  // namespace

void SurfaceFree::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

std::vector<HotSpot> Visit::hotSpots() const {
  std::vector<const DisplayObject*> found;
  std::vector<std::string> paths;
  for (auto& c : game.children()) collect(*c, c->name, found, paths);
  auto frames = playFrames(game, probe);
  std::vector<HotSpot> out;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const DisplayObject& d = *found[i];
    std::string top = paths[i].substr(0, paths[i].find('.'));
    out.push_back({paths[i], d.name, d.symbol, d.bounds(), onEveryScene(game, top, frames)});
  }
  return out;
}

Surface Visit::render(double scale) const { return Surface(stageSurface(runtime.stage(), scale)); }

std::string tourLevel(int level, const Visitor& visit, const Options& options) {
  TempFolder data;
  if (data.path().empty()) return "cannot make a data folder";
  RuntimeOptions ro{.headless = true, .virtualClock = true, .overrides = {{"dataFolder", data.path()}}};
  if (!options.levelFolder.empty()) ro.overrides["levelFolder"] = options.levelFolder;
  Runtime runtime(ro);
  auto host = make<Clip>();
  runtime.stage().setRoot(host);

  // The scenes of play, from a first load of the level.
  Clip* game = nullptr;
  LevelProbe* probe = nullptr;
  if (std::string failed = load(runtime, *host, level, game, probe); !failed.empty()) return failed;
  std::vector<std::string> labels;
  for (auto& l : probe->sceneLabels())
    if (probe->sceneForm(l) != SceneForm::None) labels.push_back(l);
  runtime.loader().unload();
  for (Pass pass : {Pass::Start, Pass::AllFlags})
    for (auto& label : labels)
      if (std::string why = tourScene(runtime, *host, level, label, pass, visit); !why.empty()) return why;
  return "";
}

const char* passName(Pass pass) { return pass == Pass::Start ? "start" : "all flags"; }

const char* formName(SceneForm form) {
  switch (form) {
    case SceneForm::Room:
      return "room";
    case SceneForm::Zoom:
      return "zoom";
    case SceneForm::CloseUp:
      return "close-up";
    case SceneForm::None:
      break;
  }
  return "";
}

}  // namespace tour
