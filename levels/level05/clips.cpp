// Level 5's clips: one row per clip, by kind.
#include <algorithm>
#include <vector>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/rows.h"
#include "levels/level05/level05.h"
#include "platform/art/faces.h"
#include "platform/symbols.h"

namespace level05 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::codeText;
using flagtable::itemSymbol;
using flagtable::maker;
using platform::clue;
using platform::Colour;
using platform::look;
using platform::LookKind;
using platform::Picture;
using platform::pictured;
using platform::place;
using platform::Placement;

namespace {

// These shades are shared on purpose: kRed fills the red paint, the first gem, the Red box and the
// card that carries its code, so a change here keeps card and lock matching. Values are 0xRRGGBB.
constexpr Colour kRed = 0xC0392B, kGreen = 0x27AE60, kBlue = 0x2E86C1, kYellow = 0xF1C40F, kPurple = 0x8E44AD;
constexpr Colour kButtonUp = 0xF3E5C0, kButtonDown = 0xF5B041;
// The cards' codes in a size that reads across the room.
constexpr platform::Face kCode{.centred = false, .size = 20};

// The paints carry their colour, the fruits theirs (apple, pear, orange), the
// gems their colour and number; the butterflies wear their numbers.
void addItems(platform::Library& lib) {
  // The prefixes have to agree with the families declared in kItems in tables.cpp, since an item's
  // picture is looked up from its id.
  const flagtable::PicturePrefix pictures[] = {{"color", Picture::Paint},
                                               {"butterfly", Picture::Butterfly},
                                               {"gem", Picture::Gem},
                                               {"fruit", Picture::Fruit},
                                               {"key", Picture::Key}};
  // Shades run in item number order: color4 is yellow but gem4 is purple. Butterflies and the key
  // have no row and keep the fill itemLook gave them.
  const std::pair<const char*, std::vector<Colour>> colours[] = {{"color", {kRed, kGreen, kBlue, kYellow}},
                                                                 {"fruit", {0xC62F2F, 0xB5C935, 0xF08A1C}},
                                                                 {"gem", {kRed, kGreen, kBlue, kPurple}}};
  const char* numbered[] = {"gem", "butterfly"};
  for (auto& [id, caption] : tables().itemNames) {
    platform::Look l = flagtable::itemLook(caption, flagtable::pictureFor(id, pictures));
    // Only the last character is read, so "gem3" gives '3' - '1' = 2, the third shade. A final '0'
    // would wrap to a huge unsigned value, which the size check below rejects; a family of ten or
    // more would therefore need real number parsing.
    auto k = static_cast<std::size_t>(id.back() - '1');
    for (auto& [prefix, shades] : colours)
      if (id.rfind(prefix, 0) == 0 && k < shades.size()) l.fill = shades[k];
    // The mark is the rest of the id after its prefix, so "butterfly6" is marked "6". A gem passes
    // through both loops and gets its fill first, then its number.
    for (const char* prefix : numbered)
      if (id.rfind(prefix, 0) == 0) l = platform::marked(l, id.substr(std::string(prefix).size()));
    flagtable::addItem(lib, itemSymbol(id), l);
  }
}

// Registers the items that lie loose in a view: the four paints and the sixth butterfly. The other
// items are rewards of locks, receivers or the panel.
void addHolders(platform::Library& lib) {
  // The symbol names are repeated in scenes(), which places them: Symbol8copy9_88 stands in p10
  // beside the Red box, for example. Rename both together.
  const std::pair<const char*, const char*> holders[] = {
      {"Symbol8copy9_88", "color1"},  {"Symbol100_105", "color2"},    {"Symbol102_133", "color3"},
      {"Symbol10copy2_24", "color4"}, {"Symbol96_135", "butterfly6"},
  };
  for (auto [symbol, item] : holders) flagtable::addHolder(lib, symbol, item);
  // The sixth butterfly as the attic window shows it, gone once it is taken.
  addClip(lib, "dfghrths_124", maker<flagtable::TakenMirror>(std::string("butterfly6")), {},
          pictured(look(LookKind::Item, 46, 46, "", true), Picture::Butterfly), false);
}

// Each card shows its code under the caption (and colour) of the lock it opens.
void addClues(platform::Library& lib) {
  // `scene` is the label of the view that shows the card. It becomes the symbol name "Clue_p5",
  // the same string clueView() builds from its label, so a row without a matching view is never
  // placed by it.
  struct Row {
    const char* scene;
    const char* caption;
    std::vector<std::string> lines;
    std::vector<Colour> colour;
  };
  // Rows without .colour get an empty list. The fourteen panel numbers are split as 1 2 3 4 9 5 7
  // and 13 14 15 16 10 17 12; a longer kPanelOrder needs these offsets changed too.
  const Row rows[] = {
      {.scene = "p5", .caption = "Red box", .lines = {codeText(kRedCode)}, .colour = {kRed}},
      {.scene = "p7", .caption = "Blue box", .lines = {codeText(kBlueCode)}, .colour = {kBlue}},
      {.scene = "p9", .caption = "Green box", .lines = {codeText(kGreenCode)}, .colour = {kGreen}},
      {.scene = "p11", .caption = "Yellow box", .lines = {codeText(kYellowCode)}, .colour = {kYellow}},
      {.scene = "p13", .caption = "Purple box", .lines = {codeText(kPurpleCode)}, .colour = {kPurple}},
      {.scene = "p17", .caption = "Chest", .lines = {codeText(kChestCode)}},
      {.scene = "p19", .caption = "Safe", .lines = {codeText(kSafeCode)}},
      {.scene = "p21",
       .caption = "Panel order",
       .lines = {codeText(flagtable::codePart(kPanelOrder, 0, 7), "  "),
                 codeText(flagtable::codePart(kPanelOrder, 7, 7), "  ")}},
      {.scene = "p24", .caption = "Cabinet", .lines = {codeText(kCabinetCode)}},
  };
  for (auto& r : rows) {
    double w = r.lines.size() > 1 ? 360 : 300;
    addShape(lib, std::string("Clue_") + r.scene, clue(w, 220, r.caption, r.lines, r.colour, kCode));
  }
}

// The number of dials follows from the size of `answer`. `gate` is the flag listed in the `sets`
// of the view holding this lock's card, and `solved` is the next flag up: p5 lists check1 for the
// Red box, whose solved flag is check2.
struct LockRow {
  const char* symbol;
  const char* caption;
  Picture picture;
  Colour colour = 0;  // 0: the wood of the box
  std::vector<int> answer;
  const char* gate;
  const char* solved;
  const char* reward;
};

// Every dial turns a few numbers past the lock's highest and stops there.
void addLocks(platform::Library& lib) {
  const LockRow locks[] = {
      {.symbol = "cvvv_63",
       .caption = "Red box",
       .picture = Picture::Box,
       .colour = kRed,
       .answer = kRedCode,
       .gate = "check1",
       .solved = "check2",
       .reward = "butterfly1"},
      {.symbol = "cvvvcopy_90",
       .caption = "Blue box",
       .picture = Picture::Box,
       .colour = kBlue,
       .answer = kBlueCode,
       .gate = "check3",
       .solved = "check4",
       .reward = "butterfly2"},
      {.symbol = "cvvvcopy2_9",
       .caption = "Green box",
       .picture = Picture::Box,
       .colour = kGreen,
       .answer = kGreenCode,
       .gate = "check5",
       .solved = "check6",
       .reward = "butterfly3"},
      {.symbol = "cvvvcopy3_115",
       .caption = "Yellow box",
       .picture = Picture::Box,
       .colour = kYellow,
       .answer = kYellowCode,
       .gate = "check7",
       .solved = "check8",
       .reward = "butterfly4"},
      {.symbol = "cvvvcopy4_70",
       .caption = "Purple box",
       .picture = Picture::Box,
       .colour = kPurple,
       .answer = kPurpleCode,
       .gate = "check9",
       .solved = "check10",
       .reward = "butterfly5"},
      {.symbol = "Symbol12copy8_19",
       .caption = "Chest",
       .picture = Picture::Chest,
       .answer = kChestCode,
       .gate = "check11",
       .solved = "check12",
       .reward = "gem2"},
      {.symbol = "vcxzx_128",
       .caption = "Safe",
       .picture = Picture::Safe,
       .answer = kSafeCode,
       .gate = "check13",
       .solved = "check14",
       .reward = "gem3"},
      {.symbol = "Symbol14copy2_130",
       .caption = "Cabinet",
       .picture = Picture::Cabinet,
       .answer = kCabinetCode,
       .gate = "check17",
       .solved = "check18",
       .reward = "fruit3"},
  };
  for (auto& row : locks) {
    // Widths follow the dial count: three dials give 90 * 3 + 80 = 350 and four give 440. A single
    // dial would come to only 170, so it has a fixed 240.
    int dials = static_cast<int>(row.answer.size());
    // One-dial boxes open in 15 frames, the others in 16.
    flagtable::addDialLock(
        lib, {.symbol = row.symbol,
              .caption = row.caption,
              .spec = {.answer = row.answer, .gate = row.gate, .solved = row.solved, .reward = row.reward},
              .frames = dials == 1 ? 15 : 16,
              .w = dials == 1 ? 240 : 90.0 * dials + 80,
              .picture = row.picture,
              .fill = row.colour});
  }
}

// Eighteen numbered buttons; a pressed one stays down.
void addPanel(platform::Library& lib) {
  // The button count drives the layout, the loop and the spec alike, so SequencePanel::first()
  // looks for exactly the buttons placed here. Four of them, 6, 8, 11 and 18, do not occur in
  // kPanelOrder.
  const int frames = 16, buttons = 18;
  std::vector<Placement> parts;
  // Six a row on the panel's face.
  platform::FaceLayout lay =
      platform::layOnFace(Picture::None, 460, 240, false, {.count = buttons, .cell = {56, 48}, .perRow = 6});
  for (int k = 1; k <= buttons; ++k) {
    std::string sym = "Symbol9copy8_125_mc" + std::to_string(k);
    // Frame 1 up, frame 2 down and lit; the number stays readable on both.
    platform::Look l = pictured(look(LookKind::Dial, 56, 48, "", true), Picture::PushButton);
    l.texts = {std::to_string(k), std::to_string(k)};
    l.swatches = {kButtonUp, kButtonDown};
    // Two frames match one nextFrame() per press. SequencePanel::restart() clears the recorded
    // presses but not the buttons' frames, so a lit button may come from an earlier attempt.
    addClip(lib, sym, nullptr, platform::frames(2), l);
    // Cells count from 0 and buttons from 1, so button 7 takes cells[6].
    platform::Point at = lay.cells[static_cast<std::size_t>(k - 1)].centre();
    // The instance name must be "mc" plus the number: first() finds the button by it, and the
    // press handler reads the number back from the characters after "mc".
    parts.push_back(place(sym, "mc" + std::to_string(k), at.x, at.y, 1, frames));
  }
  // The apple is placed on the last frame only, under the same name as the spec's reward, which
  // finish() offers.
  parts.push_back(place(itemSymbol("fruit1"), "fruit1", 230, 205, frames, frames));
  // press() checks the gate as well as the order on the fourteenth press. Until check15 is set,
  // even the right sequence just starts a new attempt. Once check16 is set, first() goes straight
  // to the finished state.
  PanelSpec spec{
      .order = kPanelOrder, .buttons = buttons, .gate = "check15", .solved = "check16", .reward = "fruit1"};
  addClip(lib, "Symbol9copy8_125", maker<SequencePanel>(spec), animTimeline(frames, parts),
          look(LookKind::Panel, lay.w, lay.h));
}

// Sockets in a row (two rows for six); each fills with its item once placed.
void addReceivers(platform::Library& lib) {
  // Each set is the prefix with numbers 1 to size, and the sizes are repeated in the setRule calls
  // in tables.cpp. The rewards form a chain: paints give fruit2, the fruits give gem4, and the
  // gems give key1. A swapped reward must not end up inside the set that earns it, directly or
  // through another set.
  const flagtable::SetArt rows[] = {
      {.symbol = "vc_107",
       .caption = "Butterfly case: six butterflies",
       .prefix = "butterfly",
       .size = 6,
       .reward = "gem1",
       .perRow = 3,
       .picture = Picture::DisplayCase},
      {.symbol = "cczc_100",
       .caption = "Easel: four paints",
       .prefix = "color",
       .size = 4,
       .reward = "fruit2",
       .picture = Picture::Easel},
      {.symbol = "Symbol15copy3_82",
       .caption = "Fruit bowl: three fruits",
       .prefix = "fruit",
       .size = 3,
       .reward = "gem4",
       .perRow = 3,
       .picture = Picture::Basket},
      {.symbol = "vvcv_86",
       .caption = "Gem statue: four gems",
       .prefix = "gem",
       .size = 4,
       .reward = "key1",
       .picture = Picture::Statue},
  };
  for (auto& row : rows) flagtable::addSetReceiver(lib, row);
}

// The exit door: frames 2..16 turn the key in its slot, "start" (17) .. 84 open the door.
// Slot and key belong to the key segment; the open door shows neither.
void addExitDoor(platform::Library& lib) {
  // The door segment is 84 - 17 + 1 = 68 frames long. The key segment ends at start - 1, so moving
  // `start` shifts the slot and key placements and the label with it.
  const int frames = 84, start = 17;
  addShape(lib, "Symbol1copy35_23_slot", pictured(look(LookKind::Shape, 34, 48, "", true), Picture::Keyhole));
  addShape(lib, "Symbol1copy35_23_key", pictured(look(LookKind::Item, 40, 40, "", true), Picture::Key));
  // The key appears from frame 2, so the resting clip on frame 1 shows an empty slot.
  platform::Timeline t = animTimeline(frames, {place("Symbol1copy35_23_slot", "slot", 115, 140, 1, start - 1),
                                               place("Symbol1copy35_23_key", "key", 115, 140, 2, start - 1)});
  // FlagTableGame::sceneScript() plays the door in p1 from this label by name once key1_hitted is
  // set, and TwoSegmentDoor splits its segments at it.
  t.labels[start] = "start";
  // One symbol serves two places: "door1" in p28, where the key is dropped, and "fdoor" in p1,
  // where the door opens. The argument is the room the key segment sends the game to, so it must
  // be the one that holds fdoor.
  addClip(lib, "Symbol1copy35_23", maker<TwoSegmentDoor>(std::string("p1")), t,
          pictured(look(LookKind::Door, 150, 280, "Exit"), Picture::Door));
}

}  // namespace

// makeRoot() calls this to fill its static library before building the root. The scenes refer to
// these clips purely by symbol name.
void addClips(platform::Library& lib) {
  addItems(lib);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addPanel(lib);
  addReceivers(lib);
  addExitDoor(lib);
}

}  // namespace level05
