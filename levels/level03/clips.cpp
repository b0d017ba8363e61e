// Level 3's clips: one row per clip, by kind.
#include <algorithm>
#include <array>
#include <tuple>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/rows.h"
#include "levels/level03/level03.h"
#include "levels/level03/rotation.h"
#include "platform/symbols.h"

namespace level03 {

using flagtable::addClip;
using flagtable::addShape;
using flagtable::animTimeline;
using flagtable::codeText;
using flagtable::kCard;
using flagtable::maker;
using platform::clue;
using platform::look;
using platform::LookKind;
using platform::Picture;
using platform::pictured;
using platform::place;
using platform::Placement;

namespace {

// Fills the library with the clips and shapes that level 3's scenes place by symbol name. addClips
// runs one helper per kind, and most helpers walk a small table whose rows give a symbol, its look
// and the flags or items it deals with. The clips work together through flag names: the curtain's
// anim_played1, for instance, is the gate of the bookcase lock, and check5 ties the tile board to
// its copy. A symbol, flag or item name changed here must be changed in the scene and flag tables
// as well.
const flagtable::PicturePrefix kPictures[] = {
    {"box1", Picture::Box},  {"coin1", Picture::Coin},    {"key1", Picture::Key},
    {"pin1", Picture::Pin},  {"flower", Picture::Flower}, {"knife", Picture::Knife},
    {"book", Picture::Book}, {"gem", Picture::Gem},       {"bird1", Picture::Bird},
};

// Matches by prefix, so one "flower" row serves flower1 to flower3 and nine rows cover the level's
// fifteen items.
Picture itemPicture(const std::string& id) { return flagtable::pictureFor(id, kPictures); }

// Item holders stand where their item lies; the rooms show a picture of each
// item until it is taken.
void addHolders(platform::Library& lib) {
  // Columns are the holder placed in the zoom view, the mirror placed in the room, and the item
  // both stand for. The item must be a key of tables().itemNames, because the mirror's caption is
  // read from there with at().
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"Symbol97_101", "asdfsecs_76", "knife"},
      {"Symbol101_105", "asdfa_79", "gem3"},
      {"Symbol102_107", "asdfWEDf_94", "gem4"},
  };
  for (auto [holder, mirror, item] : rows) {
    flagtable::addHolder(lib, holder, item);
    addClip(lib, mirror, maker<flagtable::TakenMirror>(std::string(item)), {},
            pictured(look(LookKind::Item, 56, 56, tables().itemNames.at(item), true), itemPicture(item)),
            false);
  }
}

// Every code a lock wants is on a card that names the lock.
void addClues(platform::Library& lib) {
  // Cards are drawn as cards, never as a picture that might hide their text.
  const std::tuple<const char*, const char*, const std::vector<int>&> cards[] = {
      {"Board03", "Desk lock", kDeskCode},      {"Poster03", "Box lock", kBoxCode},
      {"Painting03", "Safe", kSafeCode},        {"Page15", "Bookcase lock", kBookcaseCode},
      {"Page17", "Cabinet lock", kCabinetCode},
  };
  // The code column holds references to the same vectors the locks take as their answers, so a
  // card and its lock cannot drift apart.
  for (auto& [name, lock, code] : cards)
    addShape(lib, name, clue(400, 200, lock, {codeText(code)}, {}, kCard));
  platform::Look rule =
      clue(250, 200, "Tile board",
           {"Turn a block with its", "arrow. Bring every tile", "to the corner of its", "colour and sign."},
           {}, kCard);
  rule.fontSize = 12;
  addShape(lib, "TileRule03", rule);
  for (auto [name, p] : {std::pair{"Shelf03", Picture::Shelf}, std::pair{"Table03", Picture::Table}}) {
    platform::Look l = look(LookKind::Shape, 300, 30);
    l.fill = 0x8B5A2B;
    addShape(lib, name, pictured(l, p));
  }
}

