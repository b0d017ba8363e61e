// Level 8's clips: one row per clip, by kind.
#include <algorithm>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/rows.h"
#include "levels/level08/level08.h"
#include "platform/symbols.h"

namespace level08 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::codeText;
using flagtable::kCard;
using flagtable::maker;
using platform::Colour;
using platform::LookKind;
using platform::Picture;
using platform::place;
using platform::Placement;

namespace {

// The dice and the paints are told apart by their colour as well as their name.
const Colour kDice[] = {0xC0392B, 0x2E6FD0, 0x2E9E4F, 0xE0B020};
// The paint's number less one is the index, so color1 takes the red and color5 the purple at index
// 4. The order must match the names Red, Blue, Green, Yellow, Purple in tables.cpp.
const Colour kPaints[] = {0xC0392B, 0x2E6FD0, 0x2E9E4F, 0xE0B020, 0x8E44AD};

// The look comes in by value, so the caller's own copy keeps its colours. Both the fill and the
// swatches are set, and the swatches it had are replaced by this one colour.
platform::Look coloured(platform::Look l, Colour c) {
  l.fill = c;
  l.swatches = {c};
  return l;
}

// "ball" covers ball1 to ball4, while the two clues are written out with their numbers because the
// note and the card have different pictures.
const flagtable::PicturePrefix kPictures[] = {
    {"ball", Picture::Ball},  {"piece", Picture::Piece}, {"color", Picture::Paint}, {"dice", Picture::Dice},
    {"clue1", Picture::Note}, {"clue2", Picture::Card},  {"box1", Picture::Box},    {"key1", Picture::Key},
};

// A dice shows its number on its face: it rests on the frame of that number.
template <class Base>
class DiceFace : public Base {
 public:
  explicit DiceFace(int n) : n_(n) {}
  // The jump is made from a script on frame 1, so the clip starts there like any other and then
  // rests on its number. The `this->` is required: the base depends on a template parameter, and
  // plain names would not be looked up in it.
  void init() override {
    this->addFrameScript(1, [this] { this->gotoAndStop(n_); });
  }

