// The laptop lock: a dial lock behind a lid, drawn as a laptop with a line
// telling its steps.
#include <climits>

#include "engine/props/kinds.h"
#include "platform/symbols.h"

namespace engine {

void addLaptopLock(platform::Library& lib, const LaptopLock& row) {
  PropArt art = lockArt("Laptop", static_cast<int>(row.password.size()), platform::Picture::Laptop, 50, 240);
  tellSteps(lib, art, row.symbol,
            {{1, 1, "The lid is shut. Tap to open it."},
             {2, 2, "A password: tap the keys."},
             {3, row.rest, "Unlocked."}},
            260, 140, INT_MAX);
  addDialLock(lib, row.symbol,
              {.letter = row.letter,
               .targets = row.password,
               .gates = row.gates,
               .usesItem = row.usesItem,
               .solved = row.solved,
               .release = row.release,
               .rest = row.rest,
               .dialFrame = 2,
               .cover = {.flag = row.lid}},
              art);
}

}  // namespace engine
