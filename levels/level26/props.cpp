// Level 26's props: the pickups, the clue prop, the two openings of the
// passages, the cover of the zoom14 button, the ground, the star box and the
// four door-symbol assemblies of "iner1".
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

using namespace engine;

namespace {

using P = platform::Picture;

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {"Half1_holder", 1, "A green half", P::Shelf},  {"Half2_holder", 2, "A green half", P::FlowerPot},
      {"Half3_holder", 3, "A blue half", P::Bench},   {"Half4_holder", 4, "A blue half", P::Hatch},
      {"Half5_holder", 5, "A red half", P::Vase},     {"Half6_holder", 6, "A red half", P::Drawer},
      {"Half8_holder", 8, "A yellow half", P::Table}, {"Star1_holder", 9, "A star", P::Crate},
      {"Star2_holder", 10, "A star", P::Basket},      {"Star3_holder", 11, "A star", P::Rack},
      {"Hook_holder", 12, "A hook", P::Rack},
  };
  addToldHolders(lib, tables().items, rows, {"", P::Shelf, 1, {}, 200, 150, {0, 10}}, "ob");
}

void addClueProp(platform::Library& lib) {
  PropArt art =
      told(lib, "Clue_box", "Niche", P::Cabinet, 12,
           {{1, 1, "A small closed door. Tap it."}, {2, 11, "Opening..."}, {12, 12, "A code inside."}});
  art.extra.push_back(
      codeCard(lib, "Clue_box.code", "Four-dial chest (room 3)", {"4  10  7  5"}, 12, 12, {0, -10}, 240, 80));
  addOpenable(lib, "Clue_box",
              {.flag = "open1", .release = 11, .rest = 12, .quietTap = true, .clue = "Clue1_Saw"}, art);
}

// The openings of the passages to "main3" and "main4": each plays once, by
// itself, the first time its room is shown after its lock is solved.
void addOpenings(platform::Library& lib) {
  struct Row {
    const char *symbol, *caption, *closed, *open, *played, *trigger;
    int rest;
    const char *to, *also;  // its scene buttons ("" none)
  };
  const Row rows[] = {
      {"Opening_main3", "Passage to room 3", "A closed passage. Its lock is in room 1.",
       "Open: go to room 3.", "puzzlesolved1", "clickNum3_Corrected", 40, "main3", ""},
      {"Opening_main4", "Passage to room 4", "A closed passage. Its lock is in room 2.",
       "Open: room 4, or the chest in the wall.", "puzzlesolved2", "clickNum4_Corrected", 35, "main4",
       "zoom15"},
  };
  for (auto& r : rows) {
    double x = *r.also ? -70 : 0;
    PropArt art = told(lib, r.symbol, r.caption, P::Door, r.rest,
                       {{1, 1, r.closed}, {2, r.rest - 1, "The passage opens..."}, {r.rest, r.rest, r.open}},
                       300, 160, {x, 0});
    if (*r.also) {
      // The chest's way stands beside the passage, drawn as the chest.
      PropArt chest = art;
      chest.buttonSymbol = std::string(r.symbol) + ".chest";
      addSceneButton(lib, chest.buttonSymbol,
                     platform::pictured(platform::hotspot(104, 80, "Four-dial chest"), P::Chest));
      for (auto& p : sceneButtonAt(lib, r.symbol, r.also, chest, r.rest, {-x + 40, 0}))
        art.extra.push_back(p);
    }
    addOneShot(lib, r.symbol,
               {.played = r.played,
                .trigger = r.trigger,
                .release = r.rest - 1,
                .rest = r.rest,
                .sceneButton = r.to,
                .playedAtRelease = true},
               art);
  }
  // Over the zoom14 button until the zoom14 lock is solved.
  PropArt cover;
  cover.look = panelPicture(116, 92, "Covered", P::Curtain);
  cover.look.centred = true;
  addMirror(lib, "Cover", {.flag = "clickNum2_Corrected", .whileUnset = true}, cover);
}

void addGroundAndBox(platform::Library& lib) {
  addTarget(lib, "Ground",
            {.flag = "hook_hit1",
             .release = 27,
             .rest = 28,
             .item = 13,
             .itemFlag = item(13).takenFlag,
             .rewardChild = "ob",
             .waitLabel = "s1"},
            told(lib, "Ground", "Soft ground", P::Stone, 28,
                 {{1, 1, "Something glints deep in the ground. A HOOK would reach it."},
                  {2, 27, "Fishing with the hook..."},
                  {28, 28, "A star came up."}},
                 360, 200));
  addToldSets(lib, tables().items,
              {{"Star_box",
                "Star box",
                "Four star places: put the four stars in.",
                {9, 10, 11, 13},
                "star_hit",
                "starhitsolved",
                16,
                14,
                "A key!"}},
              'c', "ob");
}

// Door symbol k: its halves 2k - 1 and 2k join once both are taken.
void addAssemblies(platform::Library& lib) {
  for (int k = 1; k <= 4; ++k) {
    int a = 2 * k - 1, b = 2 * k, whole = 14 + k;
    AssemblyRow row{
        .flags = {item(a).takenFlag, item(b).takenFlag},
        .partSymbols = {itemPart(lib, tables().items, a, 56), itemPart(lib, tables().items, b, 56)},
        .parts = {{-32, 10}, {32, 10}},
        .item = whole,
        .itemFlag = item(whole).takenFlag};
    std::string symbol = "Assembly" + std::to_string(k);
    static const char* const kColours[] = {"Green", "Blue", "Red", "Yellow"};
    PropArt art = told(lib, symbol, std::string(kColours[k - 1]) + " symbol", P::Piece, 2,
                       {{1, 1, "Two halves"}, {2, 2, "Joined"}}, 150, 180, {0, 10});
    addAssembly(lib, symbol, row, art);
  }
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addClueProp(lib);
  addOpenings(lib);
  addGroundAndBox(lib);
  addAssemblies(lib);
}

}  // namespace level26
