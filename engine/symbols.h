#pragma once
// The engine's own symbols (holders, flight clip, item pictures, the
// inventory column, the bar above the scene, title, instructions and score
// screens, back and close buttons, scene backdrops) and the game clip's
// timeline, all made from the level's tables.
#include <functional>

#include "engine/tables.h"
#include "platform/clip.h"

namespace engine {

// Adds the engine's symbols and "GameMc", made by `makeGame`.
void addEngineSymbols(platform::Library& lib, const LevelTables& t,
                      std::function<std::shared_ptr<platform::DisplayObject>()> makeGame);

platform::Timeline gameTimeline(const LevelTables& t);

// Symbol names the levels use for their scene children.
inline std::string itemSymbol(int frame) { return "item" + std::to_string(frame); }

}  // namespace engine
