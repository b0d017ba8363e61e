// Level 30's game clip: where it leaves the fresh-start form.
#include "levels/level30/level30.h"
#include "platform/runtime.h"

namespace level30 {

using engine::Data;

namespace {
constexpr double kPlayDelayMs = 200;  // from Play to "game"
constexpr double kExitDelayMs = 500;  // from "zoom15" to the score scene
}  // namespace

void GameMc::titleScene() {
  engine::GameMc::titleScene();
  // Nothing ever writes "Dummy": every arrival at the title clears the record.
  if (sharedobj) sharedobj->clear();
}

void GameMc::instructionsScene() {
  if (sharedobj) sharedobj->clear();
  engine::GameMc::instructionsScene();
}

void GameMc::playfn() {
  // One tap starts one play: a second tap within the delay would enter
  // "game" twice. The title wires the button again on its next showing.
  if (platform::DisplayObject* p = at("playbtn")) p->off(platform::Ev::Click, "playfn");
  if (sharedobj) sharedobj->clear();
  Data::resets();
  if (sharedobj)
    for (auto& f : tables().flags) sharedobj->set(f.name, false);
  later(kPlayDelayMs, [this] { goScene("game"); });
}

void GameMc::setUpScene() {
  if (sharedobj) sharedobj->clear();
  engine::GameMc::setUpScene();
}

void GameMc::sceneScript(const engine::Scene& scene) {
  engine::GameMc::sceneScript(scene);
  if (scene.label != "zoom15") return;
  // The exit scene: the lock stays on until the level ends.
  keepLock();
  later(kExitDelayMs, [this] { endLevel("cong"); });
}

void GameMc::playagnfn() {
  Data::resets();
  if (sharedobj) sharedobj->clear();
  goScene("ll");
}

}  // namespace level30
