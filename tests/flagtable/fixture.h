/*
 * Builds one flag table level in code and runs it on a headless runtime with a virtual clock, so
 * that time passes when a test calls for it. The tables name symbols, flags and scenes by string,
 * and the clip builder registers symbols under the same strings, so the two must be changed
 * together. The fixture joins them under a root, puts that on the stage and keeps a pointer to the
 * game clip inside it. Its helpers then send pointer events through the stage and advance the
 * clock for the game to react.
 */
#pragma once
// A small flag-table level for the engine's tests: three rooms, zoom views
// with a set target, a single target, a close-up, the puzzles and a door.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "flagtable/art.h"
#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/level.h"
#include "flagtable/var.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace fttest {

using flagtable::Form;
using flagtable::Var;
using platform::LookKind;

// The box is 100 square at y 60, so the x values used below (100, 250, 400) leave a gap of 50
// between neighbours.
inline flagtable::Hotspot spot(int n, const std::string& to, double x) {
  return {n, to, {x, 60, 100, 100}, "spot"};
}

inline platform::Placement at(const std::string& symbol, const std::string& name, double x, double y) {
  return flagtable::place(symbol, name, x, y);
}

// Built at the first call and shared by reference by every test in the process. A test that needs
// other rows passes its own tables to the second constructor of Game.
inline const flagtable::Tables& tables() {
  static const flagtable::Tables made = [] {
    flagtable::Tables t;
    for (int k = 1; k <= 10; ++k) {
      t.flags.push_back("gem" + std::to_string(k) + "_taken");
      t.flags.push_back("gem" + std::to_string(k) + "_hitted");
      t.itemNames["gem" + std::to_string(k)] = "Gem " + std::to_string(k);
    }
    for (auto* f : {"check1", "check2", "check3", "check4", "check5", "setdone", "prize_taken"})
      t.flags.push_back(f);
    std::vector<platform::Placement> gems;
    // Two rows of five: gem 7 has column 6 % 5 = 1 and row 6 / 5 = 1, so it stands at (230, 270).
    for (int k = 1; k <= 10; ++k)
      gems.push_back(at("holder_gem" + std::to_string(k), "h" + std::to_string(k),
                        120.0 + 110.0 * ((k - 1) % 5), 130.0 + 140.0 * ((k - 1) / 5)));
    // The three Room rows come first and agree with the room count below. "p7" is the target of no
    // spot; the inspect row for gem10 names it instead.
    t.scenes = {
        {"p1", Form::Room, "One", {spot(1, "p4", 100), spot(2, "p5", 250)}, {}, {}},
        {"p2", Form::Room, "Two", {}, {}, gems},
        {"p3", Form::Room, "Three", {spot(3, "p6", 100), spot(4, "p8", 250), spot(5, "p9", 400)}, {}, {}},
        {"p4", Form::Zoom, "Set target", {}, {"check1"}, {at("SetTarget", "door1", 300, 100)}},
        {"p5", Form::Zoom, "Single target", {}, {}, {at("SingleTarget", "door1", 300, 100)}},
        {"p6", Form::Zoom, "Nowhere back", {}, {}, {at("GuardedDoor", "door2", 300, 60)}},
        {"p7", Form::CloseUp, "Close-up", {}, {"check2"}, {}},
        {"p8",
         Form::Zoom,
         "Puzzles",
         {},
         {},
         {at("Counter", "counter", 60, 60), at("Swap", "swap", 300, 60), at("Lock", "lock", 520, 60)}},
        {"p9", Form::Zoom, "Door", {}, {}, {at("Door", "door1", 300, 60)}},
    };
    t.rooms = 3;
    // "p6" has no row although a spot in "p3" leads to it, which gives the tests a zoom view
    // without a way back.
    t.back = {{"p4", "p1"}, {"p5", "p1"}, {"p8", "p3"}, {"p9", "p3"}};
    // The counts and names here repeat what the clips are built with: "gem" and 2 in SetTarget,
    // gem3 in SingleTarget. "setdone" is also the flag handed to GuardedDoor.
    t.rules = {{"p4", "gem", 2, "setdone"}, {"p5", "gem3", 0, ""}, {"p9", "gem8", 0, ""}};
    t.inspect = {{"gem10", "p7"}};
    t.closeRows = {{"p7", "check2", "gem10"}};
    t.title = "Test";
    t.walkthrough = {"one",   "two",   "three", "four", "five",   "six",
                     "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    return t;
  }();
  return made;
}

class TestGame : public flagtable::FlagTableGame {
 public:
  TestGame() : flagtable::FlagTableGame(fttest::tables()) {}
};

// The symbol names must match those placed by the scenes, such as "holder_gem1" in "p2" or "Lock"
// in "p8".
inline void addClips(platform::Library& lib) {
  using namespace flagtable;
  for (int k = 1; k <= 10; ++k) {
    std::string id = "gem" + std::to_string(k);
    addItem(lib, id + "Item", "Gem");
    platform::Timeline t;
    t.placements = {place(id + "Item", id, 0, 0)};
    // The id is captured by value because the string ends with this pass of the loop, while the
    // factory can be run later.
    addClip(lib, "holder_" + id, [id] { return platform::make<ItemHolder>(id); }, t, {});
  }
  addItem(lib, "prizeItem", "Prize");
  addClip(
      lib, "SetTarget", [] { return platform::make<SetReceiver>("gem", 2, ""); },
      animTimeline(6, {place("gem1Item", "gem1", 30, 30, 1, 6), place("gem2Item", "gem2", 90, 30, 1, 6)}),
      look(LookKind::Box, 160, 120));
  addClip(
      lib, "SingleTarget", [] { return platform::make<SingleReceiver>("gem3_hitted", "prize"); },
      animTimeline(6, {place("prizeItem", "prize", 60, 60, 6, 6)}), look(LookKind::Box, 160, 120));
  addClip(
      lib, "Door", [] { return platform::make<ExitDoor>(); }, animTimeline(8),
      look(LookKind::Door, 150, 250));
  addClip(
      lib, "GuardedDoor", [] { return platform::make<ExitDoor>("setdone"); }, animTimeline(8),
      look(LookKind::Door, 150, 250));
  // Two buttons that want 3 and 2 clicks.
  addSwitch(lib, "CounterButton", "", 60, 60);
  // The three puzzles of "p8" share "check1" but each names a further flag of its own: "check3"
  // here, "check4" for Swap and "check5" for Lock, so a test can tell them apart.
  addClip(
      lib, "Counter",
      [] {
        return platform::make<ClickCounter>(CounterSpec{{3, 2}, "check1", "check3", ""});
      },
      animTimeline(
          5, {place("CounterButton", "mc1", 40, 40, 1, 1), place("CounterButton", "mc2", 40, 140, 1, 1)}),
      look(LookKind::Box, 100, 200));
  // Four tiles on a 2 x 2 board, each on its partner's marker.
  addShape(lib, "Marker", look(LookKind::Shape, 50, 50, "", true));
  addShape(lib, "Tile", look(LookKind::Button, 40, 40, "", true));
  std::vector<platform::Placement> swap;
  // Centres lie 80 apart, counted along the rows from 1: k = 3 gives column 0, row 1, so (40,
  // 120).
  auto centre = [](int k) {
    return platform::Point{40.0 + 80.0 * ((k - 1) % 2), 40.0 + 80.0 * ((k - 1) / 2)};
  };
  for (int k = 1; k <= 4; ++k)
    swap.push_back(place("Marker", "m" + std::to_string(k), centre(k).x, centre(k).y, 1, 4, 0));
  for (int k = 1; k <= 4; ++k) {
    // Odd tiles start on the next marker and even ones on the one before: 1 and 2 trade places,
    // and so do 3 and 4.
    auto p = centre(k % 2 ? k + 1 : k - 1);
    swap.push_back(place("Tile", "b" + std::to_string(k), p.x, p.y, 1, 4, 1));
  }
  addClip(
      lib, "Swap",
      [] {
        return platform::make<SwapPuzzle>(SwapSpec{4, "check1", "check4", ""});
      },
      animTimeline(5, swap), look(LookKind::Box, 160, 160));
  addDial(lib, "LockDial", 5, 40);
  addClip(
      lib, "Lock",
      [] {
        return platform::make<DialLock>(DialLockSpec{{2, 3}, "check1", "check5", "gem9", ""});
      },
      animTimeline(5, {place("LockDial", "b1", 40, 40, 1, 1), place("LockDial", "b2", 40, 100, 1, 1)}),
      look(LookKind::Box, 100, 160));
}

// A fresh runtime, library and level for each test. Helpers that use ASSERT return only from
// themselves when it fails, so the calling test goes on unless it checks for that.
class Game : public ::testing::Test {
 protected:
  Game() : Game(tables(), addClips, [] { return platform::make<TestGame>(); }) {}
  // A level of a test's own: its tables, its clips and its game clip.
  Game(const flagtable::Tables& t, void (*clips)(platform::Library&),
       std::function<std::shared_ptr<flagtable::FlagTableGame>()> make)
      : runtime_({.headless = true,
                  .virtualClock = true,
                  .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
                  .overrides = {{"dataFolder", dataDir()}}}) {
    // The library is filled before the level root is built from it, and the game clip can be
    // looked up only once that root exists. If "gameMc" is missing or of another type, game is
    // null.
    clips(lib_);
    root_ = flagtable::makeLevelRoot(lib_, t, "TestGame", std::move(make));
    runtime_.stage().setRoot(root_);
    game = dynamic_cast<flagtable::FlagTableGame*>(root_->getChildByName("gameMc"));
  }
  ~Game() override {
    // The stage lets go of the root while the runtime and library are still alive; the members are
    // destroyed after this body.
    runtime_.stage().setRoot(nullptr);
    std::filesystem::remove_all(dataDir());
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  static std::string dataDir() {
    return (std::filesystem::temp_directory_path() / ("flagtable-test-" + std::to_string(::getpid())))
        .string();
  }

  void wait(double ms) { runtime_.advance(ms); }
  platform::Stage& stage() { return runtime_.stage(); }

  // A press and release at the centre of `d` through the real hit testing;
  // false when something else (or nothing) would take it.
  bool tap(platform::DisplayObject* d) {
    // Null is accepted, so the result of find can be passed straight in; a missing or hidden
    // object gives false and no press is sent.
    if (!d || !d->shownOnStage()) return false;
    auto c = d->bounds().centre();
    platform::DisplayObject* hit = stage().hitTarget(c.x, c.y);
    bool reached = hit && d->contains(hit);  // the tap may take both off the stage
    stage().pointerMove(c.x, c.y);
    stage().pointerDown(c.x, c.y);
    stage().pointerUp(c.x, c.y);
    wait(1);
    return reached;
  }
  bool tap(const std::string& child) { return tap(game->getChildByName(child)); }
  // Both objects must exist. The two centres are read before the press, so the drop point does not
  // depend on anything the drag moves.
  void drag(platform::DisplayObject* from, platform::DisplayObject* to) {
    auto a = from->bounds().centre(), b = to->bounds().centre();
    stage().pointerMove(a.x, a.y);
    stage().pointerDown(a.x, a.y);
    wait(50);
    stage().pointerMove(b.x, b.y);
    wait(50);
    stage().pointerUp(b.x, b.y);
    wait(1);
  }
  // Title -> instructions -> "init" -> "p1".
  void play() {
    wait(5);
    ASSERT_TRUE(tap("playbtn"));
    wait(5);
    ASSERT_TRUE(tap("nextbtn"));
    wait(10);
    ASSERT_EQ(game->currentLabel(), "p1");
  }
  // Ends a round in play and starts the next from the title, as play again does.
  void restart() {
    // Before the init frame no round is in play, so there is nothing to end.
    if (game->currentFrame() < flagtable::kInitFrame) return;
    game->gover_fun();
    wait(5);
    game->goto_again();
    wait(5);
  }
  void go(const std::string& scene) { game->gotoAndStop(scene); }
  // Depth first, with each child tested before its own children; the starting object itself is not
  // tested. The first match wins, and "door1" is used in three scenes, so go to the right scene
  // before searching.
  platform::DisplayObject* find(const std::string& name, platform::DisplayObject* in = nullptr) {
    if (!in) in = game;
    for (auto& c : in->children()) {
      if (c->name == name) return c.get();
      if (auto* d = find(name, c.get())) return d;
    }
    return nullptr;
  }
  // Picks up the gems 1..n from "p2" by tapping them.
  void pick(int from, int to) {
    go("p2");
    for (int k = from; k <= to; ++k) {
      // The gem sits inside a holder named "h1", "h2" and so on, so it takes the recursive search
      // to reach it.
      ASSERT_TRUE(tap(find("gem" + std::to_string(k)))) << k;
      wait(400);
    }
  }
  // Plays a clip's animation to its end: input locked on the way, free after.
  void playOut(platform::Clip* clip) {
    ASSERT_TRUE(game->inputLocked());
    // At most 200 steps of 42 ms, 8.4 seconds of virtual time, so a clip that stops early fails
    // the checks below instead of hanging the test.
    for (int i = 0; i < 200 && clip->currentFrame() < clip->totalFrames(); ++i) wait(42);
    EXPECT_FALSE(game->inputLocked());
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
  }
  flagtable::Strip* strip() { return game->invMc1; }
  bool musicPlaying() {
    for (auto& [id, p] : runtime_.sound().current())
      if (p.linkage == "bgsnd") return true;
    return false;
  }

  platform::Runtime runtime_;
  platform::Library lib_;
  platform::DisplayPtr root_;
  // Not owned: it points into the tree held by root_ and is valid as long as that tree keeps the
  // clip.
  flagtable::FlagTableGame* game = nullptr;
};

}  // namespace fttest
