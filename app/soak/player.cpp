#include "app/soak/player.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/drive/driver.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace soak {

using namespace platform;

namespace {

// The shell's buttons that take the player out of the level or the game.
// Random taps leave them alone; the leave and restart moves use them, at a
// rate of their own.
const std::set<std::string> kLeaving = {"levelSelect", "menubt", "yes_btn"};
constexpr unsigned kLeaveChance = 1000000 / 300;  // per million events

// Panels of the shell: where a panel shows, its close button, and what opens it.
struct Panel {
  const char* panel;
  const char* close;
  const char* open;
};
constexpr Panel kPanels[] = {
    {"optionPanel", "optionPanel.closebt", "optionbt.mc.Menu_bt"},
    {"hintbox", "hintbox.close_bt", "optionbt.hint_mc"},
    {"hintboxpanel", "hintboxpanel.close_bt", ""},
    {"walkpanel", "walkpanel.close_bt", "optionPanel.Symbol22_183"},
    {"purchasepanel", "purchasepanel.close_bt", ""},
    {"gamesClose_mc", "gamesClose_mc.no_btn", ""},
};

// The engines' pause buttons and the buttons that end a pause.
constexpr const char* kPauses[] = {"@.pausebut", "@.pauseBtn"};
constexpr const char* kResumes[] = {"@.pauseMc.MC", "@.pauseMc.btn"};

struct Move {
  int weight;  // out of the sum of all weights
  void (Player::*run)();
};

bool takesPresses(const DisplayObject& d) {
  return d.buttonMode || d.listensFor(Ev::MouseDown) || d.listensFor(Ev::MouseUp) || d.listensFor(Ev::Click);
}

// Shown objects that a press could reach and that something listens to:
// input not switched off along the parent chain (a parent's mouseChildren),
// a hand cursor or a mouse listener on it or an ancestor below the stage.
void pressables(DisplayObject& d, bool takes, std::vector<DisplayObject*>& out) {
  if (!d.visible || d.alpha <= 0 || kLeaving.count(d.name)) return;
  takes = takes || takesPresses(d);
  bool drawn = d.look.kind != LookKind::None || (!d.mouseChildren && d.numChildren() > 0);
  if (takes && drawn && d.mouseEnabled) out.push_back(&d);
  if (d.mouseChildren)
    for (auto& c : d.children()) pressables(*c, takes, out);
}

// Shown clips with an instance name below `root`: where a dragged item may
// land (the rules test named targets and their parts).
void targets(DisplayObject& d, std::vector<DisplayObject*>& out) {
  if (!d.visible || d.alpha <= 0) return;
  if (!d.name.empty() && !d.bounds().empty()) out.push_back(&d);
  for (auto& c : d.children()) targets(*c, out);
}

// Input reaches the game clip's children: neither it nor a parent has
// switched its children's input off.
bool inputOpen(const DisplayObject& game) {
  for (const DisplayObject* d = &game; d; d = d->parent())
    if (!d->mouseChildren) return false;
  return true;
}

AppProbe* appOf(drive::Driver& driver) {
  Runtime* rt = driver.runtime();
  return rt ? dynamic_cast<AppProbe*>(rt->stage().root()) : nullptr;
}

}  // namespace

// Without a number of rounds given, a round of random play per this many
// events, at most kMaxRounds. Random play wanders off from where its round
// began within a few hundred events, so short rounds from many cut points
// reach the most; but every round starts the game afresh and replays its
// script that far, so a run keeps its rounds to tens.
constexpr long kEventsPerRound = 400;
constexpr long kMaxRounds = 50;

Player::Player(int level, unsigned seed, std::string levelFolder, std::string walkthrough)
    : level_(level), levelFolder_(std::move(levelFolder)), walkthrough_(std::move(walkthrough)) {
  // Each level plays its own sequence, the same alone as among all levels.
  std::seed_seq seq{seed, static_cast<unsigned>(level)};
  rng_.seed(seq);
  report_.level = level;
}

Player::~Player() = default;

LevelReport Player::play(long events, int rounds, const std::function<void(const LevelReport&)>& progress) {
  progress_ = progress;
  if (walkthrough_.empty())
    rounds = 1;
  else if (rounds < 1)
    rounds = static_cast<int>(std::clamp(events / kEventsPerRound, 1L, kMaxRounds));
  for (int round = 0; round < rounds && !over_; ++round) {
    if (!begin(round, rounds)) break;
    const long until = events * (round + 1) / rounds;
    while (report_.events < until && !over_) {
      watchFrames();
      step();
      ++report_.events;
      observe(true);
      if (progress_) progress_(report_);
    }
    endRound();
  }
  driver_.reset();  // and the store's folder with it
  if (progress_) progress_(report_);
  return report_;
}

