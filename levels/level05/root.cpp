#include "flagtable/level.h"
#include "flagtable/var.h"
#include "levels/level05/level05.h"
#include "platform/loader.h"

namespace level05 {

// Before the hotspots are wired, as the room's own script does.
void FlagTableGame::sceneScript(int k) {
  if (k == 1 && flagtable::Var::get("key1_hitted"))
    if (auto* door = part<platform::Clip>("fdoor")) door->gotoAndPlay("start");
  flagtable::FlagTableGame::sceneScript(k);
}

platform::DisplayPtr makeRoot() {
  // The module's symbols live as long as the module.
  static platform::Library lib;
  if (!lib.has("ft_root")) addClips(lib);
  return flagtable::makeLevelRoot(lib, tables(), "FlagTableGame",
                                  [] { return platform::make<level05::FlagTableGame>(); });
}

}  // namespace level05

ROOMESCAPE_LEVEL(level05::makeRoot)
