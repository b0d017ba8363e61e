// Dial locks, the pair lock, locks behind a cover and button panels.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/answer_text.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "engine/props/stage.h"
#include "engine/props/stages.h"
#include "platform/answers.h"
#include "platform/art/faces.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Runs one lock on the clip of its host. `attach` hangs the steps on frames; a tap goes to
// `clickFun2`, which turns a dial and hands on to `clickFun21`, which tests the dials and starts
// the opening. What lasts between showings is in the flags, not in this object, so each frame
// script works out its state from them again.
class DialStage : public Stage {
 public:
  explicit DialStage(DialLockRow row) : row_(std::move(row)) {}
  void attach(StageHost& host) override {
    h_ = &host;
    const int d = row_.dialFrame;
    if (d > 1) {
      // The cover: frame 1 waits for its flag, then the dials' frame.
      const DialCover& c = row_.cover;
      h_->script(1, [this, d] {
        // A cover without `tap` wires nothing here: its flag has to be set from elsewhere.
        if (h_->stopOrSkip(row_.cover.flag, d) || !row_.cover.tap) return;
        h_->wire("mc", "movefun", [this, d](Event&) {
          // The cover stays in place up to the frame before the dials, so a tap can find the flag
          // already set; it then does nothing.
          if (Data::flag(row_.cover.flag)) return;
          h_->playsound("click");
          h_->store(row_.cover.flag);
          if (row_.cover.release)
            h_->gotoAndPlay(2);
          else
            h_->gotoAndStop(d);
        });
      });
      if (c.release) h_->lockBetween(2, c.release);
    }
    h_->script(d, [this] {
      // When the guard skips to `rest`, the script returns before wiring, so a solved lock's dials
      // take no taps.
      if (row_.okBut)
        h_->stop();
      else if (h_->stopOrSkip(row_.solved, row_.rest))
        return;
      for (int i = 1; i <= count(); ++i)
        h_->wire(tapName(i), "clickFun2", [this](Event& e) { clickFun2(e.currentTarget); });
      if (row_.okBut) h_->wire("okBut", "clickFun21", [this](Event&) { clickFun21(); });
    });
    // The opening starts on the frame after the dials, where `clickFun21` sends the clip; the
    // input lock taken here is given back on `release`.
    h_->script(d + 1, [this] { h_->lockOn(); });
    h_->script(row_.release, [this] {
      h_->lockOff();
      if (!row_.sceneAtRelease.empty())
        if (GameMc* g = h_->game()) g->goScene(row_.sceneAtRelease);
      // An opening that ends where it lets go stops there rather than start over.
      if (row_.rest == row_.release && row_.sceneAtRelease.empty()) atRest();
    });
    // With `rest` equal to `release` the script above calls `atRest` itself, unless that frame
    // sends the game clip to a scene.
    if (row_.rest != row_.release) h_->script(row_.rest, [this] { atRest(); });
    if (row_.laterFrame)
      h_->script(row_.laterFrame, [this] {
        h_->stop();
        showAnswer();
      });
  }

  // Runs on each arrival at the rest frame, whether the opening played or the guard skipped here.
  void atRest() {
    h_->stop();
    if (!row_.jumpUntil.empty() && !Data::flag(row_.jumpUntil))
      if (GameMc* g = h_->game()) g->goScene(row_.jumpTo);
    // The second finished state leaves before the flags and rewards below, so those belong to the
    // first state alone.
    if (row_.laterFrame && Data::flag(row_.laterFlag)) {
      h_->gotoAndStop(row_.laterFrame);
      return;
    }
    showAnswer();
    if (row_.removesAtRest)
      if (GameMc* g = h_->game()) g->visiblefalse(row_.removesAtRest);
    if (!row_.sets.empty()) h_->mark(row_.sets, row_.setsStored);
    if (row_.item) h_->offer(row_.rewardChild, row_.item, row_.itemFlag);
    h_->offer(row_.moreItems);
  }

