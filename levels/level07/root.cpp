#include "flagtable/level.h"
#include "levels/level07/level07.h"
#include "platform/loader.h"

namespace level07 {

// The template's score and play again; this score screen has no more-games button.
void Symbol123_1::goverBgFun() {
  flagtable::FlagTableGame::goverBgFun();
  unwire("moregames", platform::Ev::MouseDown, "goto_links");
  show("moregames", false);
}

platform::DisplayPtr makeRoot() {
  // The module's symbols live as long as the module.
  static platform::Library lib;
  if (!lib.has("ft_root")) addClips(lib);
  return flagtable::makeLevelRoot(lib, tables(), "Symbol123_1", [] { return platform::make<Symbol123_1>(); });
}

}  // namespace level07

ROOMESCAPE_LEVEL(level07::makeRoot)
