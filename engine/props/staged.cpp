// Staged targets and item sets.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "engine/tables.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Builds and runs two kinds of clip that walk through their frames and keep their progress as
// flags in Data. A Staged clip goes from rest frame to rest frame: the script there checks the
// next step's flag, then skips on, plays on by itself or waits for a tap, and the last rest hands
// over the rewards. An ItemSet shows its parts by their flags and gives its reward at its single
// rest frame. The add functions place pickups and labels from the same row the scripts read, so a
// changed frame number must stay right for both.
class Staged : public Prop {
 public:
  explicit Staged(StagedRow row) : row_(std::move(row)) {}
  void init() override {
    const auto& steps = row_.steps;
    // With no steps the clip gets no scripts at all, which also keeps steps[0] below in range;
    // addStaged makes such a clip one frame long.
    if (steps.empty()) return;
    // Each rest frame carries the guard of the next stage, so a guard chain
    // skips every stage already done.
    addFrameScript(1, [this] {
      showMarks();
      if (!stopOrSkip(row_.steps[0].flag, row_.steps[0].rest)) arm(0);
    });
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const StagedStep& st = steps[i];
      if (st.lockOn) addFrameScript(st.lockOn, [this] { lockOn(); });
      if (st.giveBackFrame && st.giveBackFrame != st.lockOff)
        addFrameScript(st.giveBackFrame, [this, i] { keepSlot(row_.steps[i].keepSlot); });
      // A step's keepSlot runs from one script: with lockOff 12, a giveBackFrame of 0 or 12 is
      // handled here, while 9 is handled on frame 9 by the script above.
      if (st.lockOff)
        addFrameScript(st.lockOff, [this, i] {
          lockOff();
          if (int item = row_.steps[i].giveBack)
            if (GameMc* g = game()) g->visibletrue(item);
          if (!row_.steps[i].giveBackFrame || row_.steps[i].giveBackFrame == row_.steps[i].lockOff)
            keepSlot(row_.steps[i].keepSlot);
        });
      addFrameScript(st.rest, [this, i] {
        showMarks();
        // A stage that plays by itself records that it has played.
        if (!row_.steps[i].startWhen.empty()) Data::set(row_.steps[i].flag, true);
        // The guard comes before startWhen, so a step already done is skipped and not played
        // again. With rests on 10 and 20 and both flags set, frame 1 skips to 10 and the script
        // there skips to 20.
        if (i + 1 < row_.steps.size()) {
          const StagedStep& next = row_.steps[i + 1];
          if (stopOrSkip(next.flag, next.rest)) return;
          if (!next.startWhen.empty() && Data::all(next.startWhen))
            gotoAndPlay(next.lockOn ? next.lockOn : next.rest);
          else
            arm(i + 1);
          return;
        }
        // Reached at the last rest, by playing or by skipping on a later visit, so everything
        // below runs again on each arrival.
        stop();
        if (!row_.sets.empty()) mark(row_.sets, row_.setsStored);
        if (row_.item) offer(row_.rewardChild, row_.item, row_.itemFlag, row_.companions);
        offer(row_.moreItems);
        if (GameMc* g = game(); g && row_.atLast) row_.atLast(*g);
        if (GameMc* g = game(); g && !row_.sceneAtLast.empty() && !Data::flag(row_.sceneUnless))
          g->goSceneLocked(row_.sceneAtLast);
        if (row_.exit) endLevelSoon();
      });
    }
  }

 private:
  void showMarks() {
    for (auto& m : row_.marks)
      if (DisplayObject* d = getChildByName(m.child)) d->visible = Data::flag(m.flag);
  }
  // movefun: a tap on `mc` plays the next stage on from its rest.
  void arm(std::size_t i) {
    const StagedStep& step = row_.steps[i];
    if (!step.tap || row_.twin) return;
    std::string flag = step.flag;
    int from = step.lockOn ? step.lockOn : step.rest;
    bool exitTap = row_.exit && i + 1 == row_.steps.size();
    wire("mc", "movefun", [this, flag, from, exitTap](Event&) {
      // A further tap finds the flag set and does nothing. Storing it before playing also means
      // that a clip left halfway skips to this step's rest when it next starts from frame 1.
      if (Data::flag(flag)) return;
      if (GameMc* g = game(); g && exitTap) g->exitTapped();
      playsound("click");
      store(flag);
      gotoAndPlay(from);
    });
  }
  StagedRow row_;
};

class ItemSet : public Prop {
 public:
  explicit ItemSet(ItemSetRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      if (!stopOrSkip(row_.complete, row_.rest)) fillParts();
    });
    lockDuring(2, row_.release);
    // The parts are filled here too, because a skip from frame 1 never reaches the fillParts()
    // call there.
    addFrameScript(row_.rest, [this] {
      stop();
      fillParts();
      if (!row_.sets.empty()) store(row_.sets);
      if (row_.item) offer(row_.rewardChild, row_.item, row_.itemFlag);
      offer(row_.moreItems);
      if (!row_.endScene.empty()) endLevelSoon(row_.endScene);
    });
  }

 private:
  // Flags and children count from 1: with letter 'p', the first part reads partFlags + "1" and
  // looks for child "p1". A missing child is passed over.
  void fillParts() {
    for (std::size_t k = 0; k < row_.parts.size(); ++k) {
      bool in = Data::flag(row_.partFlags + std::to_string(k + 1));
      DisplayObject* part = getChildByName(row_.letter + std::to_string(k + 1));
      if (!part || row_.partFull == kPartsGuardThemselves) continue;
      // Parts either show a filled frame or are only shown once filled.
      if (row_.partFull == 0)
        part->visible = in;
      else if (auto* clip = dynamic_cast<Clip*>(part); clip && in && clip->currentFrame() == 1)
        clip->gotoAndStop(row_.partFull);  // one still playing runs on to its release
    }
  }
  ItemSetRow row_;
};

}  // namespace

