/*
 * Fills one library with the level's own symbols, the optional sound panel and the engine's
 * symbols, then hands it to makeLevelRoot, which creates the root from it, so the library must be
 * complete by then.
 */
#include "engine/level_module.h"

#include "engine/level_root.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"

namespace engine {

platform::DisplayPtr tableLevelRoot(const LevelTables& t, std::initializer_list<LibraryFill> fill,
                                    std::function<std::shared_ptr<platform::DisplayObject>()> makeGame,
                                    const std::string& url, const std::string& name,
                                    const RootOptions& options) {
  auto lib = std::make_shared<platform::Library>();
  for (LibraryFill f : fill) f(*lib);
  if (options.soundPanel) addSoundPanel(*lib);
  addEngineSymbols(*lib, t, std::move(makeGame));
  return makeLevelRoot(lib, url, name, options.newGame);
}

}  // namespace engine
