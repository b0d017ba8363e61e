// The tile swap: tiles whose faces are exchanged two at a time.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/answer_text.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "engine/props/stage.h"
#include "engine/props/stages.h"
#include "platform/answers.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Runs a puzzle in which a tile's current frame is the face it shows, so the clips themselves hold
// the layout. showTiles() sets the start faces and wires taps to pick(); the second pick leads to
// swap(), which calls release() to take input again and test() to compare with the goal. Once
// solved, the clip plays on from the frame after tileFrame to its rest, where showGoal() sets the
// finished faces. tileChildren() draws face f on frame f, so start and goal hold frame numbers
// counted from 1. The stage serves both as part of a longer clip and, through addTileSwap, alone.
constexpr Colour kFaceColours[] = {0xC0392B, 0x2E86C1, 0x27AE60, 0xD4AC0D, 0x8E44AD, 0xE67E22};

class TileStage : public Stage {
 public:
  explicit TileStage(TileSwapRow row) : row_(std::move(row)) {}
  void attach(StageHost& host) override {
    h_ = &host;
    const int t = row_.tileFrame;
    // Tiles that start later than frame 1 get an entry guard there; once entry is set, it skips to
    // the tiles.
    if (t > 1) h_->script(1, [this, t] { h_->stopOrSkip(row_.entry, t); });
    h_->script(t, [this] { showTiles(); });
    if (row_.release) h_->lockBetween(t + 1, row_.release);
    if (row_.rest != row_.release)
      h_->script(row_.rest, [this] {
        h_->stop();
        showGoal();
        if (row_.item) h_->offer(row_.item, row_.itemFlag);
        if (!row_.sceneAtRest.empty() && !Data::flag(row_.sceneUnless))
          if (GameMc* g = h_->game()) g->goScene(row_.sceneAtRest);
      });
  }

  // Picks tile k (1..).
  void pick(int k) {
    if (Data::flag(row_.solved)) return;
    if (row_.click) h_->playsound("click");
    Clip* tile = tileAt(k);
    if (!tile) return;
    if (marked_ == k && row_.keepFirstPick) return;
    // A second tap on the marked tile drops the pick. With sameTwiceSwaps it falls through
    // instead, and the tile is swapped with itself: its face stays, its mark is cleared and the
    // layout is tested.
    if (marked_ == k && !row_.sameTwiceSwaps) {
      marked_ = 0;  // dropped; the tile stays marked until it next takes part in a swap
      if (row_.dropUnmarks) setMark(*tile, false);
      return;
    }
    setMark(*tile, true);
    if (!marked_) {
      marked_ = k;
      return;
    }
    int first = marked_;
    // Cleared before the exchange, so the next pick counts as a first one. Input stays shut from
    // here until release(), which must undo the same kind of lock.
    marked_ = 0;
    if (row_.lockGame)
      h_->lockOn();
    else
      h_->mouseChildren = false;
    if (row_.pauseMs <= 0)
      swap(first, k);  // no pause: exchanged on the second pick itself
    else
      h_->after(row_.pauseMs, [this, first, k] { swap(first, k); });
  }

 private:
  // Start sets the number of tiles, and goal is indexed by the same range, so it must be at least
  // as long.
  int count() const { return static_cast<int>(row_.start.size()); }
  std::string tileName(int k) const { return std::string(1, row_.letter) + std::to_string(k); }
  Clip* tileAt(int k) const { return h_->child<Clip>(tileName(k)); }

