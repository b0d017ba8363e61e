// Level 29's symbol assembly of "iner1": it shows each Symbol piece the
// player owns (`c1` the gold left half, `c2` the blue right half) and, once
// both are owned, offers the joined Symbol.
#include "engine/props/kinds.h"
#include "levels/level29/level29.h"

namespace level29 {

void addSymbolAssembly(platform::Library& lib) {
  engine::PropArt art = engine::told(lib, "Assembly", "Symbol", platform::Picture::Badge, 2,
                                     {{1, 1, "The gold left half and the blue right half make the Symbol."},
                                      {2, 2, "Both halves fit: take the Symbol."}},
                                     320, 200, {0, 0});
  engine::addAssembly(lib, "Assembly",
                      {.flags = {"doorpiece_taken1", "doorpiece_taken2"},
                       .partSymbols = {engine::itemPart(lib, tables().items, kSymbolPiece1, 64),
                                       engine::itemPart(lib, tables().items, kSymbolPiece2, 64)},
                       .parts = {{-60, 0}, {60, 0}},
                       .item = kSymbol,
                       .itemFlag = "symbol_taken1"},
                      art);
}

}  // namespace level29
