#include "engine/level_root.h"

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
    gameToTitle();
  });
}

void LevelRoot::playAgain() {
  // Frame 2's script runs on arrival; a second play again finds the root there already.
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

DisplayPtr makeLevelRoot(std::shared_ptr<Library> lib, const std::string& url, const std::string& name) {
  std::weak_ptr<Library> weak = lib;
  lib->add("LevelRoot", clipSymbol({}, frames(2, {place("GameMc", "gameMc", 0, 0)}),
                                   {.make = [weak] { return make<LevelRoot>(weak.lock()); }}));
  auto r = lib->create("LevelRoot");
  if (auto* c = dynamic_cast<Clip*>(r.get())) {
    c->fields.set("Game_url", url);
    c->fields.set("Game_Name", name);
  }
  return r;
}

}  // namespace engine