  void showTiles() {
    // An unsolved puzzle starts afresh each time this frame's script runs: any earlier pick is
    // forgotten and the tiles go back to their start faces.
    if (h_->stopOrSkip(row_.solved, row_.rest)) return;
    marked_ = 0;
    h_->mouseChildren = true;
    for (int k = 1; k <= count(); ++k)
      if (Clip* tile = tileAt(k)) {
        tile->gotoAndStop(row_.start[static_cast<std::size_t>(k - 1)]);
        setMark(*tile, false);
      }
    // The tiles are shown but take no taps until this script runs again with the gates set.
    if (row_.armOnlyWithGates && !gatesSet()) return;
    Ev type = row_.onPress ? Ev::MouseDown : Ev::Click;
    for (int k = 1; k <= count(); ++k)
      h_->wire(
          tileName(k), "swapfun", [this, k](Event&) { pick(k); }, type);
  }

  void showGoal() {
    for (int k = 1; k <= count(); ++k)
      if (Clip* tile = tileAt(k)) tile->gotoAndStop(row_.goal[static_cast<std::size_t>(k - 1)]);
  }

  // For TileMark::Child the mark is a child named "mc", resting on frame 1 and marked on frame 2;
  // tileChildren() adds it for that style only.
  void setMark(Clip& tile, bool on) {
    if (row_.mark == TileMark::None) return;
    if (row_.mark == TileMark::Child) {
      if (auto* mark = dynamic_cast<Clip*>(tile.getChildByName("mc"))) mark->gotoAndStop(on ? 2 : 1);
    } else if (row_.mark == TileMark::Glow)
      tile.glow = on ? std::optional<Glow>(Glow{0xFF0000, 1}) : std::nullopt;
    else
      tile.alpha = on ? 0.8 : 1;
  }

  void swap(int a, int b) {
    Clip *ta = tileAt(a), *tb = tileAt(b);
    if (ta && tb) {
      // The first face is saved because the next line overwrites it: faces 3 and 5 become 5 and 3.
      // If a tile is missing, nothing is exchanged, but the code below still runs, so input is not
      // left shut.
      int fa = ta->currentFrame();
      ta->gotoAndStop(tb->currentFrame());
      tb->gotoAndStop(fa);
    }
    if (row_.holdMs > 0)
      h_->after(row_.holdMs, [this, a, b] {
        release(a, b);
        if (row_.testAfterHold) test();
      });
    else
      release(a, b);
    // Each swap is tested once, either here or after the hold.
    if (row_.holdMs <= 0 || !row_.testAfterHold) test();
  }

  // Solved: the tiles go inert and the opening follows.
  void test() {
    if (!solvedNow()) return;
    if (row_.usesItem)
      if (GameMc* g = h_->game()) g->visiblefalse(row_.usesItem);
    h_->mark(row_.solved, row_.storeSolved);
    // Must be the same event type showTiles() wired, or the handlers would not be the ones
    // removed.
    Ev type = row_.onPress ? Ev::MouseDown : Ev::Click;
    for (int k = 1; k <= count(); ++k) h_->unwire(tileName(k), "swapfun", type);
    if (row_.openDelayMs > 0)
      h_->after(row_.openDelayMs, [this] { h_->gotoAndPlay(row_.tileFrame + 1); });
    else
      h_->gotoAndPlay(row_.tileFrame + 1);
  }

  // The pause is over: input taken again, both tiles unmarked.
  void release(int a, int b) {
    if (row_.lockGame)
      h_->lockOff();
    else
      h_->mouseChildren = true;
    for (int k : {a, b})
      if (Clip* tile = tileAt(k)) setMark(*tile, false);
  }

  bool gatesSet() const {
    return std::all_of(row_.gates.begin(), row_.gates.end(),
                       [](const std::string& f) { return Data::flag(f); });
  }
  // A missing tile counts as unsolved. Open gates are needed too, so tiles already on their goal
  // faces pass only at the next swap after the gates are set.
  bool solvedNow() const {
    for (int k = 1; k <= count(); ++k) {
      Clip* tile = tileAt(k);
      if (!tile || tile->currentFrame() != row_.goal[static_cast<std::size_t>(k - 1)]) return false;
    }
    return gatesSet();
  }

  TileSwapRow row_;
  int marked_ = 0;
  StageHost* h_ = nullptr;
};

}  // namespace

