// Level 26's two doors. The symbol door of "zoom16" takes the four door
// symbols into its slots c1..c4 (frame 1, "s1"); 500 ms after the fourth it
// stands on frame 2, a swap panel of four tiles under the symbols that name
// their goal; solved, it opens from frame 3 ("s2") to frame 17 and leads to
// "main5". The final door of "zoom23" takes the key and ends the level.
#include <climits>

#include "engine/props/kinds.h"
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

using namespace engine;

namespace {

using P = platform::Picture;

constexpr double kTile = 56, kStep = kTile + 6;

void addSymbolDoor(platform::Library& lib) {
  PropArt art = told(lib, "Symbol_door", "Symbol door", P::Door, 17,
                     {{1, 1, "Four slots: put the four door symbols in."},
                      {2, 2, "Tap two tiles to swap them: match each symbol above."},
                      {3, 16, "The door opens..."},
                      {17, 17, "Open: go to room 5."}},
                     440, 300, {0, 0});
  WaitRow slots{.flag = "symbolhitsolved"};
  // An empty slot shows its frame; a placed symbol stands in it.
  lib.add("Symbol_door.slot", stillShape(platform::shape(54, 54, 0xCBB38A, false, {.centred = true})));
  for (int k = 1; k <= 4; ++k) {
    std::string c = "c" + std::to_string(k);
    art.extra.push_back(
        platform::place("Symbol_door.slot", "slot" + std::to_string(k), (k - 2.5) * kStep, -60, 1, 2, 2));
    slots.marks.push_back({c, "symbol_hit" + std::to_string(k)});
    art.extra.push_back(platform::place(itemPart(lib, tables().items, kDoorSymbol1 + k - 1, 48), c,
                                        (k - 2.5) * kStep, -60, 1, 2, 3));
  }
  // The way through opens below the tiles, which stay on the open door.
  for (auto& p : sceneButtonAt(lib, "Symbol_door", "main5", art, 17, {0, 92})) art.extra.push_back(p);
  TileSwapRow tiles{.letter = 'D',
                    .start = {1, 2, 3, 4},
                    .goal = {kDoorFaces[0], kDoorFaces[1], kDoorFaces[2], kDoorFaces[3]},
                    .faces = {P::Gem, P::Heart, P::Ring, P::Crown},
                    .mark = TileMark::None,
                    .onPress = true,
                    .pauseMs = 0,
                    .sameTwiceSwaps = true,
                    .click = false,
                    .tileFrame = 2,
                    .openDelayMs = 200,
                    .storeSolved = false,
                    .solved = "swap_puzdone",
                    .release = 16,
                    .rest = 17,
                    .tileY = 10,
                    .tileSize = kTile};
  addStages(
      lib, "Symbol_door",
      {.stages = {{1, 1, slots}, {2, 17, tiles}}, .labels = {{1, "s1"}, {3, "s2"}}, .done = "swap_puzdone"},
      art);
}

}  // namespace

void addDoors(platform::Library& lib) {
  addSymbolDoor(lib);
  addOneShot(lib, "Final_door", {.trigger = "key_hit1", .rest = 75, .exit = true, .endScene = "cong"},
             told(lib, "Final_door", "Final door", P::Door, 75,
                  {{1, 1, "Locked. It needs a KEY."}, {2, 75, "The door opens... you are free!"}}, 300, 260));
}

}  // namespace level26
