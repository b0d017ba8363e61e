// The game clip's lifecycle: title, instructions, set-up, timer, score.
#include "engine/game_mc.h"

#include "engine/format.h"
#include "engine/level_root.h"
#include "engine/scrollbar.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace engine {

using namespace platform;

namespace {
// Frames after a locked scene change within which the new scene's clips take the lock.
constexpr int kHandoverFrames = 3;
}  // namespace

// The tables are held by reference, so they must outlive the clip.
GameMc::GameMc(const LevelTables& tables) : tables_(tables) {
  inventaryitemcount = tables.slots;
  // Slots count from 1 and entry 0 stays unused, hence the extra place: 49 slots still give 68
  // entries, 80 slots give 81.
  placed.assign(static_cast<std::size_t>(std::max(68, tables.slots + 1)), false);
  for (auto& [linkage, voice] : tables.sounds)
    if (hasRuntime()) rt().sound().define(linkage, voice);
}

GameMc::~GameMc() {
  if (hasRuntime() && id) rt().loop().clear(id);
}

void GameMc::init() {
  stop();
  Data::declare(tables_.flags);
  for (auto& s : tables_.scenes) {
    // The frame script keeps a pointer to its row, so the scene rows must stay where they are in
    // memory while the clip lives.
    const Scene* row = &s;
    addFrameScript(s.frame, [this, row] {
      stop();
      bool play = row->kind != SceneKind::Title && row->kind != SceneKind::Instructions &&
                  row->kind != SceneKind::End && row->kind != SceneKind::Pass;
      if (!play) {
        // The column and its holders exist only on the frames of play.
        holders_.assign(1, nullptr);
        // Cleared along with the holders, so that no drag pointer outlives the column it belonged
        // to.
        globalMc = nullptr;
        clicked = false;
      }
      switch (row->kind) {
        case SceneKind::Title:
          titleScene();
          break;
        case SceneKind::Instructions:
          instructionsScene();
          break;
        case SceneKind::SetUp:
          setUpScene();
          break;
        case SceneKind::End:
          scoreScene();
          break;
        // Pass comes here too, beside the rooms, zoom views and close-ups: it has no inventory
        // column, but its row is still run.
        default:
          sceneScript(*row);
          break;
      }
    });
  }
  // Whoever takes the input lock and leaves the display before giving it
  // back (a scene change, a delayed step) must not leave the game locked.
  on(Ev::EnterFrame, "watchLock", [this](Event&) { watchLock(); });
  on(Ev::RemovedFromStage, "died", [this](Event& e) {
    // A child's removal may be heard here as well; only the clip's own departure may end its stage
    // listeners.
    if (e.target != this) return;
    if (Stage* s = stage()) offStage(*s);
  });
}

// Runs every frame and judges the lock by its holder: this clip during a handover gets a
// countdown, a holder that is gone or off the stage loses the lock, and one still on stage keeps
// it.
void GameMc::watchLock() {
  if (!Data::locked() || Data::stageIns() != this || !Data::lockedByClip()) {
    handover_ = 0;  // free, or taken without a clip to answer for it
    return;
  }
  auto taker = Data::lockedBy().lock();
  // goSceneLocked sets the count to 3, so it goes 3, 2, 1, 0 and the lock comes off on the third
  // frame. After keepLock the count is 0, this branch is passed over and the lock stays.
  if (taker.get() == this && handover_ > 0) {
    // Handed across a scene change: nothing there took it over in time.
    if (--handover_ == 0) Data::enabletrue();
    return;
  }
  handover_ = 0;
  if (!taker || !taker->onStage()) Data::enabletrue();
}

void GameMc::goSceneLocked(const std::string& label) {
  if (Data::locked()) {
    // The lock moves to this clip before the scene changes. Left with a clip of the old scene, it
    // would be released by watchLock as soon as that clip went off the stage.
    Data::enablefalse(this);
    handover_ = kHandoverFrames;
  }
  goScene(label);
}

void GameMc::keepLock() {
  // A countdown still running from goSceneLocked would otherwise take the lock off again.
  handover_ = 0;
  Data::enablefalse(this);
}

// The timer is not cancelled by a scene change: the task still runs if the clip is alive, whatever
// scene it shows by then.
void GameMc::later(double ms, std::function<void()> task) {
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  rt().loop().setTimeout(ms, [weak, task = std::move(task)] {
    if (weak.lock()) task();
  });
}

// A path that is missing or names something other than a text field is passed over silently, so
// levels may leave such fields out.
void GameMc::setText(const std::string& path, const std::string& text) {
  if (auto* t = as<TextField>(path)) t->text = text;
}

void GameMc::setFrame(const std::string& path, int frame) {
  if (auto* c = as<Clip>(path)) c->gotoAndStop(frame);
}

void GameMc::storeFlag(const std::string& key, Json value) {
  Data::set(key, value);
  if (sharedobj) sharedobj->set(key, value);
}