// A fresh driver and store: replayed from the walkthrough up to this round's
// cut point, or without one from the main page as a player who has bought
// the level.
bool Player::begin(int round, int rounds) {
  watching_ = false;
  driver_ = std::make_unique<drive::Driver>();
  if (!levelFolder_.empty()) driver_->runLine("set levelFolder " + levelFolder_);
  if (!walkthrough_.empty()) {
    ++report_.starts;
    auto replay = walkthrough_.replay(*driver_, level_, walkthrough_.cut(round, rounds, rng_), [&] {
      ++report_.steps;
      observe(false);
      if (progress_) progress_(report_);
    });
    // The walkthrough's own test tells of its failures; the log keeps them
    // beside a problem this round may meet.
    for (auto& f : replay.failures) std::cerr << "replay " << f << '\n';
    if (driver_->runtime()) return true;
  }
  // Coins for whatever the player buys on the way; the level is open.
  driver_->runLine("seed room1 coinPoint 100000");
  driver_->runLine("seed room1 levelopen_" + std::to_string(level_) + " true");
  if (std::string err = driver_->runLine("start"); !err.empty()) {
    problem("cannot start: " + err);
    return false;
  }
  return true;
}

LevelProbe* Player::probe() const {
  AppProbe* app = appOf(*driver_);
  return app ? dynamic_cast<LevelProbe*>(app->gameClip()) : nullptr;
}

bool Player::inLevel() const { return levelRunning(*driver_, level_); }

void Player::step() {
  if (driver_->runtime()->quitRequested()) return restartGame();
  if (!inLevel()) return towardLevel();
  outside_ = 0;
  // Back on the level's title a player mostly goes on with the game they
  // left, so a round keeps the state its cut point gave it.
  if (rng_() % 4 && tap("@.continuebtn")) return pause(300);
  // Leaving and restarting come about once in 300 events, however long the run.
  if (rng_() % 1000000 < kLeaveChance) {
    // A lock on at the leaving is checked first: the level takes it along.
    if (!inputOpen(*appOf(*driver_)->gameClip())) checkLock();
    return rng_() % 5 < 3 ? leaveLevel() : restartGame();
  }
  static constexpr Move kMoves[] = {
      {600, &Player::tapPressable}, {160, &Player::dragItem},   {60, &Player::tapAnywhere},
      {60, &Player::togglePanel},   {40, &Player::togglePause}, {20, &Player::pressBack},
      {60, &Player::idle},
  };
  int sum = 0;
  for (auto& m : kMoves) sum += m.weight;
  int pick = static_cast<int>(rng_() % static_cast<unsigned>(sum));
  for (auto& m : kMoves) {
    if (pick < m.weight) return (this->*m.run)();
    pick -= m.weight;
  }
}

// One event on the way into the level: through the splash, the main page and
// the level select's pages to the level's button.
void Player::towardLevel() {
  // A level that cannot be entered in this many events never will be.
  if (++outside_ > 400) {
    problem("the level could not be entered");
    over_ = true;
    return;
  }
  if (outside_ % 100 == 0) return restartGame();
  for (auto& p : kPanels)
    if (tap(p.close)) return;
  AppProbe* app = appOf(*driver_);
  std::string screen = app ? app->screenLabel() : "";
  if (screen == "mainpage") {
    if (!tap("play_btnm")) pause(500);
    return;
  }
  if (screen == "level") {
    std::string slots = "comm1.commonlevel1.S";
    if (tap(slots + std::to_string(level_))) return pause(200);
    // Page towards the level: back while a later level shows.
    bool later = false;
    for (int k = level_ + 1; k <= 30; ++k)
      if (DisplayObject* s = driver_->resolve(slots + std::to_string(k)); s && drive::reachablePoint(*s))
        later = true;
    tap(later ? "prevlevel" : "nextlevel");
    return pause(600);
  }
  if (screen == "game" && app->gameClip() == nullptr) return pause(200);  // still loading
  if (screen == "game") return leaveLevel();                              // another level
  pause(500);
}

