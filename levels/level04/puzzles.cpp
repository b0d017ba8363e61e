// Level 4's puzzles: three dial locks, the book opened in stages and the ball
// box, whose dials, balls and tiles follow one another on one timeline.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/symbols.h"
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using namespace engine;

namespace {

using P = platform::Picture;

void say(platform::Library& lib, PropArt& a, const std::string& symbol, const std::vector<Span>& parts,
         double below) {
  tellSteps(lib, a, symbol, parts, 300, below, INT_MAX);
}

void addDialLocks(platform::Library& lib) {
  // The gates tie each lock to what the player must have done first: opened the wall panel, filled
  // the symbol panel, or seen all three clues. The solved numbers don't follow the row order,
  // since the chest sets "puzzlesolved3" and the six-dial safe "puzzlesolved2". The items under
  // usesItem and usesItems are also listed with the same solved flags in the used-up entries of
  // tables(), so a change to either place needs the other.
  addCaptionedLocks(lib, {
                             {.symbol = "Symbol21copy_34",
                              .caption = "Four-dial safe - tap the dials",
                              .picture = P::Safe,
                              .targets = kSafeCode,
                              .gates = {"open3"},
                              .solved = "puzzlesolved1",
                              .usesItem = kCrushedPaper,
                              .release = 12,
                              .reward = {kScrewDriver, "sdriver_taken"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol27copy2_43",
                              .caption = "Four-dial chest - tap the dials",
                              .picture = P::Chest,
                              .targets = kChestCode,
                              .gates = {"alldollar_hitted"},
                              .solved = "puzzlesolved3",
                              .release = 12,
                              .reward = {kKey2, "key_taken2"},
                              .dialW = 50,
                              .h = 220},
                             {.symbol = "Symbol28copy2_218",
                              .caption = "Six-dial safe - tap the dials",
                              .picture = P::Safe,
                              .targets = kSixDialCode,
                              .gates = {"clue1", "clue2", "clue3"},
                              .solved = "puzzlesolved2",
                              .usesItem = kBook2,
                              .release = 14,
                              .reward = {kBall5, "ball_taken5"},
                              .usesItems = {kBook1},
                              .dialW = 50,
                              .h = 220},
                         });
}

void addBook(platform::Library& lib) {
  // The texts cover frames 1 to 78 without a gap, and their bounds repeat those of the steps
  // passed to addStaged below. Moving a rest means changing both lists, and the coin or pencil
  // frame as well if it is one of theirs.
  PropArt book = told(lib, "sprite9copy2_208",
                      {.caption = "Book",
                       .picture = P::Book,
                       .total = 78,
                       .parts = {{1, 1, "A heavy cover. Tap to lift it."},
                                 {2, 5, "Lifting..."},
                                 {6, 6, "A second cover. Tap it."},
                                 {7, 13, "Lifting..."},
                                 {14, 14, "A slot the size of a coin."},
                                 {15, 21, "Click..."},
                                 {22, 22, "A page stuck down. Tap it."},
                                 {23, 27, "Peeling..."},
                                 {28, 28, "Faint marks on the page. Rub them with a pencil?"},
                                 {29, 77, "Rubbing..."},
                                 {78, 78, "Two numbers show through."}},
                       .w = 320,
                       .h = 220});
  // The coin and pencil drop areas, each only at the rest that waits for it.
  for (auto [hit, frame] : {std::pair{"chit", 14}, std::pair{"phit", 28}}) {
    // The full name carries the book's own as a prefix, while the child is placed under the bare
    // name that bookRule passes as its hit.
    std::string sym = std::string("sprite9copy2_208.") + hit;
    lib.add(sym, platform::shapeSymbol(platform::label(300, 200, "")));
    // First and last frame are the same, so a coin can land only on frame 14 and a pencil only on
    // 28. Those are the rests labelled "a3" and "a4", which the two rules ask for.
    book.extra.push_back(platform::place(sym, hit, 0, 0, frame, frame, 2));
  }
  // Dials 5 and 6, which read 4 and 2, appear only once the rubbing has ended on frame 78.
  book.extra.push_back(codeCard(lib, "Code_book", "Six-dial safe",
                                {dialText(kSixDialCode, 5), dialText(kSixDialCode, 6)}, 78, 78, {0, 0}, 200,
                                110));
  // Each step locks from the frame after the previous rest to the frame before its own: after
  // resting on 6, "open9" locks 7 to 13 and rests on 14. The steps without tap wait for an item,
  // whose rule sets the flag and plays from the step's lockOn, 15 for the coin and 29 for the
  // pencil. The labels aren't in number order, as "a6" is on frame 22, before "a4" on 28. The
  // "clue3" set by the book is the last of the six-dial safe's three gates.
  addStaged(
      lib, "sprite9copy2_208",
      {.steps = {{.flag = "open8", .lockOn = 2, .lockOff = 5, .rest = 6, .label = "a2", .tap = true},
                 {.flag = "open9", .lockOn = 7, .lockOff = 13, .rest = 14, .label = "a3", .tap = true},
                 {.flag = "coin_hitted", .lockOn = 15, .lockOff = 21, .rest = 22, .label = "a6"},
                 {.flag = "open12", .lockOn = 23, .lockOff = 27, .rest = 28, .label = "a4", .tap = true},
                 {.flag = "pencil_hitted", .lockOn = 29, .lockOff = 77, .rest = 78, .label = "a5"}},
       .sets = "clue3"},
      book);
}

void addBallBox(platform::Library& lib) {
  // The art is put together by hand here, so the step texts have to be added through say() rather
  // than come with told().
  PropArt box;
  box.look = panelPicture(440, 330, "Ball box", P::Box);
  box.rewardAt = {0, 0};
  say(lib, box, "Symbol33_52",
      {{1, 1, "Three dials. Tap them."},
       {2, 11, "Opening..."},
       {12, 12, "Six holes for balls."},
       {13, 13, "Tap two tiles to swap them. Tiles 1-4 on top, 5-8 below."},
       {14, 27, "Opening..."},
       {28, 28, "Open."}},
      182);
  // The six holes, in a row over the tiles; they stay filled to the end.
  addPanelSlots(lib, box, tables().items,
                {{.symbol = "rt_65", .release = 12, .rest = 13, .item = kBall1, .at = {-185, -110}},
                 {.symbol = "trty_66", .release = 13, .rest = 14, .item = kBall2, .at = {-111, -110}},
                 {.symbol = "rth_62", .release = 14, .rest = 15, .item = kBall3, .at = {-37, -110}},
                 {.symbol = "m_63", .release = 11, .rest = 12, .item = kBall4, .at = {37, -110}},
                 {.symbol = "edrt_64", .release = 15, .rest = 16, .item = kBall5, .at = {111, -110}},
                 {.symbol = "y_61", .release = 10, .rest = 11, .item = kBall6, .at = {185, -110}}},
                "ball_hitted", 'b', 12, 28);
  lib.add("Symbol33_52.bhit", platform::shapeSymbol(platform::label(420, 300, "")));
  // Limited to frame 12, labelled "a2", where the rule for the balls expects them. Once the sixth
  // ball is in, the box plays on to the tiles.
  box.extra.push_back(platform::place("Symbol33_52.bhit", "bhit", 0, 0, 12, 12, 1));
  // The stage ends at frame 11 but the dials come to rest on 12, which hands control to the wait
  // for the balls. The gates are the two places that show the code: the calendar for dials 1 and
  // 2, the plate for dial 3.
  DialLockRow dials{.targets = kBallBoxCode,
                    .gates = {"aclue1", "aclue2"},
                    .usesItem = kPlate,
                    .solved = "puzzlesolved5",
                    .release = 11,
                    .rest = 12};
  // A swap only moves faces about, so start and goal must hold the same number of each, here two
  // hearts, three stars and three gems; otherwise the goal could not be reached. From the present
  // start, swapping tiles 1 and 6 and then 3 and 7 solves it. The faces are listed in the order of
  // their numbers, 1 to 3.
  TileSwapRow tiles{.start = kTileStart,
                    .goal = kTileGoal,
                    .faces = {P::Heart, P::Star, P::Gem},
                    .gates = {"bclue1", "bclue2", "bclue3", "bclue4"},
                    .armOnlyWithGates = true,
                    .pauseMs = 0,
                    .tileFrame = 13,
                    .holdMs = 200,
                    .testAfterHold = true,
                    .solved = "puzzlesolved6",
                    .release = 27,
                    .rest = 28,
                    .item = kKey3,
                    .itemFlag = "key_taken3",
                    .tileY = 40,
                    .tileSize = 62};
  // The three stages share frames 1 to 28 without a gap or an overlap: dials, balls, tiles. The
  // label "a2" must stay on the wait frame, since the balls' rule tests it, and done must name the
  // same flag as the tiles' solved.
  addStages(lib, "Symbol33_52",
            {.stages = {{1, 11, dials}, {12, 12, WaitRow{"allball_hitted"}}, {13, 28, tiles}},
             .labels = {{12, "a2"}, {13, "a3"}},
             .done = "puzzlesolved6"},
            box);
}

}  // namespace

// The fruit bowl's buttons are not part of this group; makeRoot() lists addTapSequence as a step
// of its own.
void addPuzzles(platform::Library& lib) {
  addDialLocks(lib);
  addBook(lib);
  addBallBox(lib);
}

}  // namespace level04