// Dials stop three positions past the highest number of their lock.
void addLocks(platform::Library& lib) {
  using flagtable::DialLockArt;
  // A gate is a flag raised elsewhere. For the desk, box and safe locks it is the flag listed
  // under .sets by the scene that shows the code: p4 has check1, p6 has check3 and p19 has check8.
  // The bookcase and cabinet locks wait for their cover's anim_played flag and also name the book
  // that holds the code. The solved flags must stay distinct; check5 belongs to the tile board.
  const std::vector<DialLockArt> locks = {
      {.symbol = "GHFGHFHHH_10",
       .caption = "Desk lock",
       .spec = {.answer = kDeskCode, .gate = "check1", .solved = "check2", .reward = "box1"},
       .frames = 16,
       .picture = Picture::Desk},
      {.symbol = "jhjjj_95",
       .caption = "Box lock",
       .spec = {.answer = kBoxCode, .gate = "check3", .solved = "check4", .reward = "coin1"},
       .frames = 13,
       .picture = Picture::Box},
      {.symbol = "VCZXZCCX_87",
       .caption = "Bookcase lock",
       .spec = {.answer = kBookcaseCode,
                .gate = "anim_played1",
                .solved = "check6",
                .clue = "book1",
                .reward = "book2"},
       .frames = 16,
       .picture = Picture::Bookcase},
      {.symbol = "CCCC_77",
       .caption = "Cabinet lock",
       .spec = {.answer = kCabinetCode,
                .gate = "anim_played2",
                .solved = "check7",
                .clue = "book2",
                .reward = "gem1"},
       .frames = 16,
       .picture = Picture::Cabinet},
      {.symbol = "ZXCCZC_15",
       .caption = "Safe",
       .spec = {.answer = kSafeCode, .gate = "check8", .solved = "check9", .reward = "gem2"},
       .frames = 16,
       .picture = Picture::Safe},
  };
  flagtable::addDialLocks(lib, locks);
}

// --- the tile board and its copy

constexpr int kBoardFrames = 14;
// The grid is 4 * 54 = 216 on a side. The 72 left free at both sides holds the corner badges,
// which are 44 wide.
constexpr double kCell = 54, kBoardX = 72, kBoardY = 12;
struct Quadrant {
  platform::Colour colour, pale, ink;
  const char* sign;
};
// The index is the quadrant number used by RotationBoard's tables, and it also ends the symbol
// names, as in Board03_tile2 for the green square. Reordering the rows would give tiles the colour
// and sign of a wrong corner.
const Quadrant kQuadrants[] = {
    {.colour = 0xD9534F, .pale = 0xF2C4C2, .ink = 0xFFFFFF, .sign = "\u25B2"},  // top left: red triangle
    {.colour = 0x3B7DD8, .pale = 0xC3D8F5, .ink = 0xFFFFFF, .sign = "\u25CF"},  // top right: blue disc
    {.colour = 0x3E9B4F, .pale = 0xC8E6C9, .ink = 0xFFFFFF, .sign = "\u25A0"},  // bottom left: green square
    {.colour = 0xF0C419, .pale = 0xFBEBB0, .ink = 0x2B2118, .sign = "\u2605"},  // bottom right: yellow star
};

// Takes a place from 1 to 16, counted row by row. Place 7 gives column 2 and row 1, so its centre
// is x = 72 + 54 * 2.5 = 207 and y = 12 + 54 * 1.5 = 93.
platform::Point cellCentre(int place) {
  int c = (place - 1) % 4, r = (place - 1) / 4;
  return {kBoardX + kCell * (c + 0.5), kBoardY + kCell * (r + 0.5)};
}

// Must cover the names boardParts() builds: a cell, a tile and a badge for quadrants 0 to 3, and
// one turn button. Both boards share these shapes.
void addBoardParts(platform::Library& lib) {
  for (int q = 0; q < 4; ++q) {
    const Quadrant& quad = kQuadrants[q];
    std::string n = std::to_string(q);
    platform::Look cell = look(LookKind::Shape, kCell - 4, kCell - 4, "", true);
    cell.fill = quad.pale;
    addShape(lib, "Board03_cell" + n, cell);
    for (auto [name, size] : {std::pair{"Board03_tile", 42.0}, std::pair{"Board03_badge", 44.0}}) {
      platform::Look l = look(LookKind::Button, size, size, quad.sign, true);
      l.fill = quad.colour;
      l.ink = quad.ink;
      l.fontSize = 20;
      addShape(lib, name + n, l);
    }
  }
  platform::Look turn = look(LookKind::Button, 44, 44, "\u21BB", true);
  turn.fontSize = 20;
  addShape(lib, "Board03_turn", turn);
}