void addStaged(Library& lib, const std::string& symbol, StagedRow row, PropArt art) {
  // The last rest is also the clip's length, so the rewards placed on frame total appear with the
  // script that offers them.
  int total = row.steps.empty() ? 1 : row.steps.back().rest;
  std::vector<Placement> own;
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, total, total, row.rewardChild));
  placeRewards(own, row.moreItems, art.rewardAt, total);
  for (auto& p : sceneButtonAt(lib, symbol, row.sceneButton, art, total, art.rewardAt)) own.push_back(p);
  if (!row.steps.empty()) setDoneFlag(lib, symbol, row.steps.back().flag);
  for (auto& c : row.companions) setGoneWith(lib, symbol, c, row.itemFlag);
  std::map<int, std::string> labels;
  for (auto& s : row.steps) {
    if (!s.label.empty()) labels[s.rest] = s.label;
    if (!s.startLabel.empty() && s.lockOn) labels[s.lockOn] = s.startLabel;
  }
  // Numbers every stop in order and overwrites labels set above on the same frames. Steps locking
  // on 2 and 11 and resting on 10 and 20 give s1 on 1, s2 on 2, s3 on 10, s4 on 11 and s5 on 20; a
  // step without lockOn uses up one number.
  if (row.sLabels) {
    labels[1] = "s1";
    int n = 1;
    for (auto& s : row.steps) {
      if (s.lockOn) labels[s.lockOn] = "s" + std::to_string(++n);
      labels[s.rest] = "s" + std::to_string(++n);
    }
  }
  bool twin = row.twin;
  addPropSymbol(
      lib, symbol, total, art, [row] { return make<Staged>(row); }, own, twin, labels);
}

void addItemSet(Library& lib, const std::string& symbol, ItemSetRow row, PropArt art) {
  std::vector<Placement> own;
  const std::string letter(1, row.letter);
  // Parts beyond the end of partSymbols share the one partSymbol. The names must match those
  // fillParts() looks up.
  for (std::size_t k = 0; k < row.parts.size(); ++k)
    own.push_back(place(k < row.partSymbols.size() ? row.partSymbols[k] : row.partSymbol,
                        letter + std::to_string(k + 1), row.parts[k].x, row.parts[k].y, 1, INT_MAX, 2));
  std::string hitSymbol = symbol + "." + letter + "hit";
  // A tap area over the prop's own drawing, which shows what takes the parts.
  lib.add(hitSymbol, shapeSymbol(hotspot(row.hit.w, row.hit.h, art.look.caption)));
  // The hit box is given by its corner and placed by its centre: x -150 with width 300 gives 0.
  own.push_back(
      place(hitSymbol, letter + "hit", row.hit.x + row.hit.w / 2, row.hit.y + row.hit.h / 2, 1, INT_MAX, 1));
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, row.rest, row.rest, row.rewardChild));
  placeRewards(own, row.moreItems, art.rewardAt, row.rest);
  setDoneFlag(lib, symbol, row.complete);
  addPropSymbol(
      lib, symbol, row.rest, art, [row] { return make<ItemSet>(row); }, own, true);
}

void addToldSets(Library& lib, const std::vector<Item>& items, const std::vector<ToldSet>& rows, char letter,
                 const std::string& rewardChild) {
  for (auto& r : rows) {
    // The reward number is used directly as an index into items, even when it is 0, so the vector
    // must reach that far.
    ItemSetRow row{.letter = letter,
                   .partFlags = r.family,
                   .complete = r.complete,
                   .release = r.last - 1,
                   .rest = r.last,
                   .item = r.reward,
                   .itemFlag = items[static_cast<std::size_t>(r.reward)].takenFlag,
                   .rewardChild = rewardChild,
                   .hit = {-150, -100, 300, 200},
                   .moreItems = r.more};
    // The places in a row across the middle of the box, closer when there are more than three.
    auto n = static_cast<double>(r.parts.size());
    // Three parts give a step of 100 and places at -100, 0 and 100; five give a step of 60, from
    // -120 to 120.
    double step = std::min(100.0, 300.0 / n), first = -step * (n - 1) / 2;
    for (std::size_t k = 0; k < r.parts.size(); ++k) {
      row.partSymbols.push_back(itemPart(lib, items, r.parts[k], 56));
      row.parts.push_back({first + step * static_cast<double>(k), 55});
    }
    addItemSet(lib, r.symbol, row,
               told(lib, r.symbol,
                    {r.caption,
                     Picture::Box,
                     r.last,
                     {{1, 1, r.wants}, {2, r.last - 1, "The box opens..."}, {r.last, r.last, r.opened}},
                     380,
                     230,
                     {0, -60}}));
  }
}

}  // namespace engine
