// Target props, doors, the exit door, one-shot animations.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Runs clips that play one animation and then rest: Target, whose frame 1 waits or skips by its
// flag, and OneShot, which starts by itself once its triggers are set. Both check a flag on frame
// 1, so a finished clip goes straight to its rest frame, where rewards, level ends and scene
// changes are handled. The game is locked while the animation plays. The add functions place the
// pickup or scene button on that same rest frame, and the told targets are a table turned into
// addTarget calls.
class Target : public Prop {
 public:
  explicit Target(TargetRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      // A replaying target with its flag set runs its animation again instead of skipping to the
      // rest.
      if (row_.replays && !row_.flag.empty() && Data::flag(row_.flag))
        gotoAndPlay(2);
      else
        stopOrSkip(row_.flag, row_.rest);
    });
    addFrameScript(2, [this] { lockOn(); });
    if (row_.giveBackFrame) {
      addFrameScript(row_.giveBackFrame, [this] {
        // When give-back and release share a frame, this script unlocks, as the separate release
        // script below is then not added.
        if (row_.giveBackFrame == row_.release) lockOff();
        if (GameMc* g = game()) {
          // One of three is done, in this order: a kept slot, the row's own callback, or simply
          // showing the item again.
          if (row_.keepSlot.item)
            keepSlot(row_.keepSlot);
          else if (row_.atGiveBack)
            row_.atGiveBack(*g);
          else
            g->visibletrue(row_.giveBackItem);
        }
      });
    }
    if (row_.release != row_.giveBackFrame)
      addFrameScript(row_.release, [this] {
        lockOff();
        if (GameMc* g = game(); g && !row_.sceneAtRelease.empty()) g->goScene(row_.sceneAtRelease);
      });
    // The rest work needs a frame of its own: past 1 and apart from the give-back and release
    // frames.
    if (row_.rest > 1 && row_.rest != row_.giveBackFrame && row_.rest != row_.release)
      addFrameScript(row_.rest, [this] { rest(); });
    // With a sceneFrame the change of scene happens there, and rest() leaves it out so that it is
    // not asked for twice.
    if (row_.sceneFrame)
      addFrameScript(row_.sceneFrame, [this] {
        if (GameMc* g = game()) g->goSceneLocked(row_.sceneAtRest);
      });
  }

 private:
  void rest() {
    stop();
    // The flag check keeps a later visit that skips to the rest from handing the item over again.
    // addTarget places no pickup for such a row.
    if (row_.giveAtRest) {
      // Handed over at once, no tap and no sound; the flight stores the flag.
      if (GameMc* g = game(); g && row_.item && !Data::flag(row_.itemFlag))
        g->clickFunction(row_.item, row_.itemFlag);
    } else if (row_.item) {
      offer(row_.rewardChild, row_.item, row_.itemFlag, row_.companions);
    }
    if (!row_.clue.empty()) mark(row_.clue, row_.clueStored);
    if (row_.exit) {
      // Held by the game clip, the lock outlasts this clip until the end scene.
      if (GameMc* g = game(); g && row_.holdLock) g->keepLock();
      endLevelSoon(row_.endScene);
    }
    // The lock goes on into the next scene, for what that scene plays to take over.
    if (GameMc* g = game(); g && !row_.sceneAtRest.empty() && !row_.sceneFrame)
      g->goSceneLocked(row_.sceneAtRest);
  }
  TargetRow row_;
};

