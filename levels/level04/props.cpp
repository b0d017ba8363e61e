// Level 4's props: openable boxes and cupboards, the targets of the keys and
// the screwdriver, the exit door and its twin, the exit, the symbol panel
// and the slot clips of the panel and the ball box.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using namespace engine;
using platform::Event;
using platform::Look;

namespace {

using P = platform::Picture;

// The window frame's note: the fruit bowl's tap order, a line per run of one button.
std::vector<std::string> tapLines() {
  // Built from kTapOrder itself, so the note keeps in step when the order changes. An empty order
  // gives no lines, and a button that came back later would start a line of its own.
  std::vector<std::string> lines;
  std::vector<int> run;
  for (std::size_t k = 0; k < kTapOrder.size(); ++k) {
    run.push_back(kTapOrder[k]);
    // The end test comes first so that k + 1 is never read past the vector. With the 17 taps of
    // kTapOrder the runs close at k = 5, 7, 10 and 16, giving lines of 6, 2, 3 and 6 taps.
    if (k + 1 == kTapOrder.size() || kTapOrder[k + 1] != kTapOrder[k]) {
      lines.push_back(codeText(run));
      run.clear();
    }
  }
  return lines;
}

// Three texts for the closed, moving and open frames. openSteps(27, 28) covers 1, 2 to 27, and 28;
// a rest beyond release + 1 would leave frames between them without a text.
std::vector<Span> openSteps(int release, int rest, const std::string& open = "Open.") {
  return {{1, 1, "Closed. Tap to open it."}, {2, release, "Opening..."}, {rest, rest, open}};
}

// The toy box rests open on "a2" while its ball is there, and on its last
// frame once the ball has been taken.
class ToyBox : public Prop {
 public:
  // Two rests on one timeline: frame 1 closed and frame 6 open with the ball. Each rest first
  // tests its own flag, and a true result from stopOrSkip ends the script before the tap or the
  // ball is set up. The tap handler tests "open4" again, so a second tap neither clicks nor
  // restarts the opening, and it stores the flag before playing on, so the box counts as open even
  // if the player leaves midway.
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip("open4", 6)) return;
      wire("mc", "movefun4", [this](Event&) {
        if (Data::flag("open4")) return;
        playsound("click");
        store("open4");
        gotoAndPlay(2);
      });
    });
    // Covers just the opening. Frame 6 stays out of it because the ball is taken there.
    lockDuring(2, 5);
    addFrameScript(6, [this] {
      if (stopOrSkip("ball_taken4", 12)) return;
      offer(kBall4, "ball_taken4");
    });
    // Frame 12 is the end of the timeline and the rest that frame 6 skips to once "ball_taken4" is
    // set.
    addFrameScript(12, [this] { stop(); });
  }
};

// The cabinet shows the six-dial safe's middle dials inside; every arrival
// at its open frame marks them seen.
class ClueCabinet : public Prop {
 public:
  // Works as the toy box does, but with a single open rest and no item. Frame 8 is reached by
  // playing the opening or by the skip from frame 1, so its script covers both ways in. The
  // "clue2" it stores is one of the three gates of the six-dial safe; without it that gate would
  // stay unmet.
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip("open7", 8)) return;
      wire("mc", "movefun7", [this](Event&) {
        if (Data::flag("open7")) return;
        playsound("click");
        store("open7");
        gotoAndPlay(2);
      });
    });
    lockDuring(2, 7);
    addFrameScript(8, [this] {
      stop();
      store("clue2");
    });
  }
};

