// Item holders and openable props.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"

namespace engine {

using namespace platform;

namespace {

// A one-frame clip in two forms: either the clip itself is the item and hides once taken, or it
// offers a separate child as the pickup.
class ItemHolder : public Prop {
 public:
  explicit ItemHolder(ItemHolderRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (row_.whole)
        offerSelf();
      else
        offer(row_.rewardChild, row_.item, row_.flag);
    });
  }

 private:
  // The clip is the item: a silent tap sends it on its flight, whose landing
  // sets and stores the taken flag.
  void offerSelf() {
    if (Data::flag(row_.flag)) {
      visible = false;
      return;
    }
    wire("", "takeFun", [this](Event&) {
      GameMc* g = game();
      // A refusal here leaves the clip visible and the handler wired, so a later tap can try
      // again.
      if (!g || Data::flag(row_.flag) || !g->clickFunction(row_.item, row_.flag)) return;
      visible = false;
      unwire("", "takeFun");
    });
  }
  ItemHolderRow row_;
};

// Used by arm to wire the child and by addOpenable to name it in the art; both must get the same
// name for the tap to reach its handler.
std::string tapChild(const OpenableRow& row) { return row.quietTap ? "mv" : "mc"; }

// A clip of one or more stages, each ending on a rest frame. Frame 1 arms the first stage, each
// rest frame but the last arms the next, and the last one either replays or hands out the clue and
// rewards.
class Openable : public Prop {
 public:
  explicit Openable(OpenableRow row) : row_(std::move(row)) {
    // A row without a stage list becomes a single stage, so the code below reads only the list and
    // its first entry exists.
    if (row_.stages.empty()) row_.stages.push_back({row_.release, row_.rest, row_.flag});
  }
  void init() override {
    // Skipping ahead needs one flag that stands for the whole prop, so replayed props and those
    // with several stages pass none.
    bool guarded = !row_.replay && !row_.flag.empty() && row_.stages.size() == 1;
    addFrameScript(1, [this, guarded] {
      if (stopOrSkip(guarded ? row_.flag : "", row_.stages[0].rest)) return;
      // The flag is read when this script runs; while it is unset, the mark is hidden and no tap
      // is wired.
      bool live = row_.liveWhile.empty() || Data::flag(row_.liveWhile);
      if (DisplayObject* m = row_.mark.empty() ? nullptr : getChildByName(row_.mark)) m->visible = live;
      if (live) arm(0);
    });
    for (std::size_t i = 0; i < row_.stages.size(); ++i) {
      const OpenStage& st = row_.stages[i];
      // Stages lie end to end: with rests at 10 and 20, the first plays frames 2 to 10 and the
      // second 11 to 20. The same sum in arm must stay in step with this one.
      int from = i == 0 ? 2 : row_.stages[i - 1].rest + 1;
      bool last = i + 1 == row_.stages.size();
      if (!row_.endScene.empty() && last)
        addFrameScript(from, [this] { lockOn(); });  // held until the level ends
      else if (st.release)
        lockDuring(from, st.release);
      addFrameScript(st.rest, [this, i, last] {
        stop();
        if (!last) {
          arm(i + 1);
          return;
        }
        // Frame 1's script arms the prop again. Returning here means a replayed prop ends no scene
        // and gives no clue or item.
        if (row_.replay) {
          gotoAndStop(1);
          return;
        }
        if (!row_.endScene.empty()) endLevelSoon(row_.endScene);
        if (!row_.clue.empty()) Data::set(row_.clue, true);
        offer(row_.moreItems);
        if (!row_.item) return;
        if (row_.offerItem)
          offer(row_.rewardChild, row_.item, row_.itemFlag);
        else
          showOnly(row_.item, row_.itemFlag);
      });
    }
  }

