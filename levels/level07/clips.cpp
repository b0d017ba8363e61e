// Level 7's clips: one row per clip, by kind.
#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/kinds/kinds.h"
#include "levels/level07/level07.h"
#include "platform/symbols.h"

namespace level07 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::kCard;
using flagtable::maker;
using platform::LookKind;
using platform::Picture;
using platform::place;
using platform::Placement;

namespace {

const flagtable::PicturePrefix kPictures[] = {
    {"flower", Picture::Flower}, {"diamond", Picture::Gem}, {"bag", Picture::Bag},
    {"box1", Picture::Box},      {"wood1", Picture::Plank}, {"clue1", Picture::Note},
};

void addItems(platform::Library& lib) {
  for (auto& [id, caption] : tables().itemNames)
    flagtable::addItem(lib, flagtable::itemSymbol(id),
                       platform::marked(flagtable::itemLook(caption, flagtable::pictureFor(id, kPictures)),
                                        flagtable::familyMark(tables().itemNames, id)));
}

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
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
    Picture picture;
  };
  const Card cards[] = {
      {"Clue7_painting", "Painting", {"Cabinet, first half:", "2 - 3"}, Picture::Painting},
      {"Clue7_mirror", "Mirror", {"Cabinet, second half:", "4 - 5"}, Picture::Mirror},
      {"Clue7_notice", "Notice board", {"Chest:", "9 - 10 - 6"}, Picture::Board},
      {"Clue7_poster", "Poster", {"Safe:", "8 - 7 - 6 - 3"}, Picture::Poster},
      {"Clue7_blackboard", "Blackboard", {"Exit door, first half:", "6 - 9"}, Picture::Board},
      {"Clue7_note", "The note", {"Exit door, second half:", "19 - 8"}, Picture::Note},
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
          .spec = {{6, 9, 19, 8}, "check8", "check9", "clue1", "", {"anim_played3"}},
          .frames = 61,
          .dialFrames = 22,
          .picture = Picture::Door};
}

void addLocks(platform::Library& lib) {
  const flagtable::DialLockArt locks[] = {
      {"XVXCVXVXV_65",
       "Cabinet",
       {{2, 3, 4, 5}, "check1", "check3", "", "diamond2", {"check2"}},
       15,
       8,
       0,
       Picture::Cabinet},
      {"Symbol2copy17_12", "Chest", {{9, 10, 6}, "check4", "check5", "", "wood1"}, 15, 13, 0, Picture::Chest},
      {"VVVV_87", "Safe", {{8, 7, 6, 3}, "check6", "check7", "", "diamond6"}, 16, 11, 0, Picture::Safe},
  };
  for (auto& lock : locks) flagtable::addDialLock(lib, lock);
  flagtable::DialLockArt exit = exitLock();
  exit.make = maker<flagtable::EndingDialLock>(exit.spec);
  flagtable::addDialLock(lib, exit);
}

void addProps(platform::Library& lib) {
  flagtable::addOpenable(lib, {"XCVcopy5_71", "Wardrobe", "hit1", "bag2", 14, Picture::Wardrobe});
  flagtable::addOpenable(lib, {"ZCCC_68", "Drawer", "hit2", "box1", 20, Picture::Drawer});
}

// The bags open once, the first time each is looked into; the exit lock's
// cover slides up and is gone before the input comes back.
void addAnimations(platform::Library& lib) {
  addClip(lib, "CBBB_98", maker<flagtable::OneShot>(std::string("anim_played1"), std::string("diamond3")),
          animTimeline(18, {place("diamond3Item", "diamond3", 150, 120, 18, 18),
                            flagtable::namePlate(lib, "CBBB_98", "The bag", 300)}),
          platform::pictured(platform::look(LookKind::Box, 300, 250, "The bag"), Picture::Bag), false);
  addClip(lib, "XG_100", maker<flagtable::OneShot>(std::string("anim_played2"), std::string("diamond4")),
          animTimeline(6, {place("diamond4Item", "diamond4", 150, 120, 6, 6),
                           flagtable::namePlate(lib, "XG_100", "The other bag", 300)}),
          platform::pictured(platform::look(LookKind::Box, 300, 250, "The other bag"), Picture::Bag), false);
  auto size = flagtable::dialLockSize(exitLock());
  platform::Look cover =
      platform::pictured(platform::look(LookKind::Shape, size.x, size.y, "Curtain"), Picture::Curtain);
  cover.fill = 0x7A2E2E;
  addShape(lib, "Symbol5copy14_105_cover", cover);
  std::vector<Placement> slides;
  for (int k = 0; k < 5; ++k)
    slides.push_back(place("Symbol5copy14_105_cover", "curtain", 0, -size.y * 0.2 * k, 1 + 2 * k, 2 + 2 * k));
  addClip(lib, "Symbol5copy14_105", maker<flagtable::OneShot>(std::string("anim_played3"), std::string()),
          animTimeline(12, slides), {}, false);
}

void addReceivers(platform::Library& lib) {
  flagtable::addSetReceiver(
      lib, {"zxc_8", "Flower box: eight flowers", "flower", 8, 16, "diamond1", 4, Picture::FlowerPot});
  flagtable::addSetReceiver(
      lib, {"CZXCC_18", "Display case: six diamonds", "diamond", 6, 16, "clue1", 3, Picture::Cabinet});
  addClip(lib, "CXCVVXV_102",
          maker<flagtable::SingleReceiver>(std::string("wood1_hitted"), std::string("diamond5")),
          animTimeline(21, {place("diamond5Item", "diamond5", 150, 120, 21, 21),
                            flagtable::namePlate(lib, "CXCVVXV_102", "The box: a piece of wood fits", 300)}),
          platform::pictured(platform::look(LookKind::Box, 300, 250, "The box: a piece of wood fits"),
                             Picture::Box));
}

}  // namespace

void addClips(platform::Library& lib) {
  addItems(lib);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addProps(lib);
  addAnimations(lib);
  addReceivers(lib);
}

}  // namespace level07
