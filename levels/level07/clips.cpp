// Level 7's clips: one row per clip, by kind.
#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/rows.h"
#include "levels/level07/level07.h"
#include "platform/symbols.h"

namespace level07 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::codeText;
using flagtable::kCard;
using flagtable::maker;
using platform::LookKind;
using platform::Picture;
using platform::place;
using platform::Placement;

namespace {

// Pictures are chosen by the start of an item's name, so "bag" serves both bag1 and bag2. These
// six prefixes cover all the items listed in tables.cpp; an item with a new kind of name needs a
// row here too.
const flagtable::PicturePrefix kPictures[] = {
    {"flower", Picture::Flower}, {"diamond", Picture::Gem}, {"bag", Picture::Bag},
    {"box1", Picture::Box},      {"wood1", Picture::Plank}, {"clue1", Picture::Note},
};

// Only the eight flowers and the first bag lie about in holders. The other ten items are rewards
// of the locks, props and receivers below, so each item has exactly one source.
void addHolders(platform::Library& lib) {
  const std::pair<const char*, const char*> holders[] = {
      {"Symbol96_22", "flower1"},  {"Symbol98_24", "flower2"},  {"Symbol100_26", "flower3"},
      {"Symbol102_80", "flower4"}, {"Symbol104_82", "flower5"}, {"Symbol106_84", "flower6"},
      {"Symbol108_92", "flower7"}, {"Symbol110_94", "flower8"}, {"Symbol115_96", "bag1"},
  };
  for (auto [symbol, item] : holders) flagtable::addHolder(lib, symbol, item);
}

// Every code the locks want is on a card; a card names its lock by the
// caption the lock shows.
void addClues(platform::Library& lib) {
  // The lines are owned strings because codeText builds them at run time from the constants in
  // level07.h. A changed code therefore reaches the card and the lock together. The cabinet's 2,
  // 3, 4, 5 is split so that the painting gives the first two numbers and the mirror the last two.
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
    Picture picture;
  };
  const Card cards[] = {
      {.symbol = "Clue7_painting",
       .caption = "Painting",
       .lines = {"Cabinet, first half:", codeText(kCabinetFirst)},
       .picture = Picture::Painting},
      {.symbol = "Clue7_mirror",
       .caption = "Mirror",
       .lines = {"Cabinet, second half:", codeText(kCabinetSecond)},
       .picture = Picture::Mirror},
      {.symbol = "Clue7_notice",
       .caption = "Notice board",
       .lines = {"Chest:", codeText(kChestCode)},
       .picture = Picture::Board},
      {.symbol = "Clue7_poster",
       .caption = "Poster",
       .lines = {"Safe:", codeText(kSafeCode)},
       .picture = Picture::Poster},
      {.symbol = "Clue7_blackboard",
       .caption = "Blackboard",
       .lines = {"Exit door, first half:", codeText(kExitFirst)},
       .picture = Picture::Board},
      {.symbol = "Clue7_note",
       .caption = "The note",
       .lines = {"Exit door, second half:", codeText(kExitSecond)},
       .picture = Picture::Note},
  };
  for (auto& c : cards)
    addShape(lib, c.symbol,
             platform::pictured(platform::clue(460, 190, c.caption, c.lines, {}, kCard), c.picture));
}

// Dials have a few positions more than the lock's highest number.
flagtable::DialLockArt exitLock() {
  // "end" is its last frame, 61, where it asks for the end.
  return {.symbol = "Symbol6copy9_73",
          .caption = "Exit door",
          .spec = {.answer = kExitCode,
                   .gate = "check8",
                   .solved = "check9",
                   .clue = "clue1",
                   .moreGates = {"anim_played3"}},
          .frames = 61,
          .dialFrames = 22,
          .picture = Picture::Door};
}

void addLocks(platform::Library& lib) {
  // The gates are the flags set by the views that show the code: Painting and Mirror set check1
  // and check2 for the cabinet, Notice board sets check4 for the chest and Poster sets check6 for
  // the safe. The flag after them is the lock's own solved flag. dialFrames is written by hand:
  // with a highest number of 5, 10 and 8 the dials have 8, 13 and 11 frames, so a larger number in
  // a code needs this raised as well.
  const std::vector<flagtable::DialLockArt> locks = {
      {.symbol = "XVXCVXVXV_65",
       .caption = "Cabinet",
       .spec = {.answer = kCabinetCode,
                .gate = "check1",
                .solved = "check3",
                .reward = "diamond2",
                .moreGates = {"check2"}},
       .frames = 15,
       .dialFrames = 8,
       .picture = Picture::Cabinet},
      {.symbol = "Symbol2copy17_12",
       .caption = "Chest",
       .spec = {.answer = kChestCode, .gate = "check4", .solved = "check5", .reward = "wood1"},
       .frames = 15,
       .dialFrames = 13,
       .picture = Picture::Chest},
      {.symbol = "VVVV_87",
       .caption = "Safe",
       .spec = {.answer = kSafeCode, .gate = "check6", .solved = "check7", .reward = "diamond6"},
       .frames = 16,
       .dialFrames = 11,
       .picture = Picture::Safe},
  };
  flagtable::addDialLocks(lib, locks);
  // exitLock() returns a fresh value, so setting make here changes this copy only. It has to be
  // set after the row exists, because the maker is given the row's own spec. This lock names no
  // reward; its own clip class takes the place of the one the other three locks share.
  flagtable::DialLockArt exit = exitLock();
  exit.make = maker<flagtable::EndingDialLock>(exit.spec);
  flagtable::addDialLock(lib, exit);
}

