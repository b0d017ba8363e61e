/*
 * Runs the life of a round, from the title through the instructions and set-up to play, the score
 * screen and back to the title. Frame scripts stop the clip on each screen and defer the wiring of
 * its buttons by a moment. The init frame resets the round, then queues Main, which starts the
 * clock and the stage listeners, and the jump to the first scene. Every such delayed call carries
 * the session number it was made under, and raising that number cancels it in effect. Pause and
 * score live in Var, outside the game object.
 */
#include "flagtable/game.h"

#include <cmath>
#include <filesystem>

#include "flagtable/var.h"
#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace flagtable {

using platform::Ev;
using platform::rt;

namespace {
// Linkage names and the voices that stand for them.
const std::pair<const char*, platform::Voice> kSounds[] = {
    {"bgsnd", platform::Voice::Music},    {"button", platform::Voice::Click},
    {"catch", platform::Voice::Pick},     {"drop", platform::Voice::Right},
    {"dropfail", platform::Voice::Wrong}, {"click", platform::Voice::Click},
    {"collect", platform::Voice::Coin},
};
constexpr int kMusicLoops = 10000;

}  // namespace

// The window moves against pos: at 0 its left edge is 25, at -100 it is 125, one slot further
// along. Changing pos shows nothing until this is called.
void Strip::apply() { scrollRect = platform::Rect{25 - pos, -45, kWindow, 90}; }

// Only a reference to the tables is kept, so they must outlive the game.
FlagTableGame::FlagTableGame(const Tables& tables) : tables_(tables) {
  Var::define(tables.flags);
  if (platform::hasRuntime())
    for (auto& [linkage, voice] : kSounds) rt().sound().define(linkage, voice);
}

FlagTableGame::~FlagTableGame() = default;

void FlagTableGame::init() {
  addFrameScript(kStartFrame, [this] {
    stop();
    after(1, [this] { startBgFun(); });
  });
  addFrameScript(kInstFrame, [this] {
    stop();
    after(1, [this] { instBgFun(); });
  });
  addFrameScript(kInitFrame, [this] {
    stop();
    setUp();
  });
  int scenes = static_cast<int>(tables_.scenes.size());
  // k is captured by value, so each scene's script keeps its own number after the loop has moved
  // on.
  for (int k = 1; k <= scenes; ++k)
    addFrameScript(sceneFrame(k), [this, k] {
      stop();
      sceneScript(k);
    });
  // The template's spare zoom-view frames and its bare frame; no jump of a level leads there.
  for (int f = sceneFrame(scenes + 1); f <= kLastTemplateScene; ++f)
    addFrameScript(f, [this] {
      stop();
      show("back_btn", true);
      show("left_btn", false);
      show("right_btn", false);
    });
  addFrameScript(kBareFrame, [this] {
    stop();
    for (auto* n : {"back_btn", "left_btn", "right_btn"}) show(n, false);
  });
  addFrameScript(kGoverFrame, [this] {
    stop();
    if (platform::hasRuntime()) rt().sound().stopAll();
    after(1, [this] { goverBgFun(); });
  });
  addFrameScript(kLastFrame, [this] { stop(); });

  // Whatever the game started must not outlive it on the stage.
  on(Ev::RemovedFromStage, "ft_removed", [this](platform::Event& e) {
    // Only the game's own removal ends the session; an event aimed at another object is ignored.
    if (e.target != this) return;
    ++session_;
    cancelGover();
    if (platform::hasRuntime() && timerInt) rt().loop().clear(timerInt);
    timerInt = 0;
    removeStageListeners();
  });
}

platform::TimerId FlagTableGame::after(double ms, std::function<void()> fn) {
  // Without a runtime fn is dropped, not run at once, so the steps that depend on it do not
  // happen.
  if (!platform::hasRuntime()) return 0;
  // The weak pointer keeps a waiting timer from prolonging the game's life; the lock inside the
  // callback then holds the game while fn runs.
  std::weak_ptr<platform::DisplayObject> self = weak_from_this();
  unsigned session = session_;
  return rt().loop().setTimeout(ms, [self, session, fn = std::move(fn)] {
    auto keep = self.lock();
    auto* game = dynamic_cast<FlagTableGame*>(keep.get());
    if (game && game->session_ == session) fn();
  });
}

void FlagTableGame::show(const std::string& child, bool on) const {
  if (auto* d = getChildByName(child)) d->visible = on;
}