void addOpenables(platform::Library& lib) {
  // In these rows release is the last moving frame and rest the one after it, as in 10 and 11 for
  // the drawer. The wall panel has item 0 because it holds nothing: its "open3" is the gate of the
  // four-dial safe instead. The pot is opened in its close-up rather than in a room view, and
  // taking its coin is what marks the pot as used up in tables().
  addToldOpenables(lib, {
                            {.symbol = "Symbol20copy_30",
                             .flag = "open1",
                             .release = 10,
                             .rest = 11,
                             .item = kBall1,
                             .itemFlag = "ball_taken1",
                             .caption = "Drawer",
                             .picture = P::Drawer},
                            {.symbol = "Symbol5copy14_33",
                             .flag = "open2",
                             .release = 10,
                             .rest = 11,
                             .item = kBall2,
                             .itemFlag = "ball_taken2",
                             .caption = "Basket",
                             .picture = P::Basket},
                            {.symbol = "ZXZXAXX_24",
                             .flag = "open3",
                             .release = 11,
                             .rest = 12,
                             .item = 0,
                             .itemFlag = "",
                             .caption = "Wall panel",
                             .picture = P::Hatch,
                             .open = "Open: the safe's dials are free now."},
                            {.symbol = "Tween4copy4_196",
                             .flag = "open5",
                             .release = 22,
                             .rest = 23,
                             .item = kCoin,
                             .itemFlag = "coin_taken",
                             .caption = "Pot",
                             .picture = P::Pot},
                            {.symbol = "Symbol27_207",
                             .flag = "open6",
                             .release = 15,
                             .rest = 16,
                             .item = kBook2,
                             .itemFlag = "book_taken2",
                             .caption = "Bookcase",
                             .picture = P::Bookcase},
                            {.symbol = "Symbol35copy_192",
                             .flag = "open10",
                             .release = 18,
                             .rest = 19,
                             .item = kSymbol3,
                             .itemFlag = "dollar_taken3",
                             .caption = "Cupboard",
                             .picture = P::Cupboard},
                        });
  // The window frame opens on the order of the fruit bowl's buttons.
  PropArt frame = told(lib, "zxj_276", "Window", P::Window, 28, openSteps(27, 28, "A note in the frame."));
  // The card shows on frame 28 alone, so the order can't be read while the frame is still closed
  // or moving.
  frame.extra.push_back(codeCard(lib, "Code_taps", "The four buttons", tapLines(), 28, 28, {0, 0}, 240, 150));
  addOpenable(lib, "zxj_276", {.flag = "open11", .release = 27, .rest = 28}, frame);

  PropArt toy = told(lib, "Symbol25copy_169", "Toy box", P::Box, 12,
                     {{1, 1, "Closed. Tap to open it."}, {2, 5, "Opening..."}, {6, 12, "Open."}});
  // The ball is drawn on frame 6 only, the frame whose script offers it, so it is gone from the
  // picture on frames 7 to 12.
  toy.extra.push_back(pickupAt(kBall4, toy.rewardAt, 6, 6));
  addPropSymbol(lib, "Symbol25copy_169", 12, toy, [] { return platform::make<ToyBox>(); }, {}, false,
                {{6, "a2"}});
  PropArt cab = told(lib, "Symbol3copy14_299", "Cabinet", P::Cabinet, 8, openSteps(7, 8, ""));
  // Dials 3 and 4 of the six, which read 4 and 3. The clock's view gives dials 1 and 2, and the
  // book gives 5 and 6.
  cab.extra.push_back(codeCard(lib, "Code_cabinet", "Six-dial safe",
                               {dialText(kSixDialCode, 3), dialText(kSixDialCode, 4)}, 8, 8, {0, 0}, 200,
                               110));
  addPropSymbol(lib, "Symbol3copy14_299", 8, cab, [] { return platform::make<ClueCabinet>(); });
}