// The flags hit1 and hit2 must stand in the flag list of tables.cpp. The rewards feed later steps:
// bag2 opens as close-up p10 and box1 as p14.
void addProps(platform::Library& lib) {
  flagtable::addOpenable(lib, {.symbol = "XCVcopy5_71",
                               .caption = "Wardrobe",
                               .flag = "hit1",
                               .reward = "bag2",
                               .picture = Picture::Wardrobe});
  flagtable::addOpenable(lib, {.symbol = "ZCCC_68",
                               .caption = "Drawer",
                               .flag = "hit2",
                               .reward = "box1",
                               .frames = 20,
                               .picture = Picture::Drawer});
}

// The bags open once, the first time each is looked into; the exit lock's
// cover slides up and is gone before the input comes back.
void addAnimations(platform::Library& lib) {
  // The reward is written twice, once for the clip's behaviour and once for the prop's row, and
  // the two must name the same diamond. The same holds for the second bag below and for the wooden
  // box in addReceivers.
  flagtable::addRewardProp(
      lib, {.symbol = "CBBB_98",
            .caption = "The bag",
            .make = maker<flagtable::OneShot>(std::string("anim_played1"), std::string("diamond3")),
            .reward = "diamond3",
            .frames = 18,
            .picture = Picture::Bag,
            .stopped = false});
  flagtable::addRewardProp(
      lib, {.symbol = "XG_100",
            .caption = "The other bag",
            .make = maker<flagtable::OneShot>(std::string("anim_played2"), std::string("diamond4")),
            .reward = "diamond4",
            .frames = 6,
            .picture = Picture::Bag,
            .stopped = false});
  // The curtain takes its size from the exit lock's row, not from a number written here, so a lock
  // with other dials still gets a cover that fits. This needs only the row, so it doesn't depend
  // on addLocks having run first.
  auto size = flagtable::dialLockSize(exitLock());
  platform::Look cover =
      platform::pictured(platform::look(LookKind::Shape, size.x, size.y, "Curtain"), Picture::Curtain);
  cover.fill = 0x7A2E2E;
  addShape(lib, "Symbol5copy14_105_cover", cover);
  std::vector<Placement> slides;
  // Five steps of two frames each, every step a fifth of the height further up. For k = 0 the
  // curtain is at y 0 on frames 1 and 2; for k = 4 it is at -0.8 of its height on frames 9 and 10.
  // The timeline has 12 frames, so the last two show no curtain.
  for (int k = 0; k < 5; ++k)
    slides.push_back(place("Symbol5copy14_105_cover", "curtain", 0, -size.y * 0.2 * k, 1 + 2 * k, 2 + 2 * k));
  // anim_played3 is also one of the exit lock's gates, so this clip and the lock have to agree on
  // the name.
  addClip(lib, "Symbol5copy14_105", maker<flagtable::OneShot>(std::string("anim_played3"), std::string()),
          animTimeline(12, slides), {}, false);
}

void addReceivers(platform::Library& lib) {
  // The size of a set is written again in the rules of tables.cpp: 8 flowers for p4 and 6 diamonds
  // for p17. Both places must agree with the number of items that exist. The display case can only
  // be filled last, since its diamonds come from the flower box, cabinet, two bags, wooden box and
  // safe.
  flagtable::addSetReceiver(lib, {.symbol = "zxc_8",
                                  .caption = "Flower box: eight flowers",
                                  .prefix = "flower",
                                  .size = 8,
                                  .reward = "diamond1",
                                  .picture = Picture::FlowerPot});
  flagtable::addSetReceiver(lib, {.symbol = "CZXCC_18",
                                  .caption = "Display case: six diamonds",
                                  .prefix = "diamond",
                                  .size = 6,
                                  .reward = "clue1",
                                  .perRow = 3,
                                  .picture = Picture::Cabinet});
  flagtable::addRewardProp(
      lib, {.symbol = "CXCVVXV_102",
            .caption = "The box: a piece of wood fits",
            .make = maker<flagtable::SingleReceiver>(std::string("wood1_hitted"), std::string("diamond5")),
            .reward = "diamond5",
            .frames = 21,
            .picture = Picture::Box});
}

}  // namespace

// Symbols are tied to tables.cpp by name alone. Each name registered through these calls for a
// holder, card, lock or prop is placed there in a scene, so a rename has to be made in both files.
void addClips(platform::Library& lib) {
  flagtable::addItems(lib, tables().itemNames, kPictures);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addProps(lib);
  addAnimations(lib);
  addReceivers(lib);
}

}  // namespace level07
