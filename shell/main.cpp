#include "shell/main.h"

#include <iostream>

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "shell/links.h"
#include "shell/main_app.h"
#include "shell/symbols.h"
#include "shell/today.h"

namespace shell {

using namespace platform;

namespace {
constexpr const char* kAlreadyRunning = "The game is already running.";
constexpr double kAlreadyRunningShownMs = 5000;
constexpr double kSaveNoticeMs = 10000;
}  // namespace

Main::Main() : lib_(std::make_unique<Library>()), slot_(loaderSlot()) {
  name = "root";
  symbol = "Main";
  addSymbols(*lib_);
  setLibrary(lib_.get());
  setTimeline(mainTimeline());
  buildTimeline();
}

// Children go before the library that made them.
Main::~Main() {
  if (hasRuntime() && currentFrame() == 4 && slot_) slot_->unload();
  removeChildren();
}

void Main::buildTimeline() {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { frame2(); });
  addFrameScript(3, [this] { frame3(); });
  addFrameScript(4, [this] { frame4(); });
  addFrameScript(5, [this] { frame5(); });
  addFrameScript(6, [this] { frame6(); });
}

void Main::onAddedToStage() {
  std::weak_ptr<DisplayObject> self = weak_from_this();
  rt().loop().post([self] {
    if (auto keep = self.lock()) static_cast<Main*>(keep.get())->start();
  });
}

void Main::construct() {
  std::weak_ptr<DisplayObject> self = weak_from_this();
  rt().services().onApp([self](AppEvent e) {
    if (auto keep = self.lock()) static_cast<Main*>(keep.get())->handleKeys(static_cast<int>(e));
  });
  // The record is read on the next turn: the splash is shown before the disk
  // is touched. When another copy of the game keeps its progress here, this
  // one reads none.
  if (!rt().alreadyRunning()) {
    rt().loop().post([self] {
      if (auto keep = self.lock()) static_cast<Main*>(keep.get())->readProgress();
    });
  }
  // The day is taken once: a game left running past midnight keeps its day.
  today_ = todayDay(rt().settings().get("date"));
}

void Main::later(double ms, std::function<void()> task) {
  std::weak_ptr<DisplayObject> self = weak_from_this();
  unsigned visit = visit_;
  rt().loop().setTimeout(ms, [self, visit, task = std::move(task)] {
    auto keep = self.lock();
    if (!keep || static_cast<Main*>(keep.get())->visit_ != visit) return;
    task();
  });
}

void Main::wire(const std::string& path, Ev type, const std::string& key, std::function<void()> fn) {
  if (DisplayObject* d = at(path)) d->on(type, key, [fn = std::move(fn)](Event&) { fn(); });
}

void Main::unwire(const std::string& path, Ev type, const std::string& key) {
  if (DisplayObject* d = at(path)) d->off(type, key);
}

void Main::show(const std::string& path, bool shown) {
  if (DisplayObject* d = at(path)) d->visible = shown;
}

void Main::place(const std::string& path, double toX, double toY) {
  if (DisplayObject* d = at(path)) {
    d->x = toX;
    d->y = toY;
  }
}

void Main::showBalance(const std::string& path) {
  if (auto* t = as<TextField>(path)) t->text = std::to_string(progress_.coinPoint);
}

// A record that cannot be saved still gives what it holds: the game plays on
// from it in memory, and says so once.
void Main::readProgress() {
  Record& r = rt().store().record(kProgressRecord);
  progress_.read(r);
  if (r.writable()) return;
  trace("progress: cannot be saved: " + r.whyNotWritable());
  saveNotice_ = true;
  showSaveNotice();
}

// A plain line over the top of every screen for a while; presses go through it.
void Main::showSaveNotice() {
  DisplayObject* notice = saveNotice_ ? at("savenotice") : nullptr;
  if (!notice) return;  // not yet asked for, or the splash is still to come
  saveNotice_ = false;
  notice->visible = true;
  notice->mouseEnabled = false;
  std::weak_ptr<DisplayObject> self = weak_from_this();
  rt().loop().setTimeout(kSaveNoticeMs, [self] {
    if (auto keep = self.lock()) static_cast<Main*>(keep.get())->show("savenotice", false);
  });
}

void Main::storeobject() { store(&Progress::putBalance); }
void Main::storeobject1() { store(&Progress::putRest); }

// Inside a purchase a part is only set: the purchase flushes it with the rest.
void Main::store(void (Progress::*put)(Record&) const) {
  Record& r = rt().store().record(kProgressRecord);
  (progress_.*put)(r);
  if (!purchasing_) progress_.save(r);
}

void Main::purchase(const std::function<void()>& steps) {
  if (purchasing_) return steps();
  purchasing_ = true;
  steps();
  purchasing_ = false;
  progress_.storeAll(rt().store().record(kProgressRecord));
}

// --- screens without a part of their own

void Main::frame1() {
  ++visit_;
  if (rt().alreadyRunning()) return leaveToTheOtherCopy();
  setUpServices();
  showSaveNotice();
}

// Two copies on one data folder would each write their own progress over the
// other's. This one says why it goes, on its splash long enough to be read in
// a window, and ends without touching the store; headless, it ends at once.
void Main::leaveToTheOtherCopy() {
  std::cerr << "roomescape: the game is already running on the data folder "
            << rt().settings().get("dataFolder") << "; this copy ends\n";
  stop();
  show("netcheck", false);
  if (auto* splash = as<Clip>("splash")) {
    splash->stop();
    splash->look.texts = {kAlreadyRunning};
  }
  if (rt().options().headless) return rt().services().exitApp();
  rt().loop().setTimeout(kAlreadyRunningShownMs, [] { rt().services().exitApp(); });
}

void Main::frame2() {
  ++visit_;
  stop();
  rt().sound().stopAll();
  wire("play_btnm", Ev::MouseDown, "play_btnfunm", [this] {
    ad_play();
    gotoAndStop("level");
  });
  wire("more_btn", Ev::Click, "nsrClick", [this] { nsrClick(); });
  // The more-games panel and its three products.
  wire("Symbol26copy2_66", Ev::MouseDown, "open", [this] { show("moregamespanel", true); });
  wire("moregamespanel.close_bt", Ev::MouseDown, "close", [this] { show("moregamespanel", false); });
  const std::pair<const char*, const char*> products[] = {{"Symbol22_24", "productPage1"},
                                                          {"Symbol22copy2_28", "productPage2"},
                                                          {"Symbol22copy_26", "productPage3"}};
  for (auto [button, key] : products) {
    std::string link = key;
    wire(std::string("moregamespanel.") + button, Ev::MouseDown, "open",
         [link] { rt().services().openUrl(linkSetting(link)); });
  }
}

void Main::frame5() {
  ++visit_;
  stop();
  rt().sound().stopAll();
  wire("playag", Ev::Click, "playag", [this] { gotoAndStop("mainpage"); });
  wire("more_btn", Ev::Click, "nsrClick", [this] { nsrClick(); });
}

void Main::frame6() {
  ++visit_;
  stop();
  gotoAndStop("mainpage");
}

Main* mainOf(const DisplayObject* d) {
  for (; d; d = d->parent())
    if (auto* m = dynamic_cast<const Main*>(d)) return const_cast<Main*>(m);
  return nullptr;
}

DisplayPtr makeMain() {
  auto main = make<Main>();
  main->construct();
  return main;
}

}  // namespace shell