 private:
  // From 1 to 4 here, and never beyond the clip's last frame as long as diceFrames gets the same
  // number.
  int n_;
};

// A face of its own number; a one-frame clip would show the picture's default face.
platform::Timeline diceFrames(int n) { return platform::frames(std::max(2, n)); }

// Registers a symbol for each row of the item table, so a new item in tables.cpp gets its icon
// without a change here, unless it needs a colour or a class of its own.
void addItems(platform::Library& lib) {
  for (auto& [id, caption] : tables().itemNames) {
    platform::Look l = flagtable::familyItemLook(tables().itemNames, id, kPictures);
    // Only the last character is read, so "color5" gives 5. Ids must end in one digit from 1 up:
    // "color10" would give 0 and then index -1 below.
    int n = id.back() - '0';
    if (id.rfind("color", 0) == 0) l = coloured(l, kPaints[n - 1]);
    if (id.rfind("piece", 0) == 0) l.variant = n - 1;  // each piece turned its own way
    // `rfind` at position 0 is a test for the prefix. The dice go on to the end of the loop
    // because they need the DiceFace class and more than one frame.
    if (id.rfind("dice", 0) != 0) {
      flagtable::addItem(lib, flagtable::itemSymbol(id), l);
      continue;
    }
    // For dice3 this makes an item of three frames that rests on frame 3, in the third dice
    // colour, green. DiceFace is built on Item here, so the dice can still be carried.
    addClip(lib, flagtable::itemSymbol(id), maker<DiceFace<flagtable::Item>>(n), diceFrames(n),
            coloured(l, kDice[n - 1]));
  }
}

void addHolders(platform::Library& lib) {
  const std::pair<const char*, const char*> holders[] = {
      {"Symbol106_23", "dice1"},         {"Symbol107_83", "dice2"},         {"Symbol108_85", "dice3"},
      {"Symbol110_105", "dice4"},        {"Symbol122_27", "box1"},          {"Symbol99_103", "ball4"},
      {"holder_clue1_taken", "clue1"},   {"holder_color1_taken", "color1"}, {"holder_color2_taken", "color2"},
      {"holder_color3_taken", "color3"}, {"holder_color4_taken", "color4"},
  };
  for (auto [symbol, item] : holders) flagtable::addHolder(lib, symbol, item);
}

void addClues(platform::Library& lib) {
  // The text is made from the same vector that addLocks passes as the drawer's answer, so a
  // changed code changes the clue and the lock together.
  addShape(lib, "Clue8_note",
           platform::pictured(
               platform::clue(460, 190, "The note", {"Desk drawer:", codeText(kDrawerCode)}, {}, kCard),
               Picture::Note));
  addShape(lib, "Clue8_card",
           platform::pictured(platform::clue(460, 190, "The card", {"Safe:", codeText(kSafeCode)}, {}, kCard),
                              Picture::Card));
  // Shown by the empty frame once the purple paint is in: the big lock's two rows.
  addShape(lib, "Clue8_painting",
           platform::clue(460, 170, "Big lock", {codeText(kBigFirstRow, " "), codeText(kBigSecondRow, " ")},
                          {}, kCard));
}

// Dials have a few positions more than the lock's highest number.
void addLocks(platform::Library& lib) {
  // The answer has sixteen numbers, so eight per row make the two rows. The gate is the flag of
  // the purple paint, the same one the empty frame waits for before it shows this code.
  flagtable::addDialLock(
      lib, {.symbol = "Symbol18copy2_74",
            .caption = "Big lock",
            .spec = {.answer = kBigCode, .gate = "color5_hitted", .solved = "check3", .reward = "piece3"},
            .frames = 12,
            .dialFrames = 7,
            .w = 700,
            .picture = Picture::Padlock,
            .perRow = 8,
            .h = 240});  // two rows of dials; the padlock grows only as far as they need
  // The desk drawer shows where its second gate, the full dice box, belongs.
  flagtable::DialLockArt drawer{.symbol = "Symbol1copy23_68",
                                .caption = "Desk drawer",
                                .spec = {.answer = kDrawerCode,
                                         .gate = "check1",
                                         .solved = "check2",
                                         .clue = "boxmc",
                                         .reward = "piece2",
                                         .moreGates = {"seen1"},
                                         .moreClues = {"clue1"}},
                                .frames = 12,
                                .dialFrames = 12,
                                .picture = Picture::Drawer};
  addShape(lib, "Symbol1copy23_68_slot",
           platform::pictured(platform::look(LookKind::Box, 150, 120, "Full dice box"), Picture::Box));
  // The slot's place is worked out from the lock's own size, so the other fields of `drawer` must
  // be filled in first, and `extra` must be set before addDialLock reads it. The slot lands 40 to
  // the right of the lock's width.
  drawer.extra = {place("Symbol1copy23_68_slot", "slot", flagtable::dialLockSize(drawer).x + 40, 60)};
  flagtable::addDialLock(lib, drawer);
  // The gate check4 is set by the close-up of the card in "p16", so knowing the code is not
  // enough: the card has to be looked at first. The key it gives is the one the exit door waits
  // for.
  flagtable::addDialLock(
      lib,
      {.symbol = "xvcvxv_100",
       .caption = "Safe",
       .spec = {.answer = kSafeCode, .gate = "check4", .solved = "check5", .clue = "clue2", .reward = "key1"},
       .frames = 14,
       .dialFrames = 11,
       .picture = Picture::Safe});
}

// The three balls won here join ball4, which lies in the hall, to make the rack's set of four.
// Each flag must also be in the flag list of tables.cpp.
void addProps(platform::Library& lib) {
  const flagtable::PropArt props[] = {
      {.symbol = "xv_8",
       .caption = "Shelf box",
       .flag = "hit1",
       .reward = "ball1",
       .frames = 23,
       .picture = Picture::Box},
      {.symbol = "Symbol1copy22_66",
       .caption = "Cupboard",
       .flag = "hit2",
       .reward = "ball2",
       .frames = 19,
       .picture = Picture::Cupboard},
      {.symbol = "Symbol98_89",
       .caption = "Drawers",
       .flag = "hit3",
       .reward = "ball3",
       .picture = Picture::Drawer},
  };
  for (auto& prop : props) flagtable::addOpenable(lib, prop);
}

// Prefix and size name the items of a set: "color" with 4 means color1 to color4, which leaves
// color5 free to be the reward. The set rules in tables.cpp repeat the prefix and size, so change
// both together.
void addReceivers(platform::Library& lib) {
  const flagtable::SetArt sets[] = {
      {.symbol = "vxvv_11",
       .caption = "Ball rack: four balls",
       .prefix = "ball",
       .size = 4,
       .frames = 13,
       .reward = "piece1",
       .picture = Picture::Rack},
      {.symbol = "Symbol13copy4_118",
       .caption = "The box: four paints",
       .prefix = "color",
       .size = 4,
       .frames = 7,
       .reward = "color5",
       .picture = Picture::Box},
      {.symbol = "zxcc_94",
       .caption = "Puzzle frame: three pieces",
       .prefix = "piece",
       .size = 3,
       .frames = 11,
       .reward = "house1",
       .perRow = 3,
       .picture = Picture::Puzzle},
  };
  for (auto& set : sets) flagtable::addSetReceiver(lib, set);
  // The code picture is placed on frame 16 alone, the last of the timeline, so it appears only
  // when the animation has run to its end.
  addClip(
      lib, "vzxcc_93", maker<flagtable::SingleReceiver>(std::string("color5_hitted"), std::string()),
      animTimeline(16, {place("Clue8_painting", "code", 20, 60, 16, 16),
                        flagtable::namePlate(lib, "vzxcc_93", "Empty frame: it wants purple paint", 500)}),
      platform::pictured(platform::look(LookKind::Box, 500, 280, "Empty frame: it wants purple paint"),
                         Picture::Painting));
  // The card given here opens the way to the safe, since its close-up sets the safe's gate.
  flagtable::addRewardProp(
      lib, {.symbol = "zxxzzxc_17",
            .caption = "Doll house: a house is missing",
            .make = maker<flagtable::SingleReceiver>(std::string("house1_hitted"), std::string("clue2")),
            .reward = "clue2",
            .frames = 12,
            .picture = Picture::House});
}

void addDoorAndClock(platform::Library& lib) {
  // Guarded: a door left between its unlock and its last frame ends the level on return.
  addClip(lib, "ExitDoor8", maker<flagtable::ExitDoor>(std::string("key1_hitted")), animTimeline(62),
          platform::pictured(platform::look(LookKind::Door, 200, 280, "Exit"), Picture::Door));
  // A clock that swings once; nothing depends on it.
  addClip(lib, "xcvcopy5_124", maker<flagtable::OneShot>(std::string("anim_played1"), std::string()),
          animTimeline(16),
          platform::pictured(platform::look(LookKind::Door, 70, 120, "Clock"), Picture::Clock), false);
}

// The board and its box. The box is an item of its own once it leaves the
// board: its dice pictures go with it.
void addDiceBoard(platform::Library& lib) {
  // The placements gathered here become children of the box symbol. Their names, dice1 to dice4,
  // must stay as they are: the board's first frame script looks them up in the box to show or hide
  // them.
  std::vector<Placement> dice;
  for (int k = 1; k <= 4; ++k) {
    platform::Look l = platform::pictured(platform::look(LookKind::Dial, 26, 26, "", true), Picture::Dice);
    // The dice k gets the texts 1 to k, so the text for the frame it rests on is its own number.
    for (int f = 1; f <= k; ++f) l.texts.push_back(std::to_string(f));
    // Built on Clip and not on Item, so these are pictures inside the box and not dice that can be
    // carried off.
    addClip(lib, "boxmc_dice" + std::to_string(k), maker<DiceFace<platform::Clip>>(k), diceFrames(k),
            coloured(l, kDice[k - 1]));
    // Odd numbers go left and even ones right, the first two above the others: dice1 at (-14,
    // -12), dice4 at (14, 14).
    dice.push_back(place("boxmc_dice" + std::to_string(k), "dice" + std::to_string(k), k % 2 ? -14 : 14,
                         k <= 2 ? -12 : 14));
  }
  addClip(
      lib, "boxmc", [] { return platform::make<flagtable::Item>(); }, platform::frames(1, dice),
      platform::pictured(platform::look(LookKind::Box, 64, 64, "", true), Picture::Box));
  platform::Look ask = platform::label(440, 30, "Put the four dice in the box", 20);
  ask.ink = 0xFFFFFF;
  addShape(lib, "Symbol126_112_ask", ask);
  // A copy with another caption, so that both lines keep the same size and ink and one takes the
  // other's place exactly.
  platform::Look full = ask;
  full.caption = "The box is full!";
  addShape(lib, "Symbol126_112_full", full);
  // The box stays for all five frames at depth 1, below the texts at depth 2. Its name is part of
  // the path "board6.boxmc", used by the rule for "p9" and by close_row.
  Placement box = place("boxmc", "boxmc", 250, 160, 1, 5, 1);
  // Enlarges the box on the board only; the symbol keeps its 64 by 64 for when the box is carried.
  box.w = box.h = 150;
  // The request stands on frames 1 to 4 and the "full" line on frame 5. That last frame is also
  // where the board's script sets seen1, the drawer's second gate.
  addClip(
      lib, "Symbol126_112", [] { return platform::make<Symbol126_112>(); },
      animTimeline(5, {box, place("Symbol126_112_ask", "ask", 250, 50, 1, 4, 2),
                       place("Symbol126_112_full", "full", 250, 50, 5, 5, 2)}),
      platform::pictured(platform::look(LookKind::Panel, 500, 280, ""), Picture::Board));
}

}  // namespace

// makeRoot calls this while its library has no "ft_root" yet, so the symbols are not registered
// again when the level is opened once more.
void addClips(platform::Library& lib) {
  addItems(lib);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addProps(lib);
  addReceivers(lib);
  addDoorAndClock(lib);
  addDiceBoard(lib);
}

}  // namespace level08