void FlagTableGame::wire(const std::string& child, Ev ev, const std::string& key, std::function<void()> fn) {
  // The key names the handler, so unwire must be given the same event and key to take it off.
  if (auto* d = getChildByName(child)) d->on(ev, key, [fn = std::move(fn)](platform::Event&) { fn(); });
}

void FlagTableGame::unwire(const std::string& child, Ev ev, const std::string& key) {
  if (auto* d = getChildByName(child)) d->off(ev, key);
}

// --- title and instructions

void FlagTableGame::startBgFun() {
  wire("playbtn", Ev::MouseDown, "goto_play", [this] { goto_play(); });
  wire("moregames", Ev::MouseDown, "goto_links", [this] { goto_links(); });
}

void FlagTableGame::goto_play() {
  playSound("button");
  // Taken off before the jump, so a further press cannot start it again.
  unwire("playbtn", Ev::MouseDown, "goto_play");
  gotoAndStop("inst");
}

void FlagTableGame::goto_links() {
  if (!platform::hasRuntime()) return;
  std::string url = rt().settings().link("developerPage");
  if (url.empty()) {
    platform::trace("flagtable: no developer page set");
    return;
  }
  rt().services().openUrl(url);
}

void FlagTableGame::instBgFun() {
  wire("nextbtn", Ev::MouseDown, "goto_nexts", [this] { goto_nexts(); });
}

void FlagTableGame::goto_nexts() {
  playSound("button");
  unwire("nextbtn", Ev::MouseDown, "goto_nexts");
  gotoAndStop("init");
}

// --- set-up

void FlagTableGame::setUp() {
  // A new round: nothing scheduled by the last one may reach into it.
  ++session_;
  // The pending end and the clock have timer ids of their own, so they are cleared here as well as
  // outdated by the session.
  cancelGover();
  if (platform::hasRuntime() && timerInt) rt().loop().clear(timerInt);
  timerInt = 0;
  timeCount = 0;
  showTime();
  soundStatus = 1;
  wire("walkthrough", Ev::Click, "walkFunc", [this] { walkFunc(); });
  speed = 0;
  moved = draged = gameEnd = false;
  tempMc = curMc = zomMc = nullptr;
  // Leaves just the placeholder; real items start at index 1.
  invArr.assign(1, nullptr);
  // Stays null when the frame has no strip, which is why Main tests it before use.
  invMc1 = invMc() ? dynamic_cast<Strip*>(invMc()->getChildByName("mc")) : nullptr;
  show("hand", false);
  show("closebtn", false);
  // Both calls are made after the session was raised, so they belong to the new round. Main is
  // queued ahead of the jump to the first scene.
  after(1, [this] { Main(); });
  after(1, [this] { gotoAndStop("p1"); });
}

void FlagTableGame::Main() {
  Init();
  if (invMc1) {
    invMc1->pos = invMc1->vx = 0;
    invMc1->apply();
  }
  if (auto* inv = invMc()) {
    // The number is the direction handed to over_fun: -1 for the left arrow, 1 for the right.
    for (auto [button, dir] : {std::pair{"Lbtn", -1}, std::pair{"Rbtn", 1}}) {
      platform::DisplayObject* arrow = inv->getChildByName(button);
      if (!arrow) continue;
      arrow->buttonMode = true;
      arrow->on(Ev::RollOver, "over_fun",
                [this, arrow, dir = dir](platform::Event&) { over_fun(arrow, dir); });
      arrow->on(Ev::RollOut, "out_fun", [this, arrow](platform::Event&) { out_fun(arrow); });
    }
  }
  if (!platform::hasRuntime()) return;
  auto& st = rt().stage();
  // These listeners sit on the stage, not on the game, and hold a bare this. removeStageListeners
  // must therefore take off the same four keys before the game goes away.
  st.on(Ev::MouseDown, "ft_stag_press", [this](platform::Event&) { stag_press_fun(); });
  st.on(Ev::MouseUp, "ft_reles", [this](platform::Event&) { reles_fun(); });
  st.on(Ev::MouseLeave, "ft_leave", [this](platform::Event&) { leave_fun(); });
  st.on(Ev::EnterFrame, "ft_eve", [this](platform::Event&) { eve_fun(); });
}

