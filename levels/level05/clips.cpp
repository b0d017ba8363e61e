// Level 5's clips: one row per clip, by kind.
#include <algorithm>
#include <vector>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "levels/level05/level05.h"
#include "platform/art/faces.h"
#include "platform/symbols.h"

namespace level05 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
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

constexpr Colour kRed = 0xC0392B, kGreen = 0x27AE60, kBlue = 0x2E86C1, kYellow = 0xF1C40F, kPurple = 0x8E44AD;
constexpr Colour kButtonUp = 0xF3E5C0, kButtonDown = 0xF5B041;
// The cards' codes in a size that reads across the room.
constexpr platform::Face kCode{.centred = false, .size = 20};

std::string itemSymbol(const std::string& id) { return id + "Item"; }

// The paints carry their colour, the fruits theirs (apple, pear, orange), the
// gems their colour and number; the butterflies wear their numbers.
void addItems(platform::Library& lib) {
  const std::pair<const char*, Picture> pictures[] = {{"color", Picture::Paint},
                                                      {"butterfly", Picture::Butterfly},
                                                      {"gem", Picture::Gem},
                                                      {"fruit", Picture::Fruit},
                                                      {"key", Picture::Key}};
  const std::pair<const char*, std::vector<Colour>> colours[] = {{"color", {kRed, kGreen, kBlue, kYellow}},
                                                                 {"fruit", {0xC62F2F, 0xB5C935, 0xF08A1C}},
                                                                 {"gem", {kRed, kGreen, kBlue, kPurple}}};
  const char* numbered[] = {"gem", "butterfly"};
  for (auto& [id, caption] : tables().itemNames) {
    Picture picture = Picture::None;
    for (auto [prefix, p] : pictures)
      if (id.rfind(prefix, 0) == 0) picture = p;
    platform::Look l = pictured(look(LookKind::Item, 64, 64, caption, true), picture);
    auto k = static_cast<std::size_t>(id.back() - '1');
    for (auto& [prefix, shades] : colours)
      if (id.rfind(prefix, 0) == 0 && k < shades.size()) l.fill = shades[k];
    for (const char* prefix : numbered)
      if (id.rfind(prefix, 0) == 0) l = platform::marked(l, id.substr(std::string(prefix).size()));
    addClip(lib, itemSymbol(id), maker<flagtable::Item>(), {}, l);
  }
}

void addHolders(platform::Library& lib) {
  const std::pair<const char*, const char*> holders[] = {
      {"Symbol8copy9_88", "color1"},  {"Symbol100_105", "color2"},    {"Symbol102_133", "color3"},
      {"Symbol10copy2_24", "color4"}, {"Symbol96_135", "butterfly6"},
  };
  for (auto [symbol, item] : holders)
    addClip(lib, symbol, maker<flagtable::ItemHolder>(std::string(item)),
            platform::frames(1, {place(itemSymbol(item), item, 0, 0)}), {});
  // The sixth butterfly as the attic window shows it, gone once it is taken.
  addClip(lib, "dfghrths_124", maker<flagtable::TakenMirror>(std::string("butterfly6")), {},
          pictured(look(LookKind::Item, 46, 46, "", true), Picture::Butterfly), false);
}

// Each card shows its code under the caption (and colour) of the lock it opens.
void addClues(platform::Library& lib) {
  struct Row {
    const char* scene;
    const char* caption;
    std::vector<std::string> lines;
    std::vector<Colour> colour;
  };
  const Row rows[] = {
      {"p5", "Red box", {"2"}, {kRed}},
      {"p7", "Blue box", {"2"}, {kBlue}},
      {"p9", "Green box", {"4"}, {kGreen}},
      {"p11", "Yellow box", {"5"}, {kYellow}},
      {"p13", "Purple box", {"6"}, {kPurple}},
      {"p17", "Chest", {"2 - 4 - 6"}, {}},
      {"p19", "Safe", {"4 - 2 - 1 - 3"}, {}},
      {"p21", "Panel order", {"1  2  3  4  9  5  7", "13  14  15  16  10  17  12"}, {}},
      {"p24", "Cabinet", {"7 - 2 - 4"}, {}},
  };
  for (auto& r : rows) {
    double w = r.lines.size() > 1 ? 360 : 300;
    addShape(lib, std::string("Clue_") + r.scene, clue(w, 220, r.caption, r.lines, r.colour, kCode));
  }
}