// --- title

void GameMc::titleScene() {
  Data::setStageIns(this);
  Data::enabletrue();
  // Lets endLevel work again for the next game.
  ending_ = false;
  Dummy = 1;
  // The record is first attached here; until then sharedobj is null, which is why its other users
  // test it.
  sharedobj = &rt().sharedObject(tables_.record);
  if (tables_.form.titleFlyIn)
    later(tables_.title.delayMs, [this] {
      tweenTitleButton("playbtn", tables_.title.play);
      tweenTitleButton("continuebtn", tables_.title.cont);
      tweenTitleButton("mbut", tables_.title.more);
    });
  if (DisplayObject* c = at("continuebtn")) {
    c->buttonMode = true;
    c->visible = false;
    c->on(Ev::Click, "continuefun", [this](Event&) { continuefun(); });
  }
  if (DisplayObject* p = at("playbtn")) {
    p->buttonMode = true;
    p->on(Ev::Click, "playfn", [this](Event&) { playfn(); });
  }
  if (tables_.form.freshStart) {
    if (DisplayObject* i = at("instbtn")) {
      i->buttonMode = true;
      i->on(Ev::Click, "instfn", [this](Event&) { instfn(); });
    }
    // Nothing is read back: a game left in progress is simply forgotten.
    if (sharedobj->has("saved")) sharedobj->clear();
    return;
  }
  // The "saved" key alone marks a game in progress. A record holding just langvar, as playfn
  // leaves it, does not bring up Continue.
  if (!sharedobj->has("saved")) {
    Data::resets();
    // The lean title starts every visit without a game in progress afresh.
    if (!tables_.form.titleRestores) sharedobj->clear();
  } else {
    if (tables_.form.titleRestores) sharedfun();
    if (DisplayObject* c = at("continuebtn")) c->visible = true;
  }
}

void GameMc::tweenTitleButton(const std::string& button, Point to) {
  DisplayObject* b = at(button);
  if (!b) return;
  rt().tweens().to(
      b->self(), TweenSpec{.to = {{Prop::X, to.x}, {Prop::Y, to.y}}, .seconds = 1, .easing = Ease::ExpoOut});
}

void GameMc::playfn() {
  if (!tables_.form.playStoresLangvar) {
    // Play always starts afresh, wiping a save without asking.
    Data::resets();
    if (sharedobj) sharedobj->clear();
    goScene("inst");
    return;
  }
  if (sharedobj && sharedobj->has("saved") && !tables_.form.freshStart) {
    Data::resets();
    sharedobj->clear();
  }
  // Written after the clear above, which would otherwise wipe it from the record.
  Data::langvar = Dummy;
  if (sharedobj) sharedobj->set("langvar", Data::langvar);
  goScene(tables_.form.freshStart ? "game" : "inst");
}

void GameMc::instfn() { goScene("inst"); }

void GameMc::continuefun() {
  // A title that restored nothing leaves the record to Continue.
  if (!tables_.form.titleRestores) sharedfun();
  goScene("game");
}
// In the fresh-start form Play skips the instructions, so they were opened from the title and lead
// back there; otherwise they stand between Play and the game.
void GameMc::backfn() { goScene(tables_.form.freshStart ? "start" : "game"); }

void GameMc::instructionsScene() {
  if (DisplayObject* b = at("backbtn")) {
    b->buttonMode = true;
    b->on(Ev::Click, "backfn", [this](Event&) { backfn(); });
  }
}

// --- set-up

void GameMc::setUpScene() {
  strInventoryObject.clear();
  for (auto& item : tables_.items) strInventoryObject.push_back(item.name);
  // Items count from 1, so the name at index 0 is blanked.
  if (!strInventoryObject.empty()) strInventoryObject[0] = "";
  nums = 0;
  if (auto* bar = as<ScrollBar>("mcScrollbar")) {
    bar->setFraction(0);
    bar->onChange = [this](double f) { update(f); };
  }
  pausevar = false;
  timeCount = 0;
  posXarray.assign(1, 0);
  posYarray.assign(1, 0);
  gameEnd = false;
  later(5, [this] { startgame(); });
}