 private:
  // movefun: the tap that plays stage i.
  void arm(std::size_t i) {
    int from = i == 0 ? 2 : row_.stages[i - 1].rest + 1;
    // A stage without animation shows its rest frame at once.
    int still = row_.stages[i].release ? 0 : row_.stages[i].rest;
    std::string sets = row_.stages[i].sets;
    bool exitTap = !row_.endScene.empty() && i + 1 == row_.stages.size();
    if (row_.wholeClip) {
      // puzfun: the whole clip takes the tap, silently, once.
      wire("", "puzfun", [this, from, still, sets](Event&) {
        unwire("", "puzfun");
        if (!sets.empty()) store(sets);
        if (still)
          gotoAndStop(still);
        else
          gotoAndPlay(from);
      });
      return;
    }
    // The frame this tap belongs to: the handler stays, but acts only there,
    // so a tap on a later rest frame cannot play a stage again.
    int waits = i == 0 ? 1 : row_.stages[i - 1].rest;
    // The quiet form is `mvfunc` on the child `mv`; the others `movefun` on `mc`.
    const std::string child = tapChild(row_), key = row_.quietTap ? "mvfunc" : "movefun";
    wire(child, key, [this, from, still, sets, exitTap, waits, child, key](Event&) {
      if (currentFrame() != waits) return;
      GameMc* g = game();
      // A tap under another label is dropped before anything is stored or unwired, so the prop
      // still answers once the label matches.
      if (!row_.onlyIn.empty() && (!g || g->currentLabel() != row_.onlyIn)) return;
      if (g && exitTap) g->exitTapped();
      if (row_.quietTap)
        unwire(child, key);
      else if (!row_.silent)
        playsound("click");
      if (!sets.empty()) mark(sets, !row_.quietTap);
      if (still)
        gotoAndStop(still);
      else
        gotoAndPlay(from);
    });
  }
  OpenableRow row_;
};

}  // namespace

void addItemHolder(Library& lib, const std::string& symbol, ItemHolderRow row, PropArt art) {
  std::vector<Placement> own;
  if (!row.whole) own.push_back(pickupAt(row.item, art.rewardAt, 1, 1, row.rewardChild));
  addPropSymbol(
      lib, symbol, 1, art, [row] { return make<ItemHolder>(row); }, own, true);
}

void addToldHolders(Library& lib, const std::vector<Item>& items, const std::vector<ToldHolder>& rows,
                    const Told& style, const std::string& rewardChild) {
  for (auto& r : rows) {
    Told t = style;
    t.caption = r.caption;
    t.picture = r.picture;
    // The item number is used directly as an index into the list, without a range check, so each
    // row must name an entry that exists.
    addItemHolder(lib, r.symbol,
                  {.item = r.item,
                   .flag = items[static_cast<std::size_t>(r.item)].takenFlag,
                   .rewardChild = r.child ? r.child : rewardChild},
                  told(lib, r.symbol, t));
  }
}

void addOpenable(Library& lib, const std::string& symbol, OpenableRow row, PropArt art) {
  // The last rest frame is where the class offers the rewards, so the pickups below are placed on
  // that frame. Stages resting at 10 and 20 give 20, whatever the row's own rest says.
  int total = row.stages.empty() ? row.rest : row.stages.back().rest;
  std::vector<Placement> own;
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, total, total, row.rewardChild));
  placeRewards(own, row.moreItems, art.rewardAt, total);
  for (auto& p : sceneButtonAt(lib, symbol, row.sceneButton, art, total, art.rewardAt)) own.push_back(p);
  if (!row.flag.empty() && row.stages.empty() && !row.replay) setDoneFlag(lib, symbol, row.flag);
  art.tapName = tapChild(row);
  addPropSymbol(
      lib, symbol, total, art, [row] { return make<Openable>(row); }, own, row.wholeClip);
}

void addToldOpenables(Library& lib, const std::vector<ToldOpenable>& rows) {
  for (auto& r : rows) {
    PropArt art = told(lib, r.symbol,
                       {.caption = r.caption,
                        .picture = r.picture,
                        .total = r.rest,
                        .parts = {{1, 1, r.closed}, {2, r.release, "Opening..."}, {r.rest, r.rest, r.open}},
                        .w = r.w,
                        .h = r.h,
                        .reward = r.reward});
    // The card exists only on the rest frame, so the code can be read only after the prop has
    // opened. It must join the art before the art is handed on below.
    if (!r.code.empty())
      art.extra.push_back(
          codeCard(lib, std::string(r.symbol) + ".code", r.codeFor, r.code, r.rest, r.rest, r.codeAt));
    addOpenable(lib, r.symbol,
                {.flag = r.flag,
                 .release = r.release,
                 .rest = r.rest,
                 .item = r.item,
                 .itemFlag = r.itemFlag,
                 .moreItems = r.more},
                art);
  }
}

}  // namespace engine
