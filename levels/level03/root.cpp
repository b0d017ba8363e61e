#include "flagtable/level.h"
#include "levels/level03/level03.h"
#include "platform/loader.h"

namespace level03 {

platform::DisplayPtr makeRoot() {
  // The module's symbols live as long as the module.
  static platform::Library lib;
  if (!lib.has("ft_root")) addClips(lib);
  return flagtable::makeLevelRoot(lib, tables(), "Symbol104_1", [] { return platform::make<Symbol104_1>(); });
}

}  // namespace level03

ROOMESCAPE_LEVEL(level03::makeRoot)
