#include "flagtable/level.h"
#include "levels/level08/level08.h"
#include "platform/loader.h"

namespace level08 {

platform::DisplayPtr makeRoot() {
  // The module's symbols live as long as the module.
  static platform::Library lib;
  if (!lib.has("ft_root")) addClips(lib);
  return flagtable::makeLevelRoot(lib, tables(), "Symbol135_1", [] { return platform::make<Symbol135_1>(); });
}

}  // namespace level08

ROOMESCAPE_LEVEL(level08::makeRoot)