// The board's children: anchors, the tiles on their start places until the
// opening ends, then on their answer places (tiles of one quadrant look alike),
// the turn buttons, the corner badges and the reward.
std::vector<Placement> boardParts() {
  // The board rests on frame 1, and solving it plays on from frame 2. Start tiles and turn buttons
  // last through frame 13; frame 14 swaps in the finished tiles and the reward, and has no turn
  // buttons left to press.
  const int last = kBoardFrames, playing = kBoardFrames - 1;
  std::vector<Placement> parts;
  auto quadrantOf = [](int place) { return RotationBoard::aansArr[static_cast<std::size_t>(place)]; };
  // The cells double as the anchors a1 to a16, whose x and y clickFunc reads as slide targets.
  // They span all frames and lie at depth 0, under the tiles.
  for (int k = 1; k <= 16; ++k) {
    auto c = cellCentre(k);
    parts.push_back(
        place("Board03_cell" + std::to_string(quadrantOf(k)), "a" + std::to_string(k), c.x, c.y, 1, last, 0));
  }
  // Counts the tiles already given a place in their quadrant. ansArr names each quadrant exactly
  // four times, which keeps the index below within 0 to 3; a fifth tile for one quadrant would
  // read past its row.
  std::array<int, 4> filled{};
  const int quadrantPlaces[4][4] = {{1, 2, 5, 6}, {3, 4, 7, 8}, {9, 10, 13, 14}, {11, 12, 15, 16}};
  for (int k = 1; k <= 16; ++k) {
    int q = RotationBoard::ansArr[static_cast<std::size_t>(k)];
    std::string tile = "Board03_tile" + std::to_string(q), name = "b" + std::to_string(k);
    auto start = cellCentre(k);
    // Tiles take their quadrant's places in order of number. b1 belongs to quadrant 3 and gets
    // place 11, then b7 gets place 12.
    auto done = cellCentre(quadrantPlaces[q][filled[static_cast<std::size_t>(q)]++]);
    // Both placements use the same name, and their frame ranges do not overlap, so a lookup of b1
    // finds one tile on whichever frame is showing.
    parts.push_back(place(tile, name, start.x, start.y, 1, playing, 1));
    parts.push_back(place(tile, name, done.x, done.y, last, last, 1));
  }
  // These are the points where a block's four cells meet, in the order of setArr's rows, because
  // button c1 turns block 1 and so on. The fifth, at 180, 120, is the centre shared by places 6,
  // 7, 10 and 11.
  const platform::Point turns[] = {{kBoardX + kCell, kBoardY + kCell},
                                   {kBoardX + 3 * kCell, kBoardY + kCell},
                                   {kBoardX + kCell, kBoardY + 3 * kCell},
                                   {kBoardX + 3 * kCell, kBoardY + 3 * kCell},
                                   {kBoardX + 2 * kCell, kBoardY + 2 * kCell}};
  for (int n = 1; n <= 5; ++n)
    parts.push_back(
        place("Board03_turn", "c" + std::to_string(n), turns[n - 1].x, turns[n - 1].y, 1, playing, 2));
  for (int q = 0; q < 4; ++q) {
    // Odd quadrants are on the right, at x = 72 + 216 + 36 = 324, and even ones at 36. Quadrants 2
    // and 3 use y = 174 instead of 66, level with the middle of their half.
    double x = q % 2 ? kBoardX + 4 * kCell + 36 : kBoardX - 36, y = kBoardY + kCell * (q / 2 ? 3 : 1);
    parts.push_back(
        place("Board03_badge" + std::to_string(q), "badge" + std::to_string(q), x, y, 1, last, 0));
  }
  parts.push_back(place("flower3Item", "flower3", kBoardX + 2 * kCell, kBoardY + 2 * kCell, last, last, 3));
  return parts;
}

// The puzzle and its copy get the same parts, frame count, flag and reward. Solving the board sets
// check5, which is the flag the copy waits for, so both come to offer the one flower3.
void addBoards(platform::Library& lib) {
  addBoardParts(lib);
  const double w = 2 * kBoardX + 4 * kCell, h = 2 * kBoardY + 4 * kCell;
  addClip(lib, "Symbol15copy3_102", maker<RotationPuzzle>(std::string("check5"), std::string("flower3")),
          animTimeline(kBoardFrames, boardParts()), look(LookKind::Panel, w, h));
  addClip(lib, "cxvbgfdb_21", maker<StateCopy>(std::string("check5"), std::string("flower3")),
          animTimeline(kBoardFrames, boardParts()), pictured(look(LookKind::Panel, w, h), Picture::Mirror));
}

// --- targets

struct ReceiverRow {
  const char* symbol;
  const char* caption;
  Picture picture;
  const char* flag;
  const char* reward;
  int frames;
};