  void clickFun2(DisplayObject* tapped) {
    if (!tapped) return;
    if (!row_.silent) h_->playsound("click");
    Clip* dial = dynamic_cast<Clip*>(tapped);
    // With displays, the tapped child is a button and the dial to step is another child: letter
    // 'N' and display 'D' make a tap on "N3" step "D3". A name of one character has no number to
    // carry over, so the tapped child itself is stepped.
    char shows = row_.display ? row_.display : row_.letter;
    if ((row_.byName || row_.display) && tapped->name.size() > 1)
      dial = h_->child<Clip>(std::string(1, shows) + tapped->name.substr(1));
    // A dial stays on its last symbol unless its lock wraps back to the first.
    if (dial && row_.wrap && dial->currentFrame() == dial->totalFrames())
      dial->gotoAndStop(1);
    else if (dial)
      dial->nextFrame();
    // Without an OK button every tap is also a try at the answer.
    if (!row_.okBut) clickFun21();
  }

  // A wrong answer or an unset gate returns before anything changes, so items are taken back only
  // by a lock that really opens.
  void clickFun21() {
    if (!opens()) return;
    if (GameMc* g = h_->game()) {
      if (row_.usesItem) g->visiblefalse(row_.usesItem);
      for (int item : row_.usesItems) g->visiblefalse(item);
    }
    // Stored before the delay, so the lock counts as solved even if its clip is gone before the
    // opening plays.
    h_->store(row_.solved);
    // The dials stop answering at once; otherwise a tap during the delay could turn one away from
    // the answer.
    for (int i = 1; i <= count(); ++i) h_->unwire(tapName(i), "clickFun2");
    if (!row_.jumpTo.empty()) {
      // Kept by the game clip, not by this clip: leaving the view now still makes the jump.
      GameMc* g = h_->game();
      // The timer can outlast both this stage and the game clip, so it captures neither `this` nor
      // an owning pointer. If the game clip is gone by then, `lock` gives null and no jump is
      // made.
      std::weak_ptr<DisplayObject> weak = g ? g->weak_from_this() : std::weak_ptr<DisplayObject>{};
      std::string to = row_.jumpTo;
      rt().loop().setTimeout(row_.openDelayMs, [weak, to] {
        if (auto game = std::dynamic_pointer_cast<GameMc>(weak.lock())) game->goScene(to);
      });
      return;
    }
    h_->after(row_.openDelayMs, [this] { h_->gotoAndPlay(row_.dialFrame + 1); });
  }

 private:
  // An open lock shows its code, also when re-created open.
  void showAnswer() {
    for (int i = 1; i <= count(); ++i) {
      auto* d = h_->child<Clip>(dialName(i));
      if (!d) continue;
      auto k = static_cast<std::size_t>(i - 1);
      // Dials are numbered from 1 and two share a pair: dial 3 has k = 2 and shows the first value
      // of pair 1, dial 4 has k = 3 and shows its second. A pair entered the other way round is
      // therefore shown in the row's order.
      int f =
          row_.pairs.empty() ? row_.targets[k] : (i % 2 ? row_.pairs[k / 2].first : row_.pairs[k / 2].second);
      d->gotoAndStop(f);
    }
  }
  int count() const {
    return static_cast<int>(row_.pairs.empty() ? row_.targets.size() : row_.pairs.size() * 2);
  }
  std::string dialName(int i) const {
    return std::string(1, row_.display ? row_.display : row_.letter) + std::to_string(i);
  }
  std::string tapName(int i) const { return std::string(1, row_.letter) + std::to_string(i); }
  // A missing dial reads as 0, which is no frame number, so it cannot match a target of 1 or more.
  int shown(int i) const {
    auto* d = h_->child<Clip>(dialName(i));
    return d ? d->currentFrame() : 0;
  }
  bool opens() const {
    bool right = true;
    if (row_.pairs.empty()) {
      for (int i = 1; i <= count(); ++i)
        right = right && shown(i) == row_.targets[static_cast<std::size_t>(i - 1)];
    } else {
      // Each pair of dials shows its two values, in either order.
      std::vector<int> marks(row_.pairs.size(), 0);
      for (std::size_t p = 0; p < row_.pairs.size(); ++p) {
        // Pair p stands on dials 2p + 1 and 2p + 2, so pair 1 is read from dials 3 and 4.
        int a = shown(static_cast<int>(2 * p + 1)), b = shown(static_cast<int>(2 * p + 2));
        auto [x, y] = row_.pairs[p];
        if ((a == x && b == y) || (a == y && b == x)) marks[p] = 1;
      }
      right = std::all_of(marks.begin(), marks.end(), [](int m) { return m == 1; });
    }
    // An empty flag name counts as set, and an empty `gates` list passes, so a lock without gates
    // depends on its dials alone.
    auto set = [](const std::string& f) { return f.empty() || Data::flag(f); };
    return right && set(row_.gate) && std::all_of(row_.gates.begin(), row_.gates.end(), set);
  }
  DialLockRow row_;
  // Not owned, and null until `attach` has run; the other methods use it without a test.
  StageHost* h_ = nullptr;
};

}  // namespace

