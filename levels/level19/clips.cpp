// Level 19's clips: one row per clip, by kind.
#include <set>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/rows.h"
#include "levels/level19/level19.h"
#include "platform/art/faces.h"
#include "platform/symbols.h"

namespace level19 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::codeText;
using flagtable::kCard;
using flagtable::maker;
using platform::clue;
using platform::frames;
using platform::look;
using platform::LookKind;
using platform::place;
using platform::Placement;
using P = platform::Picture;

namespace {

// Each item is drawn as what it is, by its name without the number. The
// stones and the pieces wear their numbers and colours; each piece is turned its own way.
void addItems(platform::Library& lib) {
  // The families of all items in tables.cpp have a row here; an item with a new prefix needs one
  // too.
  const flagtable::PicturePrefix pictures[] = {{"stone", P::Stone}, {"piece", P::Piece}, {"axe", P::Axe},
                                               {"key", P::Key},     {"clue", P::Note},   {"pot", P::Pot}};
  // key1, clue1 and pot1 end in a digit as well, but there is just one of each, so they stay out
  // of this set and wear no number.
  const std::set<std::string> numbered = {"stone", "piece"};
  const platform::Colour kShades[] = {0xC0392B, 0x27AE60, 0x2E86C1, 0xD4AC0D,
                                      0x8E44AD, 0x16A085, 0xD35400, 0x7F8C8D};
  for (auto& [id, caption] : tables().itemNames) {
    // "axe" has no digit, so digits is npos and the family is the whole id. That is fine only
    // because axe isn't in numbered: substr(npos) below would throw.
    std::size_t digits = id.find_first_of("0123456789");
    std::string family = id.substr(0, digits);
    platform::Look l = flagtable::itemLook(caption, flagtable::pictureFor(id, pictures));
    if (numbered.count(family)) {
      // For "piece3", n is 3, the mark "3", the variant 2 and the fill kShades[2]. Stones and
      // pieces of the same number share a colour, and the remainder would give a ninth piece the
      // first colour again.
      int n = std::stoi(id.substr(digits));
      l = platform::marked(l, id.substr(digits));
      l.variant = n - 1;
      l.fill = kShades[static_cast<std::size_t>(n - 1) % std::size(kShades)];
    }
    flagtable::addItem(lib, flagtable::itemSymbol(id), l);
  }
}

// Item holders: the clip stands where its item lies.
void addHolders(platform::Library& lib) {
  // The symbols are the ones tables.cpp places as holder1 to holder7, so this pairing decides
  // which item lies in which scene: stone1 beside the poster, for instance. Items not listed here
  // are rewards: the axe, the key and the eight pieces come from the puzzles, locks and targets
  // below.
  const std::pair<const char*, const char*> holders[] = {
      {"Symbol121_45", "stone1"},  {"Symbol123_47", "stone2"},  {"Symbol125_103", "stone3"},
      {"Symbol127_105", "stone4"}, {"Symbol129_138", "stone5"}, {"Symbol146_140", "pot1"},
      {"Symbol149_142", "clue1"},
  };
  for (auto [symbol, item] : holders) flagtable::addHolder(lib, symbol, item);
}

platform::Look paper(platform::Look l, P picture = P::Card) {
  return platform::pictured(std::move(l), picture);
}

// The cupboard's buttons with their presses, a line each: "A  x 3".
std::vector<std::string> pressLines() {
  // The position in kCounterClicks gives the letter, as it does for the buttons in addCounter().
  // Counts of 3, 2, 5, 7 give "A  x 3" to "D  x 7" under the heading.
  std::vector<std::string> lines = {"Cupboard buttons:"};
  for (std::size_t k = 0; k < kCounterClicks.size(); ++k)
    lines.push_back(std::string(1, static_cast<char>('A' + k)) + "  x " + std::to_string(kCounterClicks[k]));
  return lines;
}

// The clue cards: every answer the locks want is on a wall somewhere.
void addClues(platform::Library& lib) {
  // The tile order is typed out here, while the codes on the other cards come from constants. It
  // has to match the letters and the four-a-row layout in addSwapPuzzle().
  addShape(lib, "Poster19",
           paper(clue(320, 210, "Poster", {"Tiles in order:", "A B C D", "E F G H", "I J K L"}, {}, kCard)));
  addShape(lib, "Blackboard19", paper(clue(380, 220, "Blackboard", pressLines(), {}, kCard)));
  addShape(lib, "Painting19",
           paper(clue(380, 160, "Painting", {"Desk drawer:", codeText(kDrawerCode)}, {}, kCard)));
  // The Painting, Notice and Calendar cards hang in scenes that set check5, check7 and check9, the
  // gates of the very locks whose codes they show. A card moved to another scene has to take its
  // flag along.
  addShape(lib, "Notice19",
           paper(clue(380, 160, "Notice", {"Chest:", codeText(kChestCode)}, {}, kCard), P::Note));
  addShape(lib, "Calendar19", paper(clue(380, 160, "Calendar", {"Safe:", codeText(kSafeCode)}, {}, kCard)));
  addShape(lib, "Note19",
           paper(clue(400, 200, "Note", {"Cabinet:", codeText(kCabinetCode)}, {}, kCard), P::Note));
  platform::Look shelf = look(LookKind::Shape, 500, 20);
  shelf.fill = 0x8B5A2B;
  addShape(lib, "Shelf19", platform::pictured(shelf, P::Shelf));
}

// Each lock ties three things together: a gate flag set elsewhere, a solved flag of its own and
// the item it gives. The first three gates come from the scenes with the clue cards, the cabinet's
// from the curtain (anim_played2) and the lock box's from the full picture frame (piece9_hitted).
void addLocks(platform::Library& lib) {
  using flagtable::DialLockArt;
  // Each number in an answer must lie within the lock's dialFrames, as they do now: the highest
  // are 21 of 24, 8 of 9, 9 of 9, 10 of 12 and 7 of 9. Check this when changing a code in
  // level19.h, along with w, which is larger for the chest's six dials.
  const std::vector<DialLockArt> locks = {
      {.symbol = "Symbol8copy9_94",
       .caption = "Desk drawer",
       .spec = {.answer = kDrawerCode, .gate = "check5", .solved = "check6", .reward = "axe"},
       .frames = 15,
       .dialFrames = 24,
       .w = 400,
       .picture = P::Drawer},
      {.symbol = "zcx_29",
       .caption = "Chest",
       .spec = {.answer = kChestCode, .gate = "check7", .solved = "check8", .reward = "piece5"},
       .frames = 16,
       .dialFrames = 9,
       .w = 540,
       .picture = P::Chest},
      {.symbol = "zcxZACZ_33",
       .caption = "Safe",
       .spec = {.answer = kSafeCode, .gate = "check9", .solved = "check10", .reward = "piece6"},
       .frames = 16,
       .dialFrames = 9,
       .w = 400,
       .picture = P::Safe},
      {.symbol = "cbxzc_36",
       .caption = "Cabinet lock",
       .spec = {.answer = kCabinetCode,
                .gate = "anim_played2",
                .solved = "check11",
                .clue = "clue1",
                .reward = "piece8"},
       .frames = 14,
       .dialFrames = 12,
       .w = 340,
       .picture = P::Cabinet},
      {.symbol = "Symbol11copy3_135",
       .caption = "Lock box",
       .spec = {.answer = kLockBoxCode, .gate = "piece9_hitted", .solved = "check12", .reward = "key1"},
       .frames = 14,
       .dialFrames = 9,
       .w = 340,
       .picture = P::Box},
  };
  flagtable::addDialLocks(lib, locks);
}

// Twelve tiles on a 4 x 3 board; each starts on its partner's marker.
void addSwapPuzzle(platform::Library& lib) {
  // The board and its tiles stand on frames 1 to 14 and the reward on 15 alone, so the last frame
  // shows just the piece.
  const int frames = 15;
  std::vector<Placement> parts;
  // Places count from 1, row by row: place 7 is column 2, row 1, so its centre is (245, 140).
  auto centre = [](int k) {
    int c = (k - 1) % 4, r = (k - 1) / 4;
    return platform::Point{65.0 + 90.0 * c, 60.0 + 80.0 * r};
  };
  addShape(lib, "Symbol1copy22_107_marker", look(LookKind::Shape, 62, 62, "", true));
  for (int k = 1; k <= 12; ++k) {
    auto m = centre(k);
    parts.push_back(place("Symbol1copy22_107_marker", "m" + std::to_string(k), m.x, m.y, 1, frames - 1, 0));
  }
  // Tile k carries the k-th letter and belongs on marker m k, which gives A to L read row by row.
  for (int k = 1; k <= 12; ++k) {
    std::string sym = "Symbol1copy22_107_tile" + std::to_string(k);
    addShape(
        lib, sym,
        platform::pictured(
            look(LookKind::Button, 50, 50, std::string(1, static_cast<char>('A' + k - 1)), true), P::Tile));
    // Odd tiles start one place on and even tiles one place back: 1 with 2, 3 with 4, up to 11
    // with 12. No tile starts at home, and six swaps of neighbours solve the board. This needs an
    // even number of tiles; the last of an odd number would start beyond the board.
    int partner = k % 2 == 1 ? k + 1 : k - 1;
    auto p = centre(partner);
    parts.push_back(place(sym, "b" + std::to_string(k), p.x, p.y, 1, frames - 1, 1));
  }
  parts.push_back(place("piece1Item", "piece1", 200, 135, frames, frames, 2));
  // check1 is set by the poster's scene, which shows the order wanted here.
  addClip(lib, "Symbol1copy22_107",
          maker<flagtable::SwapPuzzle>(
              flagtable::SwapSpec{.tiles = 12, .gate = "check1", .solved = "check2", .reward = "piece1"}),
          animTimeline(frames, parts),
          platform::pictured(look(LookKind::Box, 400, 270, "Tile board"), P::Board));
}

void addCounter(platform::Library& lib) {
  const int frames = 13;
  std::vector<Placement> parts;
  // The four buttons on the cupboard's doors.
  platform::FaceLayout lay =
      platform::layOnFace(P::Cupboard, 400, 240, false, {.count = 4, .cell = {70, 70}});
  // The count of 4 in the layout, this loop and kCounterClicks must agree, since button k uses
  // cell k - 1 and is counted against target k - 1.
  for (int k = 1; k <= 4; ++k) {
    std::string sym = "zxvcv_18_button" + std::to_string(k);
    platform::Rect cell = lay.cells[static_cast<std::size_t>(k - 1)];
    flagtable::addSwitch(lib, sym, std::string(1, static_cast<char>('A' + k - 1)), cell.w, cell.h);
    // The buttons stand on frame 1 only, so there is nothing to press once the clip has moved on.
    // The reward waits on frame 13.
    parts.push_back(place(sym, "mc" + std::to_string(k), cell.centre().x, cell.centre().y, 1, 1));
  }
  parts.push_back(place("piece3Item", "piece3", 200, 170, frames, frames));
  addClip(lib, "zxvcv_18",
          maker<flagtable::ClickCounter>(flagtable::CounterSpec{
              .targets = kCounterClicks, .gate = "check3", .solved = "check4", .reward = "piece3"}),
          animTimeline(frames, parts),
          platform::pictured(look(LookKind::Box, lay.w, lay.h, "Cupboard"), P::Cupboard));
}

void addTargets(platform::Library& lib) {
  // The altar: five stone sockets.
  std::vector<Placement> altar;
  addShape(lib, "CC_87_socket", look(LookKind::Shape, 54, 54, "", true));
  // The centres are x = 30, 90, 150, 210 and 270, which leaves 30 at either end of the box 300
  // wide.
  for (int k = 1; k <= 5; ++k) {
    double x = 30.0 + 60.0 * (k - 1);
    altar.push_back(place("CC_87_socket", "socket" + std::to_string(k), x, 60, 1, 16, 0));
    Placement stone =
        place("stone" + std::to_string(k) + "Item", "stone" + std::to_string(k), x, 60, 1, 16, 1);
    // The size is set after place() so that a stone sits in its 54-wide socket with 2 to spare on
    // each side.
    stone.w = stone.h = 50;
    altar.push_back(stone);
  }
  altar.push_back(place("piece2Item", "piece2", 150, 170, 16, 16, 2));
  // The prefix and the count of five have to match the altar's set rule for "p6" in tables.cpp.
  addClip(lib, "CC_87", maker<flagtable::SetReceiver>(std::string("stone"), 5, std::string("piece2")),
          animTimeline(16, altar),
          platform::pictured(look(LookKind::Box, 300, 250, "Altar: five stones"), P::Altar));

  // axe_hitted is the axe's own hit flag from flags(), and the rule for "p11" accepts the axe. The
  // piece shows on frame 40, the last.
  addClip(lib, "zxcz_101", maker<flagtable::SingleReceiver>(std::string("axe_hitted"), std::string("piece4")),
          animTimeline(40, {place("piece4Item", "piece4", 150, 170, 40, 40)}),
          platform::pictured(look(LookKind::Box, 300, 250, "Nailed crate"), P::Crate));

  // The picture frame: eight pieces make a picture of the lock box's code.
  std::vector<Placement> frame;
  // Four a row on the painting's canvas.
  platform::FaceLayout lay =
      platform::layOnFace(P::Painting, 320, 246, false, {.count = 8, .cell = {70, 70}, .perRow = 4});
  // With four to a row, pieces 1 to 4 fill the upper row and 5 to 8 the lower.
  for (int k = 1; k <= 8; ++k) {
    std::string sym = "Symbol9copy6_8_part" + std::to_string(k);
    platform::Rect cell = lay.cells[static_cast<std::size_t>(k - 1)];
    addShape(lib, sym,
             platform::pictured(look(LookKind::Item, cell.w, cell.h, "Piece " + std::to_string(k), true),
                                P::Piece));
    frame.push_back(place(sym, "piece" + std::to_string(k), cell.centre().x, cell.centre().y, 1, 12, 1));
  }
  addShape(lib, "Symbol9copy6_8_picture",
           paper(clue(300, 70, "The picture", {codeText(kLockBoxCode)}, {}, kCard)));
  // The card is 300 by 70, so it is centred across the box and ends 30 above its lower edge. It
  // shows on frame 12 only, at depth 2, over the pieces at depth 1. This is where the player reads
  // the lock box's code.
  frame.push_back(place("Symbol9copy6_8_picture", "picture", (lay.w - 300) / 2, lay.h - 100, 12, 12, 2));
  addClip(lib, "Symbol9copy6_8", maker<flagtable::SetReceiver>(std::string("piece"), 8, std::string()),
          animTimeline(12, frame),
          platform::pictured(look(LookKind::Box, lay.w, lay.h, "Picture frame: eight pieces"), P::Painting));

  // Guarded: a door left between its unlock and its last frame ends the level on return.
  addClip(lib, "ghgfhxcvx_42", maker<flagtable::ExitDoor>(std::string("key1_hitted")), animTimeline(62),
          platform::pictured(look(LookKind::Door, 200, 280, "Exit"), P::Door));
}

// Both flags matter elsewhere: anim_played2 from the curtain is the gate of the cabinet lock in
// the same scene, and piece7 from the pot is one of the eight pieces the picture frame needs.
void addAnimations(platform::Library& lib) {
  addClip(lib, "Symbol11copy2_146", maker<flagtable::OneShot>(std::string("anim_played2"), std::string()),
          animTimeline(14), platform::pictured(look(LookKind::Door, 250, 270, "Curtain"), P::Curtain), false);
  addClip(lib, "cxvv_144", maker<flagtable::OneShot>(std::string("anim_played1"), std::string("piece7")),
          animTimeline(17, {place("piece7Item", "piece7", 150, 170, 17, 17)}),
          platform::pictured(look(LookKind::Box, 300, 250, "The pot"), P::Pot), false);
}

// The small clips without rules: a lamp that flickers back, scenery.
class Lamp : public flagtable::TapBack {
 public:
  // The base class sets itself up first, then the lamp adds its own click. The frame test lets
  // that click act from frame 1 only; this handler ignores a click on frame 2.
  void init() override {
    TapBack::init();
    on(platform::Ev::Click, "lamp", [this](platform::Event&) {
      if (currentFrame() == 1) gotoAndStop(2);
    });
  }
};

// The lamp needs its two frames because its click goes to frame 2. The fan's 14 is written twice,
// in the maker and in the timeline, and the two should change together.
void addScenery(platform::Library& lib) {
  addClip(lib, "Symbol136_20", maker<Lamp>(), frames(2),
          platform::pictured(look(LookKind::Switch, 60, 60, "Lamp", true), P::Lamp));
  addClip(lib, "kmc150_49", maker<flagtable::InvisibleHit>(), {}, look(LookKind::Shape, 120, 80));
  addClip(lib, "xvz157_50", maker<flagtable::HandCursorClip>(), {},
          platform::pictured(look(LookKind::Box, 90, 60, "Toolbox"), P::Toolbox));
  addClip(lib, "xvz172_58", maker<flagtable::HiddenClip>(), {}, look(LookKind::Shape, 40, 40));
  addClip(lib, "xvz176_6", maker<flagtable::Untouchable>(true, false, 0), {}, look(LookKind::Shape, 60, 30));
  addClip(lib, "xvz177_74", maker<flagtable::Untouchable>(false, true, 0), {},
          platform::pictured(look(LookKind::Shape, 160, 50, "Rug"), P::Rug));
  addClip(lib, "xvz88_72", maker<flagtable::Untouchable>(false, true, 14), frames(14),
          platform::pictured(look(LookKind::Shape, 80, 60, "Fan"), P::Fan));
}

}  // namespace

// makeRoot() calls this only while its library has no "ft_root", so later roots reuse the symbols.
// The scenes in tables.cpp place these clips by symbol name, so a symbol renamed here must be
// renamed there too.
void addClips(platform::Library& lib) {
  addItems(lib);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addSwapPuzzle(lib);
  addCounter(lib);
  addTargets(lib);
  addAnimations(lib);
  addScenery(lib);
}

}  // namespace level19