void FlagTableGame::Init() {
  show("pauseMc", false);
  // The mute clip shows the sound choice: frame 1 for on, frame 2 for off.
  if (soundStatus == 1) {
    startMusic();
    if (auto* m = part<platform::Clip>("mute")) m->gotoAndStop(1);
  } else if (auto* m = part<platform::Clip>("mute")) {
    m->gotoAndStop(2);
  }
  if (platform::hasRuntime()) {
    // A second call must not leave two intervals running, or each second would count twice.
    if (timerInt) rt().loop().clear(timerInt);
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    // Unlike after(), this interval does not look at the session. Whatever ends a round has to
    // clear timerInt itself.
    timerInt = rt().loop().setInterval(1000, [self] {
      if (auto keep = self.lock()) static_cast<FlagTableGame*>(keep.get())->timer_fun();
    });
  }
  wire("right_btn", Ev::Click, "goto_right_fun", [this] { goto_right_fun(); });
  wire("left_btn", Ev::Click, "goto_left_fun", [this] { goto_left_fun(); });
  wire("back_btn", Ev::Click, "goto_back_fun", [this] { goto_back_fun(); });
  wire("pauseBtn", Ev::Click, "pause_fun", [this] { pause_fun(); });
  // wire() looks only among the game's own children, so the button inside the pause panel is
  // reached by hand. It shares the toggle with pauseBtn: one call pauses, the next resumes.
  if (auto* pm = getChildByName("pauseMc"))
    if (auto* btn = pm->getChildByName("btn"))
      btn->on(Ev::Click, "pause_fun", [this](platform::Event&) { pause_fun(); });
  wire("mute", Ev::MouseDown, "mute_fun", [this] { mute_fun(); });
}

// --- clock, pause, sound