std::shared_ptr<Stage> dialStage(const DialLockRow& row) { return std::make_shared<DialStage>(row); }

namespace {

constexpr double kButtonH = 44;  // a display's button and the OK button: tapped, so never smaller

// Must agree with `DialStage::count`: the children named from this count are the ones the stage
// looks up by number.
int dialCount(const DialLockRow& row) {
  return static_cast<int>(row.pairs.empty() ? row.targets.size() : row.pairs.size() * 2);
}

// The lock's controls as cells on its face: a dial, or a display over its
// button; the OK button takes one more cell after them.
FaceControls dialControls(const DialLockRow& row) {
  FaceControls c{.count = dialCount(row) + (row.okBut ? 1 : 0), .cell = {row.dialW, row.dialH}};
  if (row.display) {
    // By default a display's cell is 62 + 6 + 44 = 112 high: the dial, a gap and its button.
    c.cell.y = row.dialH + 6 + kButtonH;
    c.tapped = {row.dialW, kButtonH};
  }
  return c;
}

}  // namespace

void fitDials(PropArt& art, const DialLockRow& row) { fitOnFace(art, dialControls(row)); }

// Adds the symbols the lock needs to `lib` and returns where they stand. The names given here are
// what `DialStage` wires and reads, so a change to them must be made in both places.
std::vector<Placement> dialChildren(Library& lib, const std::string& symbol, const DialLockRow& row,
                                    const PropArt& art) {
  int n = dialCount(row);
  const Look& l = art.look;
  FaceLayout lay = layOnFace(l.picture, l.w, l.h, l.centred, dialControls(row));
  // The dials shrink with the face, but the buttons below keep at least `kButtonH`.
  double s = lay.scale, dialW = row.dialW * s, dialH = row.dialH * s;
  // A dial has `dialFrames` symbols or, unset, as many as its own target and at least the nine digits.
  auto framesOf = [&row](int i) {
    if (row.dialFrames > 0) return row.dialFrames;
    auto k = static_cast<std::size_t>(i - 1);
    return std::max(9, k < row.targets.size() ? row.targets[k] : 0);
  };
  auto dialSymbol = [&](int i) {
    int count = framesOf(i);
    // The count is part of the name because dials of one lock can differ in length: ".dial9" and
    // ".dial12" are two symbols, while equal dials share one. A fixed `dialFrames` needs no
    // number.
    std::string name = symbol + ".dial" + (row.dialFrames > 0 ? "" : std::to_string(count));
    if (lib.has(name)) return name;
    Look face = pictured(look(LookKind::Dial, dialW, dialH, "", true), Picture::Dial);
    face.fontSize = std::max(16.0, 20 * s);
    face.texts = row.faces;
    // Frames beyond the given faces show their own number: three faces on a dial of nine leave 4
    // to 9 as digits.
    for (int f = static_cast<int>(face.texts.size()) + 1; f <= count; ++f)
      face.texts.push_back(std::to_string(f));
    lib.add(name, clipSymbol(face, frames(count), {.hand = !row.display}));
    return name;
  };
  std::vector<Placement> own;
  char shows = row.display ? row.display : row.letter;
  auto cell = [&lay](int i) { return lay.cells[static_cast<std::size_t>(i - 1)]; };
  for (int i = 1; i <= n; ++i) {
    Rect c = cell(i);
    // Placed with no last frame, so the dials are still there when `showAnswer` sets them on the
    // rest frame or the later one.
    own.push_back(place(dialSymbol(i), std::string(1, shows) + std::to_string(i), c.x + c.w / 2,
                        c.y + dialH / 2, row.dialFrame, INT_MAX, 3));
  }
  if (row.display) {
    // A button under each display steps it.
    std::string buttonSym = symbol + ".button";
    lib.add(buttonSym,
            shapeSymbol(pictured(button(std::max(kButtonH, dialW), kButtonH, "+", {}, {.size = 18}),
                                 Picture::PushButton),
                        {.hand = true}));
    for (int i = 1; i <= n; ++i) {
      Rect c = cell(i);
      own.push_back(place(buttonSym, std::string(1, row.letter) + std::to_string(i), c.x + c.w / 2,
                          c.y + c.h - kButtonH / 2, row.dialFrame, INT_MAX, 3));
    }
  }
  if (row.okBut) {
    std::string okSym = symbol + ".okBut";
    Rect c = cell(n + 1);
    lib.add(okSym, shapeSymbol(pictured(button(std::max(kButtonH, c.w), kButtonH, "OK", {}, {.size = 18}),
                                        Picture::PushButton),
                               {.hand = true}));
    // Stands on the dials' frame alone, so it is gone as soon as the opening plays.
    own.push_back(place(okSym, "okBut", c.x + c.w / 2, c.y + c.h / 2, row.dialFrame, row.dialFrame, 3));
  }
  if (row.dialFrame > 1 && row.cover.tap) {
    // The cover's tap area, gone once the dials stand.
    std::string coverSym = symbol + ".mc";
    Look area = label(art.look.w, art.look.h, "");
    // The tap area must share the picture's origin, or it would lie beside the picture it covers.
    area.centred = art.look.centred;
    lib.add(coverSym, shapeSymbol(area));
    own.push_back(place(coverSym, "mc", 0, 0, 1, row.dialFrame - 1, 1));
  }
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, row.rest, row.rest, row.rewardChild));
  placeRewards(own, row.moreItems, art.rewardAt, row.rest);
  // Moved 120 to the right when `item` has a pickup at the same place.
  Point button{art.rewardAt.x + (row.item ? 120 : 0), art.rewardAt.y};
  for (auto& p : sceneButtonAt(lib, symbol, row.sceneButton, art, std::max(row.rest, row.laterFrame), button))
    own.push_back(p);
  return own;
}