// A random point of a random pressable object, tried through the real hit
// testing: one probe a try keeps long soaks cheap.
void Player::tapPressable() {
  std::vector<DisplayObject*> objects;
  Stage& stage = driver_->runtime()->stage();
  for (auto& c : stage.children()) pressables(*c, false, objects);
  const Rect screen{0, 0, kStageWidth, kStageHeight};
  for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
    DisplayObject* d = objects[rng_() % objects.size()];
    Rect b = d->bounds();
    if (!b.intersects(screen)) continue;
    double x = std::clamp(b.x + b.w * (rng_() % 1000) / 1000.0, 0.0, kStageWidth - 1);
    double y = std::clamp(b.y + b.h * (rng_() % 1000) / 1000.0, 0.0, kStageHeight - 1);
    DisplayObject* hit = stage.hitTarget(x, y);
    if (hit && (d->contains(hit) || (hit->contains(d) && !hit->mouseChildren))) {
      tapPoint(x, y);
      return pause(300);
    }
  }
  tapAnywhere();
}

void Player::tapAnywhere() {
  tapPoint(static_cast<double>(rng_() % static_cast<unsigned>(kStageWidth)),
           static_cast<double>(rng_() % static_cast<unsigned>(kStageHeight)));
  pause(300);
}

void Player::tapPoint(double x, double y) {
  Stage& stage = driver_->runtime()->stage();
  for (DisplayObject* d = stage.hitTarget(x, y); d; d = d->parent())
    if (kLeaving.count(d->name)) return;
  stage.pointerMove(x, y);
  stage.pointerDown(x, y);
  if (rng_() % 4 == 0) settle();  // a slow finger
  stage.pointerUp(x, y);
  settle();
}

void Player::dragItem() {
  LevelProbe* level = probe();
  std::vector<DisplayObject*> items;
  if (level)
    for (DisplayObject* d : level->heldItems())
      if (d->shownOnStage()) items.push_back(d);
  if (items.empty()) return tapPressable();
  DisplayObject* item = items[rng_() % items.size()];
  auto from = drive::reachablePoint(*item);
  if (!from) return tapPressable();
  std::vector<DisplayObject*> onto;
  targets(*appOf(*driver_)->gameClip(), onto);
  Point to = onto.empty() ? Point{400, 240} : onto[rng_() % onto.size()]->bounds().centre();
  Stage& stage = driver_->runtime()->stage();
  stage.pointerMove(from->x, from->y);
  stage.pointerDown(from->x, from->y);
  settle();
  const int steps = 2 + static_cast<int>(rng_() % 6);
  for (int i = 1; i <= steps; ++i) {
    stage.pointerMove(from->x + (to.x - from->x) * i / steps, from->y + (to.y - from->y) * i / steps);
    settle();
  }
  // Now and then the pointer leaves the window instead of letting go.
  if (rng_() % 12 == 0)
    stage.pointerLeave();
  else
    stage.pointerUp(to.x, to.y);
  settle();
  pause(300);
}

void Player::togglePanel() {
  for (auto& p : kPanels)
    if (DisplayObject* d = driver_->resolve(p.panel); d && d->shownOnStage() && rng_() % 2 && tap(p.close))
      return pause(300);
  std::vector<const char*> openers;
  for (auto& p : kPanels)
    if (*p.open) openers.push_back(p.open);
  if (!tap(openers[rng_() % openers.size()])) tapPressable();
  pause(300);
}

void Player::togglePause() {
  for (auto* r : kResumes)
    if (tap(r)) return pause(300);
  for (auto* p : kPauses)
    if (tap(p)) return pause(1000);
  tapPressable();
}

void Player::pressBack() {
  driver_->runLine("key back");
  pause(300);
}

// Out through the option panel, to the level select or the main page.
void Player::leaveLevel() {
  tap("optionbt.mc.Menu_bt");
  tap(rng_() % 2 ? "optionPanel.levelSelect" : "optionPanel.menubt");
  pause(300);
}

// The game ends and starts again on the same store; sometimes through the
// exit dialog, as a player would quit.
void Player::restartGame() {
  if (rng_() % 2 && !driver_->runtime()->quitRequested()) {
    driver_->runLine("key back");
    tap("gamesClose_mc.yes_btn");
  }
  driver_->runLine("restart");
  checkStore(driver_->runtime()->store(), "restart");
  pause(1000);
}

// Long enough for an animation and its input lock to run out.
void Player::idle() { driver_->runtime()->advance(400 + static_cast<double>(rng_() % 1600)); }