// The single receivers form a chain: the coin yields the key, the key the pin and the pin flower1,
// while the knife yields flower2. With flower3 from the tile board these fill the vase. The flag
// is the accepted item's id with "_hitted" added, and that item must match the scene's rule in the
// level tables.
void addTargets(platform::Library& lib) {
  const ReceiverRow single[] = {
      {.symbol = "xzcc_80",
       .caption = "Coin box: a coin slot",
       .picture = Picture::Box,
       .flag = "coin1_hitted",
       .reward = "key1",
       .frames = 24},
      {.symbol = "cZxcc_13",
       .caption = "Chest: a keyhole",
       .picture = Picture::Chest,
       .flag = "key1_hitted",
       .reward = "pin1",
       .frames = 23},
      {.symbol = "cc_73",
       .caption = "Cupboard: a tiny lock",
       .picture = Picture::Cupboard,
       .flag = "pin1_hitted",
       .reward = "flower1",
       .frames = 24},
      {.symbol = "xxxxxxxx_83",
       .caption = "Basket tied with rope",
       .picture = Picture::Basket,
       .flag = "knife_hitted",
       .reward = "flower2",
       .frames = 20},
  };
  for (auto& row : single)
    flagtable::addRewardProp(
        lib, {.symbol = row.symbol,
              .caption = row.caption,
              .make = maker<flagtable::SingleReceiver>(std::string(row.flag), std::string(row.reward)),
              .reward = row.reward,
              .frames = row.frames,
              .picture = row.picture,
              .h = 220,
              .rewardAt = {150, 165},
              .captioned = false});

  // The vase takes three flowers, the altar four gems; each shows as it is placed.
  const flagtable::SetArt sets[] = {
      {.symbol = "ZXX_85",
       .caption = "Vase: three flowers",
       .prefix = "flower",
       .size = 3,
       .frames = 19,
       .reward = "book1",
       .perRow = 3,
       .picture = Picture::Vase},
      {.symbol = "XZCCCC_18",
       .caption = "Altar: four gems",
       .prefix = "gem",
       .size = 4,
       .reward = "bird1",
       .picture = Picture::Altar},
  };
  // Prefix and size repeat the set rules for p14 and p23 in the level tables, so a change to the
  // number of flowers or gems has to be made in both.
  for (auto& row : sets) flagtable::addSetReceiver(lib, row);

  // Opened by the bird; entered again once it has been placed, it stands open and ends the level.
  addClip(lib, "Symbol1copy26_7", maker<flagtable::ExitDoor>(std::string("bird1_hitted")), animTimeline(50),
          pictured(look(LookKind::Door, 200, 230), Picture::Door));
}

// The curtain over the bookcase lock and the hatch over the cabinet lock:
// each rises once, on the first visit, and uncovers its lock for good.
void addAnimations(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* played;
    Picture picture;
    double w, h;
    int frames;
  };
  const Row rows[] = {
      {.symbol = "kjtkjtkjtj_103",
       .played = "anim_played1",
       .picture = Picture::Curtain,
       .w = 400,
       .h = 240,
       .frames = 14},
      {.symbol = "XCZCX_104",
       .played = "anim_played2",
       .picture = Picture::Hatch,
       .w = 300,
       .h = 240,
       .frames = 16},
  };
  for (auto& row : rows) {
    std::vector<Placement> steps;
    // The last frame gets no cover, which leaves the lock bare once the animation has ended. With
    // 14 frames the curtain covers 1 to 13 in seven steps of two frames.
    const int covered = row.frames - 1, per = 2;
    for (int from = 1; from <= covered; from += per) {
      // The share of the height still covered: 1.0 at frame 1, and 1 - 12/13, about 0.08, at frame
      // 13, where 240 shrinks to about 18. The cast matters, as whole-number division would give 0
      // and keep the cover at full height.
      double left = 1.0 - static_cast<double>(from - 1) / covered;
      std::string sym = std::string(row.symbol) + "_cover" + std::to_string(from);
      platform::Look cover = look(LookKind::Shape, row.w, row.h * left);
      cover.fill = 0x7A2E3A;
      addShape(lib, sym, pictured(cover, row.picture));
      // The min cuts the final step short: from 13 it would run to 14 and cover the frame meant to
      // be bare.
      steps.push_back(place(sym, "cover", 0, 0, from, std::min(covered, from + per - 1)));
    }
    addClip(lib, row.symbol, maker<flagtable::OneShot>(std::string(row.played), std::string()),
            animTimeline(row.frames, steps), look(LookKind::None, row.w, row.h), false);
  }
}

}  // namespace

// makeRoot calls this before it builds the level root, and skips it when the library already has
// ft_root. The first line also builds the level tables if nothing has asked for them yet.
void addClips(platform::Library& lib) {
  flagtable::addItems(lib, tables().itemNames, kPictures);
  addHolders(lib);
  addClues(lib);
  addLocks(lib);
  addBoards(lib);
  addTargets(lib);
  addAnimations(lib);
}

}  // namespace level03
