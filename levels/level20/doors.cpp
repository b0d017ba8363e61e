// Level 20's doors: six that a key unlocks and a tap opens, the "main7" door
// that opens once the bulb lock is solved, and the exit door that opens once
// the pencil lock is solved and ends the level.
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;

namespace {

using P = platform::Picture;

struct DoorRow {
  const char* symbol;
  int room;
  const char* used;
  const char* opened;
  int release, rest;
};

const DoorRow kDoors[] = {
    {.symbol = "ARhetcopy_74",
     .room = 1,
     .used = "key_hitted2",
     .opened = "open3",
     .release = 33,
     .rest = 34},
    {.symbol = "ARhetcopy2_194",
     .room = 2,
     .used = "key_hitted3",
     .opened = "open4",
     .release = 33,
     .rest = 34},
    {.symbol = "ARhetcopy3_260",
     .room = 3,
     .used = "key_hitted4",
     .opened = "open6",
     .release = 33,
     .rest = 34},
    {.symbol = "ARhetcopy4_301",
     .room = 4,
     .used = "key_hitted5",
     .opened = "open10",
     .release = 33,
     .rest = 34},
    {.symbol = "ARhetcopy5_857",
     .room = 5,
     .used = "key_hitted6",
     .opened = "open13",
     .release = 36,
     .rest = 37},
    {.symbol = "ARhet_871", .room = 6, .used = "key_hitted7", .opened = "open14", .release = 36, .rest = 37},
};

PropArt doorArt(platform::Library& lib, const std::string& symbol, int total,
                const std::vector<Span>& steps) {
  PropArt art = told(lib, symbol, "Door", P::Door, total, steps, 180, 280, {0, 0});
  return art;
}

}  // namespace

void addDoors(platform::Library& lib) {
  for (auto& d : kDoors) {
    std::string next = engine::roomLabel(d.room + 1);
    PropArt art = withHit(doorArt(lib, d.symbol, d.rest,
                                  {{1, 1, "Locked. It needs a key."},
                                   {2, 11, "Unlocking..."},
                                   {12, 12, "Unlocked: tap to open."},
                                   {13, d.release, "Opening..."},
                                   {d.rest, d.rest, "Open: go through."}}),
                          "khit");
    addStaged(lib, d.symbol,
              {.steps = {{.flag = d.used, .lockOn = 2, .lockOff = 11, .rest = 12, .label = "a2"},
                         {.flag = d.opened, .lockOn = 13, .lockOff = d.release, .rest = d.rest, .tap = true}},
               .sceneButton = next},
              art);
  }
  // Opens whenever its room shows once the bulb lock is solved, until it has opened once.
  addOneShot(lib, "ARhetcopy_873",
             {.played = "anim_over2",
              .trigger = "puzzlesolved10",
              .release = 21,
              .rest = 22,
              .sceneButton = "main8",
              .playedAtRest = true},
             doorArt(lib, "ARhetcopy_873", 22,
                     {{1, 1, "Shut: the bulb lock."}, {2, 21, "Opening..."}, {22, 22, "Open."}}));
  // The exit: its lock stands behind it; solved, it opens and the level ends.
  PropArt exit =
      doorArt(lib, "ARhet_944", 70, {{1, 1, "The way out."}, {2, 69, "Opening..."}, {70, 70, "Open!"}});
  addSceneButton(lib, "ExitDoor_zoom54",
                 platform::pictured(platform::hotspot(110, 70, "Exit lock"), P::Padlock));
  exit.extra.push_back(platform::place("ExitDoor_zoom54", "zoom54", 0, 40, 1, 1, 4));
  addOneShot(
      lib, "ARhet_944",
      {.played = "anim_over3", .trigger = "puzzlesolved12", .rest = 70, .exit = true, .playedAtRest = true},
      exit);
}

}  // namespace level20
