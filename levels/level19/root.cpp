#include "flagtable/level.h"
#include "levels/level19/level19.h"
#include "platform/loader.h"

namespace level19 {

platform::DisplayPtr makeRoot() {
  // The module's symbols live as long as the module.
  static platform::Library lib;
  if (!lib.has("ft_root")) addClips(lib);
  return flagtable::makeLevelRoot(lib, tables(), "FlagTableGame",
                                  [] { return platform::make<level19::FlagTableGame>(); });
}

}  // namespace level19

ROOMESCAPE_LEVEL(level19::makeRoot)
