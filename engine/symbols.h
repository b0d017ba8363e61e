#pragma once
// The engine's own symbols (holders, flight clip, item pictures, the
// inventory column, the bar above the scene, title, instructions and score
// screens, back and close buttons, scene backdrops) and the game clip's
// timeline, all made from the level's tables.
#include <functional>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/clip.h"
#include "platform/symbols.h"

namespace engine {

// Adds the engine's symbols and "GameMc", made by `makeGame`.
void addEngineSymbols(platform::Library& lib, const LevelTables& t,
                      std::function<std::shared_ptr<platform::DisplayObject>()> makeGame);

// The game clip's frames; given the library, a composed room stands clear of
// what the level stands in it itself (its own door, a lock, a way through).
platform::Timeline gameTimeline(const LevelTables& t, const platform::Library* lib = nullptr);

// The tap effect `spark_30`: 16 frames, never taking the pointer.
void addSpark(platform::Library& lib);

// The engine's own faces: its buttons and panels have a smaller text than the
// shared builders', and its full-area sheets (backdrops, the pause screen)
// stand by their top-left corner.
inline constexpr platform::Face kButtonFace{.size = 15};
inline constexpr platform::Face kPanelFace{.size = 16};
inline constexpr platform::Face kSheetFace{.centred = false, .size = 16};

// A drawn shape that takes no input: presses go to what lies under it.
platform::Symbol stillShape(platform::Look look);

// A plain engine button that takes presses with the hand cursor.
platform::Symbol handButton(double w, double h, const std::string& caption);

// Per-frame texts: `total` entries, each range [from, to] filled with its text.
struct Span {
  int from, to;
  std::string text;
};
std::vector<std::string> spans(int total, const std::vector<Span>& parts);

// Symbol names the levels use for their scene children.
inline std::string itemSymbol(int frame) { return "item" + std::to_string(frame); }

}  // namespace engine