bool Player::tap(const std::string& path) {
  if (path.empty() || !driver_->runtime()) return false;
  DisplayObject* d = driver_->resolve(path);
  if (!d || !d->shownOnStage() || !drive::reachablePoint(*d)) return false;
  bool tapped = driver_->runLine("tap " + path).empty();
  seeScene();  // a scene left on a timer a moment after the tap ("game")
  return tapped;
}

// Mostly a frame or a few, now and then up to `maxMs`.
void Player::pause(int maxMs) {
  int ms =
      rng_() % 4 ? static_cast<int>(rng_() % 100) : static_cast<int>(rng_() % static_cast<unsigned>(maxMs));
  driver_->runtime()->advance(ms);
}

void Player::settle() { driver_->runtime()->advance(kFramePeriodMs); }

// Counts the scenes the game clip shows and the flags that have left their
// first value, over every load of the level; `reached`: in random play (the
// replay only learns the names and the first values, from the fresh level).
void Player::observe(bool reached) {
  if (!inLevel()) return;
  LevelProbe* level = probe();
  if (!level) return;
  const void* game = level;
  if (game != counted_ || report_.events % 64 == 0) {
    counted_ = game;
    for (auto& s : level->sceneLabels()) scenes_.insert(s);
    for (auto& f : level->flagNames())
      if (!firstValue_.count(f)) firstValue_[f] = level->flag(f).value_or("");
    for (auto& f : level->flagsNeverSet()) neverSet_.insert(f);
    report_.scenesTotal = static_cast<int>(scenes_.size());
    report_.flagsTotal = static_cast<int>(firstValue_.size() - neverSet_.size());
  }
  watching_ = reached;
  if (!reached) return;
  seeScene();
  for (auto& [name, first] : firstValue_) {
    if (flagsSet_.count(name) || level->flag(name).value_or("") == first) continue;
    if (neverSet_.count(name))
      problem("flag " + name + " set, which its table says nothing in the level sets");
    else
      flagsSet_.insert(name);
  }
  report_.flagsSet = static_cast<int>(flagsSet_.size());
}

// Scenes that last less than an event (the set-up frame, "end" before the
// shell takes the level away) are seen on every frame of random play.
void Player::watchFrames() {
  Runtime* rt = driver_->runtime();
  if (!rt) return;
  rt->loop().setFrameHandler([this, rt] {
    seeScene();  // what a timer showed since the last frame
    rt->frame();
    seeScene();
  });
}

void Player::seeScene() {
  if (!watching_ || !inLevel()) return;
  LevelProbe* level = probe();
  if (!level) return;
  if (std::string s = level->sceneLabel(); scenes_.count(s) && scenesSeen_.insert(s).second)
    report_.scenesReached = static_cast<int>(scenesSeen_.size());
}

// The store a start opened is the one the game left: not set aside as
// unreadable, and writable. Each kind of problem is told once.
bool Player::checkStore(const Store& store, const std::string& when) {
  std::string problem;
  if (!store.setAside().empty())
    problem = "store set aside on " + when;
  else if (!store.writable())
    problem = "store not writable on " + when;
  if (problem.empty()) return true;
  this->problem(problem);
  return false;
}

// Each problem is told once, however many rounds meet it.
void Player::problem(const std::string& what) {
  if (std::find(report_.problems.begin(), report_.problems.end(), what) == report_.problems.end())
    report_.problems.push_back(what);
}

// 10 s on, with no input, the level's input lock must be off.
void Player::checkLock() {
  if (!inLevel()) return;
  driver_->runtime()->advance(10000);
  if (DisplayObject* game = inLevel() ? appOf(*driver_)->gameClip() : nullptr; game && !inputOpen(*game))
    problem("stuck input lock" + (probe() ? " in scene " + probe()->sceneLabel() : std::string()));
}

// 10 s after a round's last event the input lock must be off; then the
// store file must open again as a store, and take a write.
void Player::endRound() {
  if (driver_->runtime()) checkLock();
  driver_->stop();
  if (std::string folder = driver_->dataFolder(); !folder.empty()) {
    Store store((std::filesystem::path(folder) / "store.sqlite").string());
    Record& r = store.record("soak");
    r.set("reopened", true);
    if (checkStore(store, "reopen") && !r.flush()) problem("store not writable on reopen");
  }
}

}  // namespace soak