class OneShot : public Prop {
 public:
  explicit OneShot(OneShotRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip(row_.played, row_.rest)) return;
      // An empty flag name counts as met, so a row without triggers starts at once.
      auto unset = [](const std::string& f) { return !f.empty() && !Data::flag(f); };
      if (unset(row_.trigger) || std::any_of(row_.triggers.begin(), row_.triggers.end(), unset))
        return;  // waits for its triggers
      // Stored before playing, the flag keeps a clip left halfway from playing again. With
      // playedAtRest or playedAtRelease it is set later, and leaving before that point lets it
      // replay.
      if (!row_.played.empty() && !row_.playedAtRest && !row_.playedAtRelease) store(row_.played);
      gotoAndPlay(row_.from);
    });
    if (row_.release) lockDuring(row_.from, row_.release);
    if (row_.release && row_.playedAtRelease)
      addFrameScript(row_.release, [this] {
        lockOff();
        Data::set(row_.played, true);
      });
    else
      addFrameScript(row_.from, [this] { lockOn(); });
    // Like the lock, the rest has its own script: when rest and release are the same frame, none
    // of this runs.
    if (row_.rest != row_.release)
      addFrameScript(row_.rest, [this] {
        stop();
        // Arriving by the skip from frame 1 finds the flag set and does not store it again.
        if (row_.playedAtRest && !Data::flag(row_.played)) store(row_.played);
        if (!row_.sets.empty()) store(row_.sets);
        if (row_.exit) endLevelSoon(row_.endScene, row_.exitDelayMs);
        if (GameMc* g = game(); g && !row_.sceneAtRest.empty()) g->goSceneLocked(row_.sceneAtRest);
      });
  }

 private:
  OneShotRow row_;
};

}  // namespace

void addTarget(Library& lib, const std::string& symbol, TargetRow row, PropArt art) {
  // The clip may run longer than its rest, but the pickup and scene button go by row.rest.
  int total = std::max(row.rest, row.total);
  std::vector<Placement> own;
  if (row.item && !row.giveAtRest)
    own.push_back(pickupAt(row.item, art.rewardAt, row.rest, row.rest, row.rewardChild));
  for (auto& p : sceneButtonAt(lib, symbol, row.sceneButton, art, row.rest, art.rewardAt)) own.push_back(p);
  if (!row.flag.empty()) setDoneFlag(lib, symbol, row.flag);
  for (auto& c : row.companions) setGoneWith(lib, symbol, c, row.itemFlag);
  std::map<int, std::string> labels;
  if (!row.waitLabel.empty()) labels[1] = row.waitLabel;
  // If the rest is frame 1, this label replaces the waiting one.
  if (!row.restLabel.empty()) labels[row.rest] = row.restLabel;
  addPropSymbol(
      lib, symbol, total, art, [row] { return make<Target>(row); }, own, row.twin, labels);
}

void addOneShot(Library& lib, const std::string& symbol, OneShotRow row, PropArt art) {
  std::vector<Placement> own = sceneButtonAt(lib, symbol, row.sceneButton, art, row.rest, art.rewardAt);
  if (!row.played.empty()) setDoneFlag(lib, symbol, row.played);
  std::map<int, std::string> labels;
  if (row.from > 2) labels[row.from] = "a2";
  addPropSymbol(
      lib, symbol, row.rest, art, [row] { return make<OneShot>(row); }, own, true, labels);
}

void addToldTargets(Library& lib, const std::vector<Item>& items, const std::vector<ToldTarget>& rows,
                    const std::string& restLabel, const std::string& rewardChild, const std::string& hit) {
  for (auto& r : rows) {
    // The rest directly follows the release: with release 20, the "during" text covers 2 to 20 and
    // the "after" text stands on 21.
    int rest = r.release + 1;
    PropArt art = told(lib, r.symbol, r.caption, r.picture, rest,
                       {{1, 1, r.before}, {2, r.release, r.during}, {rest, rest, r.after}}, r.w, r.h);
    if (!r.code.empty())
      art.extra.push_back(
          codeCard(lib, std::string(r.symbol) + ".code", r.codeFor, r.code, rest, rest, r.codeAt));
    // A row's own hit wins over the shared one; if the result is empty, the art is used as told()
    // made it.
    std::string own = r.hit ? r.hit : hit;
    addTarget(lib, r.symbol,
              {.flag = r.flag,
               .release = r.release,
               .rest = rest,
               .item = r.reward,
               .itemFlag = items[static_cast<std::size_t>(r.reward)].takenFlag,
               .rewardChild = rewardChild,
               .giveAtRest = r.giveAtRest,
               .restLabel = restLabel},
              own.empty() ? art : withHit(art, own));
  }
}

}  // namespace engine
