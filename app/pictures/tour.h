#pragma once
// The scene tour: every room, zoom view and close-up of a level, seen the way
// play sees it. Each scene is entered in a game of its own, fresh from the
// title, headless on the virtual clock with a temporary data folder: once as
// the level starts, and once more with every flag of the level set (so a
// taken pickup is gone and a solved door stands open). Entering a scene runs
// its frame scripts as a player's arrival would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/probe.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {
class Clip;
class Runtime;
}  // namespace platform

namespace tour {

enum class Pass { Start, AllFlags };

// Something on the game clip that a tap can reach now.
struct HotSpot {
  std::string path;       // dot-separated instance names from the game clip
  std::string name;       // its instance name
  std::string symbol;     // its symbol name
  platform::Rect bounds;  // in stage coordinates
  // It belongs to the play screen, not to the scene: its place on the game
  // clip's timeline spans every scene of play (the column, the top bar's
  // buttons, and arrows that every scene shows or hides).
  bool screen = false;
};

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const;
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// One scene as the tour shows it to the visitor.
struct Visit {
  std::string label;
  platform::SceneForm form;
  Pass pass;
  // The label the game clip shows once the scene has settled: another one
  // when the scene's own script sends the game on.
  std::string shown;
  platform::Runtime& runtime;
  platform::Clip& game;
  platform::LevelProbe& probe;

  // Innermost first: an object that takes presses stands for itself unless
  // parts of it take presses of their own, then those stand instead.
  std::vector<HotSpot> hotSpots() const;
  // The stage as the window shows it (the driver's screenshot), `scale`
  // times its design size.
  Surface render(double scale = 1) const;
};

using Visitor = std::function<void(const Visit&)>;

struct Options {
  std::string levelFolder;  // "": the folder of the settings shipped beside the program
};

// Visits every scene of play of level `level`, both passes, in the order of
// the level's scene labels. "" when the tour ran; else why it could not
// (no such level, a broken module, no game clip).
std::string tourLevel(int level, const Visitor& visit, const Options& options = {});

const char* passName(Pass pass);                 // "start", "all flags"
const char* formName(platform::SceneForm form);  // "room", "zoom", "close-up"

}  // namespace tour
