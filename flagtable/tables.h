#pragma once
// The rows a flag-table level fills in: the engine runs on these and the
// driver's navigation map is read from them, never kept beside them.
#include <map>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/setting.h"

namespace flagtable {

enum class Form { Room, Zoom, CloseUp };

// A hotspot `mv`N on a room, opening one zoom view.
struct Hotspot {
  int n = 0;
  std::string target;
  platform::Rect area;                                  // in the game clip's space
  std::string caption;                                  // what the marked spot is called
  platform::Picture picture = platform::Picture::None;  // what it is drawn as
};

struct Scene {
  std::string label;  // "p1" .. ; scene K stands on frame kFirstSceneFrame + K - 1
  Form form = Form::Zoom;
  std::string title;  // the backdrop's caption
  std::vector<Hotspot> hotspots;
  std::vector<std::string> sets;  // clue-seen flags set on entry
  // The scene's own clips (props, puzzles, clues, `door1`), in the game clip's space.
  std::vector<platform::Placement> clips;
};

// One branch of the item-use chain, tried against `door1` of its scene.
struct Rule {
  std::string scene;
  std::string item;      // single item: its name; item set: the name prefix
  int setSize = 0;       // 0: single item
  std::string complete;  // item set: the set-complete flag, or ""
  // Paths from the game clip (dot-separated); "" is `door1`. `target`: the
  // object whose box the item must meet and whose parts an item set shows;
  // `clip`: the clip that must rest on frame 1 and plays.
  std::string target;
  std::string clip;
};

// What closing a close-up view does with its item.
struct CloseRow {
  std::string label;
  std::string flag;  // "" : the item is always shown again
  std::string item;  // used up once the flag is set
};

struct Tables {
  std::vector<std::string> flags;           // the level's Var flags after Pause, gameScore, cframe
  std::vector<Scene> scenes;                // "p1", "p2" .. in frame order
  int rooms = 3;                            // scenes 1..rooms are the room chain
  std::map<std::string, std::string> back;  // zoom view -> its room
  std::vector<Rule> rules;
  std::map<std::string, std::string> inspect;  // item -> close-up label
  std::vector<CloseRow> closeRows;
  std::map<std::string, std::string> itemNames;  // item -> display name
  std::string title;
  std::vector<std::string> instructions;
  std::vector<std::string> walkthrough;  // the walkthrough panel's lines
  // Where the level is, and the rooms that are somewhere else than the rest
  // of it (the study off the hall); a view is drawn in the setting of the
  // room it goes back to.
  platform::Setting setting = platform::settings::kHouse;
  std::map<std::string, platform::Setting> roomSettings;

  // Where a scene is drawn: its own setting, its room's, or the level's.
  platform::Setting settingOf(const Scene& s) const;
};

constexpr int kStartFrame = 1;
constexpr int kInstFrame = 7;
constexpr int kInitFrame = 13;
constexpr int kFirstSceneFrame = 17;
constexpr int kLastTemplateScene = 50;  // the template's zoom-view scripts end here
constexpr int kBareFrame = 51;
constexpr int kGoverFrame = 67;
constexpr int kLastFrame = 73;

inline int sceneFrame(int k) { return kFirstSceneFrame + k - 1; }
inline std::string sceneName(int k) { return "p" + std::to_string(k); }

}  // namespace flagtable