void addTargets(platform::Library& lib) {
  // The drop area passed last must keep the name that the screwdriver's rule in rules.cpp uses.
  // That rule sets "sdriver_hitted", the flag this row waits on, and the row then gives kKey1, the
  // key for the small lock box below.
  addToldTargets(lib, tables().items,
                 {{.symbol = "Symbol1copy25_37",
                   .caption = "Screwed plate",
                   .picture = P::Board,
                   .flag = "sdriver_hitted",
                   .release = 74,
                   .reward = kKey1,
                   .before = "Four screws hold it shut.",
                   .during = "Working...",
                   .after = "Unscrewed: a key behind it."}},
                 "", "", "shit");
  // Both boxes share one name for their drop area; the rules tell them apart by view and child,
  // "dmc1" in zoom5's neighbour zoom6 and "dmc2" in zoom20.
  addToldTargets(lib, tables().items,
                 {
                     {.symbol = "Symbol24copy_172",
                      .caption = "Small lock box",
                      .picture = P::Box,
                      .flag = "key_hitted1",
                      .release = 23,
                      .reward = kBall3,
                      .before = "Locked with a small key.",
                      .during = "Working...",
                      .after = "Open."},
                     {.symbol = "Symbol23copy_273",
                      .caption = "Big lock box",
                      .picture = P::Crate,
                      .flag = "key_hitted2",
                      .release = 25,
                      .reward = kBall6,
                      .before = "Locked with a key.",
                      .during = "Working...",
                      .after = "Open."},
                 },
                 "", "", "khit");
  // The way out: the door in its view sends the game on to room 3; its twin
  // in room 3 only shows it.
  const std::vector<Span> door = {
      {1, 1, "Locked. The keyhole is big."}, {2, 40, "Unlocking..."}, {41, 41, "Unlocked."}};
  // The rule for kKey3 names this door's view and drop area, so the key is used here. The twin
  // below gets no drop area and follows the same "key_hitted3" through the same 41 frames.
  addTarget(lib, "ARhetcopy_295", {.flag = "key_hitted3", .rest = 41, .sceneAtRest = "main3"},
            withHit(told(lib, "ARhetcopy_295", "Exit door", P::Door, 41, door, 200, 280), "khit"));
  addTarget(lib, "ARhet_284", {.flag = "key_hitted3", .rest = 41, .twin = true},
            told(lib, "ARhet_284", "Exit door", P::Door, 41, door, 150, 240));
  PropArt exit;
  exit.look = platform::pictured(platform::look(platform::LookKind::Door, 150, 240, "", true), P::Door);
  exit.extra.clear();
  // The exit starts on the flag of the door, but records that it has played in "anim_over1".
  // Keeping the two apart lets the game tell a door just unlocked from an exit already shown.
  addOneShot(
      lib, "dffdfg_290",
      {.played = "anim_over1", .trigger = "key_hitted3", .rest = 80, .exit = true, .playedAtRest = true},
      exit);
}

void addSymbolPanel(platform::Library& lib) {
  PropArt panel =
      withHit(told(lib, "Symbol12_263", "Symbol panel", P::Keypad, 3,
                   {{1, 1, "Four hollows, each the shape of a symbol."}, {2, 3, "All four in."}}, 360, 240),
              "dhit");
  // The slots stand 84 apart, centred on 0. The 'd' and the "dollar_hitted" stem have to agree
  // with the d1 to d4 and the flags that the symbols' rule uses, and the row order must stay
  // kSymbol1 to kSymbol4 as it is there. The closing 1 and 3 span the whole panel, so filled
  // hollows stay in view.
  addPanelSlots(lib, panel, tables().items,
                {{.symbol = "dffg_264", .release = 23, .rest = 24, .item = kSymbol1, .at = {-126, -10}},
                 {.symbol = "edwdegt_267", .release = 26, .rest = 27, .item = kSymbol2, .at = {-42, -10}},
                 {.symbol = "eerettu_266", .release = 24, .rest = 25, .item = kSymbol3, .at = {42, -10}},
                 {.symbol = "try_265", .release = 24, .rest = 25, .item = kSymbol4, .at = {126, -10}}},
                "dollar_hitted", 'd', 1, 3);
  // The code appears from frame 2, after the fourth symbol. The same "alldollar_hitted" is the
  // gate of the chest it opens.
  panel.extra.push_back(
      codeCard(lib, "Code_panel", "Four-dial chest", {codeText(kChestCode)}, 2, 3, {0, 64}, 200, 60));
  // Comes last so that the art handed over already holds the slots and the code card.
  addTarget(lib, "Symbol12_263", {.flag = "alldollar_hitted", .release = 2, .rest = 3}, panel);
}

}  // namespace

// Runs as one of the library steps listed in makeRoot(). It may read tables().items because
// tables() never calls back into it.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addSymbolPanel(lib);
}

}  // namespace level04