std::string FlagTableGame::formatTime(int seconds) {
  // Pads to two digits but never shortens, and minutes do not roll over into hours: 3725 seconds
  // give "62:05".
  auto two = [](int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
  return two(seconds / 60) + ":" + two(seconds % 60);
}

int FlagTableGame::scoreFor(int seconds) {
  // Also keeps the division below from meeting a zero.
  if (seconds <= 0) return 0;
  // Faster play scores higher: 90 seconds give 6666.67, cut to 6666.
  return static_cast<int>(std::trunc(60.0 * 10000.0 / seconds));
}

void FlagTableGame::showTime() {
  std::string shown = formatTime(timeCount);
  // Split at the colon and not at a fixed place, since the minutes can grow to three digits.
  auto colon = shown.find(':');
  min = shown.substr(0, colon);
  sec = shown.substr(colon + 1);
  if (auto* t = part<platform::TextField>("time_txt")) {
    t->text = min + ":" + sec;
    // The field holds its text twice, in itself and in its look, and both must change together.
    t->look.caption = t->text;
  }
}

void FlagTableGame::timer_fun() {
  // The interval goes on ticking during a pause; those seconds are just not counted.
  if (Var::Pause) return;
  ++timeCount;
  showTime();
}

void FlagTableGame::startMusic() {
  if (!platform::hasRuntime()) return;
  auto& snd = rt().sound();
  // Stops the track still playing, so that two loops of the music never overlap.
  if (bgChannel && snd.playing(bgChannel)) snd.stop(bgChannel);
  bgChannel = snd.play("bgsnd", 1, kMusicLoops);
}

// The mute button always shows the player's sound choice; a pause silences
// the music without changing that choice, and the music waits for the resume.
void FlagTableGame::pause_fun() {
  Var::Pause = !Var::Pause;
  if (Var::Pause) {
    show("pauseMc", true);
    if (platform::hasRuntime()) rt().sound().stopAll();
    // stopAll has ended the music too, so the old channel id is of no further use.
    bgChannel = 0;
  } else {
    show("pauseMc", false);
    // A player who has muted the game gets it back silent.
    if (soundStatus == 1) startMusic();
  }
}

void FlagTableGame::mute_fun() {
  auto* m = part<platform::Clip>("mute");
  if (soundStatus == 1) {
    soundStatus = 0;
    if (platform::hasRuntime()) rt().sound().stopAll();
    bgChannel = 0;
    if (m) m->gotoAndStop(2);
  } else {
    soundStatus = 1;
    if (m) m->gotoAndStop(1);
    if (!Var::Pause) startMusic();
  }
}

void FlagTableGame::playSound(const std::string& sound) {
  if (platform::hasRuntime()) rt().sound().play(sound);
}

// --- input lock

void FlagTableGame::mouse_disable_fun(platform::DisplayObject* by) {
  mouseEnabled = false;
  mouseChildren = false;
  // Kept apart from locker_, because an expired weak pointer looks the same as one never set.
  // watchLock needs to tell a vanished locker from a lock taken without one.
  lockerSet_ = by != nullptr;
  locker_ = by ? by->weak_from_this() : std::weak_ptr<platform::DisplayObject>{};
}

void FlagTableGame::mouse_enable_fun() {
  mouseEnabled = true;
  mouseChildren = true;
  lockerSet_ = false;
  locker_.reset();
}

// A clip that locked the input and was then taken off the stage before its
// unlocking frame would leave the game deaf for good.
void FlagTableGame::watchLock() {
  // A lock taken without a clip is left alone here and lasts until mouse_enable_fun is called.
  if (!inputLocked() || !lockerSet_) return;
  auto by = locker_.lock();
  // The lock is dropped when its clip is destroyed, off the stage or no longer inside the game.
  if (!by || !by->onStage() || !contains(by.get())) mouse_enable_fun();
}

// --- the end

void FlagTableGame::gover_later(double ms) {
  // A new request replaces the pending one, so the delay counts from the latest call.
  cancelGover();
  goverTimer_ = after(ms, [this] {
    // This timer has already fired; forgetting its id first keeps cancelGover from clearing a
    // spent one.
    goverTimer_ = 0;
    gover_fun();
  });
}

void FlagTableGame::cancelGover() {
  if (goverTimer_ && platform::hasRuntime()) rt().loop().clear(goverTimer_);
  goverTimer_ = 0;
}

void FlagTableGame::gover_fun() {
  // Only a game in play ends, and only once.
  if (gameEnd || currentFrame() < kInitFrame || currentFrame() >= kGoverFrame) return;
  // Outdates whatever after() still has waiting, so no delayed step of the round can act on the
  // score screen.
  ++session_;
  cancelGover();
  if (platform::hasRuntime()) {
    rt().sound().stopAll();
    if (timerInt) rt().loop().clear(timerInt);
  }
  timerInt = 0;
  bgChannel = 0;
  // Taken from the clock now; timeCount is not reset until the next set-up.
  Var::gameScore = scoreFor(timeCount);
  // A clip may still hold the input lock, which would leave the score screen's buttons deaf.
  mouse_enable_fun();
  gameEnd = true;
  removeAllFun();
  gotoAndStop("gover");
}

void FlagTableGame::removeStageListeners() {
  if (!platform::hasRuntime()) return;
  auto& st = rt().stage();
  st.off(Ev::MouseDown, "ft_stag_press");
  st.off(Ev::MouseUp, "ft_reles");
  st.off(Ev::MouseLeave, "ft_leave");
  st.off(Ev::EnterFrame, "ft_eve");
}

void FlagTableGame::removeAllFun() {
  removeStageListeners();
  // The drag has to stop before tempMc is let go below, while the item can still be reached.
  if (tempMc) tempMc->stopDrag();
  // Starts at 1 to pass over the placeholder. Each item is taken from whatever parent it has at
  // the moment, before the array gives up its hold.
  for (std::size_t i = 1; i < invArr.size(); ++i)
    if (auto& it = invArr[i]; it && it->parent()) it->parent()->removeChild(it.get());
  invArr.assign(1, nullptr);
  tempMc = curMc = zomMc = nullptr;
  draged = false;
}

void FlagTableGame::goverBgFun() {
  if (auto* t = part<platform::TextField>("score_txt")) {
    // The cast to a whole number makes the text read 6666, with no decimals.
    t->text = std::to_string(static_cast<long long>(Var::gameScore));
    t->look.caption = t->text;
  }
  wire("playAgain", Ev::MouseDown, "goto_again", [this] { goto_again(); });
  wire("moregames", Ev::MouseDown, "goto_links", [this] { goto_links(); });
}

void FlagTableGame::goto_again() {
  playSound("button");
  unwire("playAgain", Ev::MouseDown, "goto_again");
  // The shared flags are reset here, before the title returns; the game's own fields wait for
  // setUp on the init frame.
  Var::resetVar();
  ++session_;
  cancelGover();
  gotoAndStop("start");
}

void FlagTableGame::walkFunc() {
  auto* walk = getChildByName("walk");
  if (!walk || !platform::hasRuntime()) return;
  platform::TweenSpec spec;
  // Slides the panel to x 0 wherever it stands, so a repeated click ends in the same place.
  spec.to = {{platform::Prop::X, 0}};
  spec.seconds = 0.5;
  spec.easing = platform::Ease::BounceIn;
  rt().tweens().to(walk->self(), spec);
}

}  // namespace flagtable