// The art is fitted first, because the children are laid out on the face it ends up with. The clip
// is as long as the later of `rest` and `laterFrame`, so both finished states have a frame.
void addDialLock(Library& lib, const std::string& symbol, DialLockRow row, PropArt art) {
  fitDials(art, row);
  std::vector<Placement> own = dialChildren(lib, symbol, row, art);
  setDoneFlag(lib, symbol, row.solved);
  platform::setAnswer(lib, symbol, answerText(row));
  std::map<int, std::string> labels;
  // The label marks the dials' frame only from frame 3 on; a lock with a later state puts it on
  // `rest` as well.
  if (row.dialFrame > 2) labels[row.dialFrame] = "a2";
  if (row.laterFrame) labels[row.rest] = "a2";
  addPropSymbol(
      lib, symbol, std::max(row.rest, row.laterFrame), art, [row] { return soleStage<DialStage>(row); }, own,
      true, labels);
}

void addCaptionedLocks(Library& lib, const std::vector<CaptionedLock>& rows) {
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    double w = r.dialW > 0 ? r.dialW : n > 5 ? 54 : 60;
    PropArt art = lockArt(r.caption, n, r.picture, w, r.h);
    if (r.mark) art.look.fill = r.mark;
    int rest = r.rest ? r.rest : r.release + 1;
    // The card with the next clue stands on the rest frame only, so it cannot be read before the
    // lock is open.
    if (!r.shows.empty())
      art.extra.push_back(
          codeCard(lib, std::string(r.symbol) + ".code", "Inside", r.shows, rest, rest, {0, -60}, 260, 90));
    // The fields left out keep their defaults: no cover, no displays and no OK button, so the
    // dials stand from frame 1 and are tapped themselves.
    addDialLock(lib, r.symbol,
                {.letter = r.letter,
                 .targets = r.targets,
                 .dialFrames = r.dialFrames,
                 .gates = r.gates,
                 .usesItem = r.usesItem,
                 .usesItems = r.usesItems,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = rest,
                 .item = r.reward.item,
                 .itemFlag = r.reward.flag,
                 .moreItems = r.more,
                 .dialW = w,
                 .silent = r.silent,
                 .openDelayMs = r.openDelayMs,
                 .rewardChild = r.reward.child},
                art);
  }
}

}  // namespace engine
