#pragma once
// What a flag-table level module builds: the template's symbols, the game
// clip's timeline from the level's tables, and the common level root.
#include <functional>
#include <memory>
#include <string>

#include "flagtable/game.h"
#include "flagtable/tables.h"
#include "platform/clip.h"
#include "platform/place_view.h"

namespace flagtable {

// Stage layout of the play screen.
namespace layout {
constexpr double kSceneTop = 40;      // below the top bar
constexpr double kSceneBottom = 385;  // above the strip
constexpr double kWidth = 800;
}  // namespace layout

// The play screen's parts, screens and scene backdrops of a level.
void addTemplateSymbols(platform::Library& lib, const Tables& tables);
// The game clip's frames: screens, play screen, scenes with their hotspots and
// clips; given the library, a room's hotspots keep clear of the room's own clips.
platform::Timeline gameTimeline(const Tables& tables, const platform::Library* lib = nullptr);

// The root of a flag-table level: frame 1 waits to be added to the display,
// then hides the shell's loading animation. Its child "gameMc" is the game clip.
class LevelRoot : public platform::Clip {
 protected:
  void onAddedToStage() override;

 private:
  bool done_ = false;
};

// Where a zoom view's place stands in the scene.
platform::PlaceView placeIn(platform::Picture picture);
// The tables with the places of their zoom views: a view whose clips are only
// item holders (and the level's own plain drawing of what it looks at) shows
// the place its room's hotspot is drawn as, large and under them, the level's
// drawing taking its size, the holders resting on it side by side.
Tables withPlaces(platform::Library& lib, Tables tables);

// Registers the game clip `gameSymbol` (made by `make`) with the template and
// makes the level root holding it as "gameMc".
platform::DisplayPtr makeLevelRoot(platform::Library& lib, const Tables& tables,
                                   const std::string& gameSymbol,
                                   std::function<std::shared_ptr<FlagTableGame>()> make);

}  // namespace flagtable