std::shared_ptr<Stage> tileStage(const TileSwapRow& row) { return std::make_shared<TileStage>(row); }

std::vector<Placement> tileChildren(Library& lib, const std::string& symbol, const TileSwapRow& row,
                                    const PropArt& art) {
  // A tile: one frame per face, each its picture in its own colour.
  std::string tileSym = symbol + ".tile";
  std::vector<Placement> faces;
  // Without any faces the tile still gets one frame, showing Picture::Tile.
  int n = std::max<int>(1, static_cast<int>(row.faces.size()));
  for (int f = 1; f <= n; ++f) {
    std::string faceSym = symbol + ".face" + std::to_string(f);
    Picture p = row.faces.empty() ? Picture::Tile : row.faces[static_cast<std::size_t>(f - 1)];
    // The six colours repeat: face 7 gives 6 % 6 = 0 and takes the first again.
    Colour c = kFaceColours[static_cast<std::size_t>(f - 1) % std::size(kFaceColours)];
    // Six smaller than the tile, which leaves 3 of the pale cell showing on each side.
    lib.add(faceSym,
            shapeSymbol(pictured(shape(row.tileSize - 6, row.tileSize - 6, c, false, {.centred = true}), p)));
    faces.push_back(place(faceSym, "face", 0, 0, f, f, 1));
  }
  if (row.mark == TileMark::Child) {
    // The mark: plain on frame 1, a red frame round the tile on frame 2.
    std::string markSym = symbol + ".mark", bar = symbol + ".markBar", post = symbol + ".markPost";
    double s = row.tileSize, t = 5;
    lib.add(bar, stillShape(shape(s, t, 0xE53935)));
    lib.add(post, stillShape(shape(t, s, 0xE53935)));
    // For a tile of 100 the bars sit at -47.5 and 47.5, so their thickness of 5 stays within the
    // edge at 50.
    lib.add(markSym, clipSymbol(Look{}, frames(2, {place(bar, "top", 0, (t - s) / 2, 2, 2),
                                                   place(bar, "bottom", 0, (s - t) / 2, 2, 2),
                                                   place(post, "left", (t - s) / 2, 0, 2, 2),
                                                   place(post, "right", (s - t) / 2, 0, 2, 2)})));
    faces.push_back(place(markSym, "mc", 0, 0, 1, n, 2));
  }
  Look cell = shape(row.tileSize, row.tileSize, 0xF4ECD8, false, {.centred = true});
  lib.add(tileSym, clipSymbol(cell, frames(n, std::move(faces)), {.hand = true}));
  std::vector<Placement> own;
  int cols = std::max(1, row.columns);
  int count = static_cast<int>(row.start.size());
  // Rounds up, so 7 tiles in 3 columns make 3 rows. With tileSize 60 the step is 66 and the
  // columns stand at -66, 0 and 66; tile 7 starts the last row at -66, as a short row fills from
  // the left.
  int rows = (count + cols - 1) / cols;
  double step = row.tileSize + 6;
  for (int k = 1; k <= count; ++k) {
    int c = (k - 1) % cols, r = (k - 1) / cols;
    own.push_back(place(tileSym, std::string(1, row.letter) + std::to_string(k),
                        (c - (cols - 1) / 2.0) * step, row.tileY + (r - (rows - 1) / 2.0) * step,
                        row.tileFrame, INT_MAX, 3));
  }
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, row.rest, row.rest));
  return own;
}

void addTileSwap(Library& lib, const std::string& symbol, TileSwapRow row, PropArt art) {
  std::vector<Placement> own = tileChildren(lib, symbol, row, art);
  setDoneFlag(lib, symbol, row.solved);
  platform::setAnswer(lib, symbol, answerText(row));
  addPropSymbol(
      lib, symbol, row.rest, art, [row] { return soleStage<TileStage>(row); }, own, true);
}

}  // namespace engine
