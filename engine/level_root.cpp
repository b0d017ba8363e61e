#include "engine/level_root.h"

#include "engine/looks.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;

void LevelRoot::init() {
  addFrameScript(1, [this] {
    stop();
    on(Ev::AddedToStage, "onAdded", [this](Event& e) {
      if (e.target == this) onAdded();
    });
  });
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
  Symbol root;
  root.timeline.placements.push_back(looks::put("GameMc", "gameMc", 0, 0));
  root.stopped = true;
  std::weak_ptr<Library> weak = lib;
  root.make = [weak] { return make<LevelRoot>(weak.lock()); };
  lib->add("LevelRoot", root);
  auto r = lib->create("LevelRoot");
  if (auto* c = dynamic_cast<Clip*>(r.get())) {
    c->fields.set("Game_url", url);
    c->fields.set("Game_Name", name);
  }
  return r;
}

}  // namespace engine