struct LockRow {
  const char* symbol;
  const char* caption;
  Picture picture;
  Colour colour;  // 0: the wood of the box
  std::vector<int> answer;
  const char* gate;
  const char* solved;
  const char* reward;
};

// Every dial turns a few numbers past the lock's highest and stops there.
void addLocks(platform::Library& lib) {
  const LockRow locks[] = {
      {"cvvv_63", "Red box", Picture::Box, kRed, {2}, "check1", "check2", "butterfly1"},
      {"cvvvcopy_90", "Blue box", Picture::Box, kBlue, {2}, "check3", "check4", "butterfly2"},
      {"cvvvcopy2_9", "Green box", Picture::Box, kGreen, {4}, "check5", "check6", "butterfly3"},
      {"cvvvcopy3_115", "Yellow box", Picture::Box, kYellow, {5}, "check7", "check8", "butterfly4"},
      {"cvvvcopy4_70", "Purple box", Picture::Box, kPurple, {6}, "check9", "check10", "butterfly5"},
      {"Symbol12copy8_19", "Chest", Picture::Chest, 0, {2, 4, 6}, "check11", "check12", "gem2"},
      {"vcxzx_128", "Safe", Picture::Safe, 0, {4, 2, 1, 3}, "check13", "check14", "gem3"},
      {"Symbol14copy2_130", "Cabinet", Picture::Cabinet, 0, {7, 2, 4}, "check17", "check18", "fruit3"},
  };
  for (auto& row : locks) {
    int dials = static_cast<int>(row.answer.size());
    // One-dial boxes open in 15 frames, the others in 16.
    flagtable::addDialLock(lib, {.symbol = row.symbol,
                                 .caption = row.caption,
                                 .spec = {row.answer, row.gate, row.solved, "", row.reward},
                                 .frames = dials == 1 ? 15 : 16,
                                 .w = dials == 1 ? 240 : 90.0 * dials + 80,
                                 .picture = row.picture,
                                 .fill = row.colour});
  }
}

// Eighteen numbered buttons; a pressed one stays down.
void addPanel(platform::Library& lib) {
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
    addClip(lib, sym, nullptr, platform::frames(2), l);
    platform::Point at = lay.cells[static_cast<std::size_t>(k - 1)].centre();
    parts.push_back(place(sym, "mc" + std::to_string(k), at.x, at.y, 1, frames));
  }
  parts.push_back(place(itemSymbol("fruit1"), "fruit1", 230, 205, frames, frames));
  PanelSpec spec{{1, 2, 3, 4, 9, 5, 7, 13, 14, 15, 16, 10, 17, 12}, buttons, "check15", "check16", "fruit1"};
  addClip(lib, "Symbol9copy8_125", maker<SequencePanel>(spec), animTimeline(frames, parts),
          look(LookKind::Panel, lay.w, lay.h));
}

// Sockets in a row (two rows for six); each fills with its item once placed.
void addReceivers(platform::Library& lib) {
  const flagtable::SetArt rows[] = {
      {"vc_107", "Butterfly case: six butterflies", "butterfly", 6, 16, "gem1", 3, Picture::DisplayCase},
      {"cczc_100", "Easel: four paints", "color", 4, 16, "fruit2", 4, Picture::Easel},
      {"Symbol15copy3_82", "Fruit bowl: three fruits", "fruit", 3, 16, "gem4", 3, Picture::Basket},
      {"vvcv_86", "Gem statue: four gems", "gem", 4, 16, "key1", 4, Picture::Statue},
  };
  for (auto& row : rows) flagtable::addSetReceiver(lib, row);
}

// The exit door: frames 2..16 turn the key in its slot, "start" (17) .. 84 open the door.
// Slot and key belong to the key segment; the open door shows neither.
void addExitDoor(platform::Library& lib) {
  const int frames = 84, start = 17;
  addShape(lib, "Symbol1copy35_23_slot", pictured(look(LookKind::Shape, 34, 48, "", true), Picture::Keyhole));
  addShape(lib, "Symbol1copy35_23_key", pictured(look(LookKind::Item, 40, 40, "", true), Picture::Key));
  platform::Timeline t = animTimeline(frames, {place("Symbol1copy35_23_slot", "slot", 115, 140, 1, start - 1),
                                               place("Symbol1copy35_23_key", "key", 115, 140, 2, start - 1)});
  t.labels[start] = "start";
  addClip(lib, "Symbol1copy35_23", maker<TwoSegmentDoor>(std::string("p1")), t,
          pictured(look(LookKind::Door, 150, 280, "Exit"), Picture::Door));
}

}  // namespace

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
