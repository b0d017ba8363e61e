#pragma once
// The root of a level module made from its tables, in the order every such
// level builds it: the level's own symbols (`fill`, in order), the sound
// panel, the engine's symbols with the level's game clip (`makeGame`), then
// the level root with its walkthrough page `url` and its `name`.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/tables.h"
#include "platform/clip.h"

namespace engine {

using LibraryFill = void (*)(platform::Library&);

// How a root departs from that order: without the sound panel, or with a new
// game clip on the root's frame 2 (see `makeLevelRoot`).
struct RootOptions {
  bool soundPanel = true;
  bool newGame = false;
};

platform::DisplayPtr tableLevelRoot(const LevelTables& t, std::initializer_list<LibraryFill> fill,
                                    std::function<std::shared_ptr<platform::DisplayObject>()> makeGame,
                                    const std::string& url, const std::string& name,
                                    const RootOptions& options = {});

}  // namespace engine