void GameMc::startgame() {
  backFrame = lastFrame = lastobj = "";
  Data::bgsoundon = true;
  Data::effctsound = true;
  later(200, [this] { startMusic(); });
  mainstring = "Ground Floor";
  inventaryitemcount = tables_.slots;
  interaction();
  hideinventary();
  inerwindowfun();
  // A listener on the stage does not go away with this clip, so removel and the "died" handler
  // both take it off through offStage.
  if (Stage* st = tables_.stageListeners && hasRuntime() ? &rt().stage() : nullptr)
    st->on(Ev::Click, "zoomFun", [this](Event& e) {
      // The shell's own controls may carry the same names: they are not the level's.
      const DisplayObject* movie = parent() ? parent() : this;
      if (e.target && movie->contains(e.target)) zoomFun(e.targetName());
    });
  else
    on(Ev::Click, "zoomFun", [this](Event& e) { zoomFun(e.targetName()); });
  // Kept by removel: gameEnd silences it on the score scene and after.
  if (tables_.tapEffect.on) on(Ev::MouseDown, "stag_press_fun", [this](Event& e) { stag_press_fun(e); });
  const Scene* resume = tables_.scene(Data::currentlabel);
  // A close-up is not resumed: lastFrame was emptied above, so its closeBtn would have no scene to
  // return to.
  bool playable = resume && (resume->kind == SceneKind::Room || resume->kind == SceneKind::Zoom);
  if (!playable) {
    // A record from elsewhere must not leave the game on its set-up frame.
    for (auto& s : tables_.scenes)
      if (s.kind == SceneKind::Room) {
        Data::currentlabel = s.label;
        break;
      }
  }
  goScene(Data::currentlabel);
}

void GameMc::interaction() {
  // This is the clip's own counter. The time played is Data::timeCount, which is left alone here
  // so that a resumed game keeps its seconds.
  timeCount = 0;
  // An earlier interval left running would make the clock count two seconds for each one.
  if (id) rt().loop().clear(id);
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  id = rt().loop().setInterval(1000, [this, weak] {
    if (weak.lock()) timerfun();
  });
  if (!sharedobj || !sharedobj->has("saved")) setText("timeText", "0:0");
  if (DisplayObject* m = at("btnMute")) {
    m->buttonMode = true;
    m->on(Ev::Click, "soundActions", [this](Event&) { soundActions(); });
  }
  if (DisplayObject* e = at("effectsoundbtn")) {
    e->buttonMode = true;
    e->on(Ev::Click, "effectsoundActions", [this](Event&) { effectsoundActions(); });
  }
  if (DisplayObject* p = at("pausebut")) p->on(Ev::MouseDown, "pauseGame", [this](Event&) { pauseGame(); });
}

void GameMc::timerfun() {
  // The interval keeps ticking during a pause; its ticks just add nothing and write nothing.
  if (pausevar) return;
  Data::timeCount += 1;
  if (sharedobj) sharedobj->set("timeCount", Data::timeCount);
  markSaved();
  setText("timeText", timerText(Data::timeCount));
}

void GameMc::markSaved() {
  if (sharedobj) sharedobj->set("saved", "saved");
}

void GameMc::removel() {
  rt().sound().stopAll();
  if (id) rt().loop().clear(id);
  // Zero means no timer, so neither the destructor nor the next interaction clears a stale id.
  id = 0;
  for (std::size_t i = 1; i < holders_.size(); ++i)
    if (holders_[i]) holders_[i]->off(Ev::MouseDown, "downFun");
  if (DisplayObject* m = at("btnMute")) m->off(Ev::Click, "soundActions");
  if (DisplayObject* p = at("pausebut")) p->off(Ev::MouseDown, "pauseGame");
  off(Ev::MouseUp, "upFun");
  // startgame puts this listener on either the clip or the stage; this line covers the first case
  // and offStage the second.
  off(Ev::Click, "zoomFun");
  if (Stage* s = stage()) offStage(*s);
}

void GameMc::offStage(Stage& s) {
  s.off(Ev::MouseLeave, "upFun1");
  s.off(Ev::MouseUp, "upFun1");
  s.off(Ev::MouseUp, "upFun");
  s.off(Ev::Click, "zoomFun");
}

void GameMc::endLevel(const std::string& scene) {
  // A second call, such as a repeated exit tap, does nothing until the title resets the mark.
  if (ending_) return;
  ending_ = true;
  if (tables_.tapEffect.on && !tables_.tapEffect.gameEndAtTap) gameEnd = true;
  Data::enabletrue();
  // Stops the timer, whose next tick would otherwise write timeCount and "saved" back into the
  // record cleared below.
  removel();
  if (sharedobj) sharedobj->clear();
  goScene(scene);
}

void GameMc::scoreScene() {
  // The score is taken from the play time before the state is reset below.
  setText("score", std::to_string(scoreFor(Data::timeCount)));
  rt().sound().stopAll();
  Data::resets();
  if (sharedobj) sharedobj->clear();
  if (DisplayObject* b = at("playagnbtn")) {
    b->buttonMode = true;
    b->on(Ev::Click, "playagnfn", [this](Event&) { playagnfn(); });
  }
}

void GameMc::playagnfn() {
  Data::resets();
  if (sharedobj) sharedobj->clear();
  // Without a LevelRoot as parent, replay goes back to the title even when the form asks for the
  // root.
  if (auto* root = dynamic_cast<LevelRoot*>(parent()); root && tables_.form.playAgainAtRoot) {
    root->playAgain();
    return;
  }
  goScene("start");
}

}  // namespace engine
