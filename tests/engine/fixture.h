/*
 * Builds the tables and the symbol library of a test level, and a fixture that plays it headless
 * through pointer events. The two halves must agree: scenes and rules in the tables name symbols,
 * children, frames and flags that the library's clips provide. SetUp makes a runtime with its own
 * data folder; load or playLibrary then puts a level root into the host clip, and helpers such as
 * pick, drop and tap work on that level. Time passes only through advance, so a test decides
 * exactly how far an animation or delay has run.
 */
#pragma once
// A small level on the engine: two rooms, a zoom view with a dial lock and a
// pair lock, a close-up, a few items and rules, run on a virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/game_mc.h"
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/symbols.h"

namespace enginetest {

using namespace engine;
using namespace platform;

// A scene row for the test levels.
inline Scene sceneRow(int f, std::string label, SceneKind k, std::vector<Child> kids = {},
                      std::string room = "") {
  Scene s;
  s.frame = f;
  s.label = std::move(label);
  s.kind = k;
  s.children = std::move(kids);
  s.room = std::move(room);
  return s;
}

inline const LevelTables& miniTables() {
  // Built on the first call and shared afterwards, so a test that needs other rows changes a copy.
  // The reference stays valid until the program ends, which the factory in miniLibrary relies on.
  static const LevelTables t = [] {
    LevelTables l;
    l.totalFrames = 20;
    // Takes room before kids, the reverse of sceneRow above, so rows cannot be moved between the
    // two unchanged.
    auto scene = [](int f, std::string label, SceneKind k, std::string room = "",
                    std::vector<Child> kids = {}) {
      Scene s;
      s.frame = f;
      s.label = std::move(label);
      s.kind = k;
      s.room = std::move(room);
      s.children = std::move(kids);
      return s;
    };
    l.scenes = {
        scene(1, "start", SceneKind::Title),
        scene(6, "inst", SceneKind::Instructions),
        scene(11, "game", SceneKind::SetUp),
        scene(12, "main1", SceneKind::Room, "",
              {{"Target1", "tgt", 200, 200},
               {"Tool1", "tool", 420, 200},
               {itemSymbol(1), "pt1", 100, 400},
               {"Spot", "zoom1", 500, 400},
               {"Slots", "slots", 300, 350}}),
        scene(13, "main2", SceneKind::Room, "", {{"Coins", "coins", 200, 200}, {"Pot", "pot", 450, 200}}),
        scene(14, "zoom1", SceneKind::Zoom, "main1",
              {{"Lock2", "lock", 200, 200}, {"Pair", "pair", 450, 200}}),
        scene(15, "iner1", SceneKind::Closeup),
        scene(16, "zoom2", SceneKind::Zoom),
        scene(20, "end", SceneKind::End)};
    // These settings go by position in the list above: 3 is main1 and 7 is zoom2. A scene inserted
    // earlier shifts them.
    l.scenes[3].storesSaved = false;  // the first room, as level 1 has it
    l.scenes[3].pickups = {1};
    l.scenes[7].homeRoom = "main2";  // zoom2 keeps the back target of the view it was opened from
    l.rooms = {"main1", "main2"};
    l.sounds = {{"soundBg", Voice::Music},
                {"click", Voice::Click},
                {"arrowsnd", Voice::Slide},
                {"itemcollect", Voice::Pick}};
    // Row 0 is a blank filler so that item n sits at index n and matches the id "i" plus n. Item 2
    // is the one with a close-up.
    for (int k = 0; k <= 6; ++k) {
      static const char* names[] = {"", "Apple", "Note", "Key", "Tool", "Coin", "Pear"};
      Item it{names[k], k ? "taken" + std::to_string(k) : "", k == 2 ? "iner1" : "",
              item(names[k], 0x336699, 0, 80, {.centred = false})};
      l.items.push_back(it);
    }
    UseRule use;
    use.items = {"i3"};
    use.scene = "main1";
    use.guard = use.used = "used3";
    use.target = "tgt";
    // Copies start from a rule already filled in, so whatever is not overwritten carries over:
    // here the scene main1.
    UseRule keep = use;
    keep.items = {"i4"};
    keep.target = "tool";
    // Cleared because the copy would otherwise still be guarded by used3, the flag of the other
    // target.
    keep.guard = "";
    keep.used = "used4";
    keep.effect = Effect::KeepSlot;
    UseRule slot;
    slot.items = {"i1"};
    slot.scene = "main1";
    slot.target = "slots";
    slot.hit = "";
    slot.effect = Effect::Slot;
    slot.slots = {"b1", "b2"};
    slot.slotFrame = 2;
    slot.slotFlags = "wc";
    UseRule coins;
    coins.items = {"i5", "i6"};
    coins.scene = "main2";
    coins.target = "coins";
    coins.hit = "bhit";
    coins.effect = Effect::Counter;
    coins.slots = {"b1", "b2"};
    // Numbered by order of arrival: the first item dropped sets coin1, the second coin2, and then
    // allcoins is set.
    coins.counterFlags = "coin";
    coins.complete = "allcoins";
    UseRule stage1 = use;
    stage1.scene = "main2";
    stage1.target = "pot";
    stage1.guard = stage1.used = "used5";
    UseRule stage2 = stage1;
    stage2.items = {"i4"};
    stage2.guard = stage2.used = "used6";
    // Frames 4 and 5 must match Pot's steps in miniLibrary: the first stage rests on 4 and the
    // second begins on 5.
    stage2.onFrame = 4;
    stage2.playFrom = 5;
    l.rules = {use, keep, slot, coins, stage1, stage2};
    l.closeRemovals = {{"i2", "gate", 2}};
    l.resumeRemovals = {{"solved1", 3}};
    auto add = [&](std::vector<Data::Flag> f) { l.flags.insert(l.flags.end(), f.begin(), f.end()); };
    add(family("taken", 6));
    add(family("used", 6));
    add(family("solved", 3));
    add(family("wc", 2, 1));
    add(family("coin", 2));
    add({{"gate"}, {"allcoins"}, {"lost", false, false}});
    return l;
  }();
  return t;
}

// The mini level's library, its game clip made from `t` (the mini tables or a variant of them).
inline std::shared_ptr<Library> miniLibrary(const LevelTables& t = miniTables()) {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  // Once used, the clip frees the input lock on its release frame 5 and stays on its rest frame 6.
  addTarget(*lib, "Target1", {.flag = "used3", .release = 5, .rest = 6}, box);
  // Hands item 4 back on frame 5, the counterpart of the KeepSlot rule that holds its inventory
  // slot meanwhile.
  addTarget(*lib, "Tool1", {.release = 5, .rest = 6, .giveBackFrame = 5, .giveBackItem = 4}, box);
  addDialLock(
      *lib, "Lock2",
      {.targets = {2, 3}, .gate = "gate", .usesItem = 3, .solved = "solved1", .release = 4, .rest = 5}, box);
  addDialLock(*lib, "Pair",
              {.pairs = {{4, 6}, {2, 3}}, .dialFrames = 6, .solved = "solved2", .release = 4, .rest = 5},
              box);
  addTarget(*lib, "Hole", {.release = 4, .rest = 5}, box);
  // partFull 5 is the rest frame of Hole, so a part filled on an earlier visit shows its end state
  // at once. Items are dropped on the strip from y -60 to -20, above the parts at y 20.
  addItemSet(*lib, "Coins",
             {.partSymbol = "Hole",
              .parts = {{-30, 20}, {30, 20}},
              .partFlags = "coin",
              .partFull = 5,
              .complete = "allcoins",
              .release = 4,
              .rest = 5,
              .hit = {-60, -60, 120, 40}},
             box);
  addStaged(*lib, "Pot", {.steps = {{"used5", 2, 3, 4}, {"used6", 5, 6, 7}}, .item = 6, .itemFlag = "taken6"},
            box);
  lib->add("Spot", shapeSymbol(hotspot(80, 60, "look"), {.hand = true}));
  lib->add("Slot", clipSymbol(shape(60, 60, 0x333333, true), frames(2)));
  lib->add("Slots", clipSymbol(panel(160, 80, "", {}, kPanelFace),
                               frames(1, {place("Slot", "b1", -40, 0), place("Slot", "b2", 40, 0)})));
  // The factory keeps a reference to t, not a copy, so the tables must outlive the library and
  // each game clip made from it.
  addEngineSymbols(*lib, t, [&t] { return make<GameMc>(t); });
  return lib;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus a running number gives each test its own folder, so saved records never pass
    // between tests or parallel runs.
    dir_ = std::filesystem::temp_directory_path() /
           ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    std::filesystem::create_directories(dir_);
    runtime_ = std::make_unique<Runtime>(
        RuntimeOptions{.headless = true, .virtualClock = true, .overrides = {{"dataFolder", dir_.string()}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
  }
  void TearDown() override {
    // The level is let go before the runtime it ran on, and the folder is removed last, once the
    // runtime using it is gone.
    root_.reset();
    host_.reset();
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }
  static int& serial() {
    static int n = 0;
    return n;
  }

  // The level of `lib` on the stage, played from its title into its first room.
  GameMc& playLibrary(std::shared_ptr<Library> lib) {
    // A test may call this repeatedly on one runtime. The old level is taken off first, so
    // references into it must not be used afterwards.
    if (root_) host_->removeChild(root_.get());
    lib_ = std::move(lib);
    root_ = makeLevelRoot(lib_);
    host_->addChild(root_);
    // Lets the title scene run before playfn leaves it for the instructions; backfn then goes on
    // into the first room.
    advance(50);
    game().playfn();
    game().backfn();
    advance(300);
    return game();
  }
  // Drags the holder of item `n` onto `target` and lets go.
  void drop(int n, const std::string& target) {
    containermc* h = game().holderOf("i" + std::to_string(n));
    ASSERT_NE(h, nullptr);
    // Both points are read before the press, because the drag moves the holder.
    Point from = h->bounds().centre(), to = game().at(target)->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
  }
  // The level's root on the stage: its title scene runs.
  GameMc& load(const LevelTables& t = miniTables()) {
    if (root_) host_->removeChild(root_.get());
    lib_ = miniLibrary(t);
    root_ = makeLevelRoot(lib_);
    host_->addChild(root_);
    runtime_->advance(50);
    return game();
  }
  // Call only after load, play or playLibrary; root_ is empty until then.
  GameMc& game() { return *dynamic_cast<GameMc*>(root_->getChildByName("gameMc")); }
  // From the title through the instructions into the first room.
  GameMc& play() {
    GameMc& g = load();
    g.playfn();
    g.backfn();
    runtime_->advance(300);
    return g;
  }
  void advance(double ms) { runtime_->advance(ms); }
  Record& record() { return runtime_->sharedObject("abcd"); }
  Stage& stage() { return runtime_->stage(); }
  // Picks up item `frame` and waits for it to land.
  void pick(int frame) {
    // Calls the game directly instead of tapping a pickup, so a test can take any of the items in
    // whatever scene is showing.
    game().clickFunction(frame, "taken" + std::to_string(frame));
    advance(800);
  }
  // Item numbers in slot order, since a holder's current frame is its item's number: taking 3 and
  // then 1 gives {3, 1}. A slot kept for a hidden holder counts too.
  std::vector<int> shownItems() {
    std::vector<int> out;
    for (int i = 1; i <= 49; ++i)
      if (game().placed[static_cast<std::size_t>(i)]) out.push_back(game().holder(i)->currentFrame());
    return out;
  }
  void tapAt(Point p) {
    stage().pointerMove(p.x, p.y);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
  }
  // Taps the centre of the bounds, so anything lying above that point receives the tap instead.
  void tap(DisplayObject* d) { tapAt(d->bounds().centre()); }

  std::filesystem::path dir_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<Clip> host_;
  std::shared_ptr<Library> lib_;
  DisplayPtr root_;
};

}  // namespace enginetest
