// Level 29's tables put together in the fresh-start form, its game clip's
// dig handlers, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level29/level29.h"
#include "platform/loader.h"

namespace level29 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 29", 56, 5);
    l.setting = platform::settings::kCrypt;
    l.scenes = scenes();
    l.items = items();
    // Closing a close-up once what it gave is taken uses its items up.
    l.closeRemovals = {{.item = itemName(kSymbolPiece1),
                        .flag = "symbol_taken1",
                        .remove = kSymbolPiece1,
                        .more = {kSymbolPiece2}},
                       {.item = itemName(kSymbolPiece2),
                        .flag = "symbol_taken1",
                        .remove = kSymbolPiece1,
                        .more = {kSymbolPiece2}},
                       {itemName(kPot), "redbutton_taken2", kPot}};
    l.rules = rules();
    l.flags = flags();
    l.instructions = howToPlay("Five rooms, a ghost to set free.",
                               "tap a Symbol piece, the POt or the Clue paper in the column to look at it.");
    return l;
  }();
  return t;
}

void GameMc::c(int k) {
  const std::string spotName = "mv" + std::to_string(k);
  auto* spot = as<platform::Clip>(spotName);
  if (!spot) return;
  const std::string key = "mvfunc" + std::to_string(k);
  if (Data::flag("flower_taken" + std::to_string(k))) {
    spot->buttonMode = false;
    spot->off(platform::Ev::Click, key);
    return;
  }
  spot->buttonMode = true;
  // Registered by key: wiring again leaves one listener.
  spot->on(platform::Ev::Click, key, [this, spotName](platform::Event&) {
    if (auto* s = as<platform::Clip>(spotName); s && s->currentFrame() != kDigLast) s->play();
  });
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addSymbolAssembly, addDigSpots, addRing, addLocks},
      [] { return platform::make<level29::GameMc>(); }, "walkthroughs/level29.html",
      "Escape the Rooms: Level 29", {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level29

ROOMESCAPE_LEVEL(level29::makeRoot)
