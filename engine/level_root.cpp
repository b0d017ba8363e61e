#include "engine/level_root.h"

#include "engine/data.h"
#include "engine/game_mc.h"
#include "platform/stage.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

void LevelRoot::init() {
  addFrameScript(1, [this] {
    stop();
    on(Ev::AddedToStage, "onAdded", [this](Event& e) {
      if (e.target == this) onAdded();
    });
  });
  addFrameScript(2, [this] {
    stop();
    // A new game clip stands here already, on its title.
    if (!newGame_) gameToTitle();
  });
}

void LevelRoot::playAgain() {
  // Frame 2's script runs on arrival; a second play again finds the root there
  // already and sends the game clip it holds back to its title.
  if (currentFrame() == 2)
    gameToTitle();
  else
    gotoAndStop(2);
}

void LevelRoot::gameToTitle() {
  if (auto* game = dynamic_cast<GameMc*>(getChildByName("gameMc"))) game->goScene("start");
}

void LevelRoot::onAdded() {
  DisplayObject* top = parent();
  while (top && top->parent() && !dynamic_cast<Stage*>(top->parent())) top = top->parent();
  theParent = top;
  if (theParent)
    if (DisplayObject* anim = theParent->getChildByName("LoaderAnim")) anim->visible = false;
  off(Ev::AddedToStage, "onAdded");
}

DisplayPtr makeLevelRoot(std::shared_ptr<Library> lib, const std::string& url, const std::string& name,
                         bool newGame) {
  // The module may have run this level before: its flag table starts over.
  Data::fresh();
  std::weak_ptr<Library> weak = lib;
  std::vector<Placement> games = {place("GameMc", "gameMc", 0, 0, 1, newGame ? 1 : 2)};
  if (newGame) games.push_back(place("GameMc", "gameMc", 0, 0, 2, 2));
  lib->add("LevelRoot", clipSymbol({}, frames(2, games), {.make = [weak, newGame] {
                                     return make<LevelRoot>(weak.lock(), newGame);
                                   }}));
  auto r = lib->create("LevelRoot");
  if (auto* c = dynamic_cast<Clip*>(r.get())) {
    c->fields.set("Game_url", url);
    c->fields.set("Game_Name", name);
  }
  return r;
}

}  // namespace engine
