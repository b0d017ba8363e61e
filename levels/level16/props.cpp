// Level 16's props: the door into room 2, the openable boxes, the target
// props the items play, the puzzle board, the dice drawer, the exit lock, the
// exit door and the link to the developer's page.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

using namespace engine;
using platform::Look;

namespace {

using P = platform::Picture;

void addOpenables(platform::Library& lib) {
  addOpenable(lib, "Symbol29copy4_27", {.flag = "open1", .release = 9, .rest = 10, .sceneButton = "main2"},
              told(lib, "Symbol29copy4_27", "Door to room 2", P::Door, 10,
                   {{1, 1, "Closed. Tap to open it."}, {2, 9, "Opening..."}, {10, 10, "Open: go through."}},
                   200, 260));
  PropArt high = told(lib, "ikbl_286", "High box", P::Box, 16,
                      {{1, 1, "Closed. Tap to open it."}, {2, 15, "Opening..."}, {16, 16, "Open."}});
  high.extra.push_back(
      codeCard(lib, "ikbl_286.code", "Paper lock (Crushed Paper)", {"3 6 4 1"}, 16, 16, {0, 10}));
  addOpenable(lib, "ikbl_286", {.flag = "open3", .release = 15, .rest = 16}, high);
  addToldOpenables(lib, {
                            {"yuv_172", "open4", 17, 18, 11, "puzzle_taken2", "Cabinet", P::Cabinet},
                            {"Symbol5copy12_228", "open6", 29, 30, 22, "key_taken3", "Pot", P::Pot},
                            {"Symbol1copy18_186", "open7", 21, 22, 19, "needle_taken", "Badge", P::Badge},
                        });
}

// A target an item plays once, drawn as what it is, with a line per step.
struct TargetArt {
  const char* symbol;
  const char* caption;
  P picture;
  const char* hit;
  const char* flag;
  int release;
  int item;
  const char* itemFlag;
  const char* before;
  const char* during;
  const char* after;
  std::vector<std::string> code;  // a code shown on the last frame, for the lock named in `codeFor`
  const char* codeFor = "";
  double w = 280, h = 180;
};

const std::vector<TargetArt>& targets() {
  static const std::vector<TargetArt> rows = {
      {"Symbol26_211", "Dining table", P::Table, "nhit", "noodles_hitted", 33, 2, "plate_taken",
       "An empty plate. Someone is hungry.", "Eating...", "All eaten: only a dirty plate is left."},
      {"Symbol8_56", "Wooden crate", P::Crate, "hhit", "hammer_hitted", 37, 5, "handle_taken",
       "Nailed shut. Something is inside.", "Smashing...", "A handle was inside."},
      {"vhdk_283",
       "Dirty plate",
       P::Plate,
       "chit",
       "cloth_hitted",
       39,
       0,
       "",
       "Too dirty to read.",
       "Wiping...",
       "Clean: a code shows.",
       {"7 9 3 5"},
       "Plate lock (here)"},
      {"Symbol39_163", "Suitcase", P::Suitcase, "khit", "key_hitted1", 17, 18, "puzzle_taken4",
       "Locked. It needs a key.", "Unlocking...", "Open: a puzzle piece inside."},
      {"balloon_221", "Balloon", P::Balloon, "nhit", "needle_hitted", 39, 20, "clue_taken2",
       "Something rattles inside.", "Pop!", "A clue paper fell out."},
      {"gdjg_289",
       "Cream clue paper",
       P::Note,
       "chit",
       "clue_hitted",
       13,
       0,
       "",
       "Holes in it: lay the pink one on it.",
       "Laying it on...",
       "Read through the holes:",
       {"7 8 7 1 8 5 9"},
       "Seven dials (here)"},
  };
  return rows;
}

void addTargets(platform::Library& lib) {
  for (auto& t : targets()) {
    int rest = t.release + 1;
    PropArt art = withHit(told(lib, t.symbol, t.caption, t.picture, rest,
                               {{1, 1, t.before}, {2, t.release, t.during}, {rest, rest, t.after}}, t.w, t.h),
                          t.hit);
    if (!t.code.empty())
      art.extra.push_back(
          codeCard(lib, std::string(t.symbol) + ".code", t.codeFor, t.code, rest, rest, {0, 0}));
    addTarget(lib, t.symbol,
              {.flag = t.flag,
               .release = t.release,
               .rest = rest,
               .item = t.item,
               .itemFlag = t.itemFlag,
               // The plate comes straight into the column: the food target has no pickup.
               .giveAtRest = t.symbol == std::string("Symbol26_211")},
              art);
  }
  // The handle goes in, then a tap on the drawer pulls it open.
  addStaged(lib, "hjdhj_194",
            {.steps = {{"handle_hitted", 2, 10, 11, "a2"},
                       {.flag = "open2", .lockOn = 12, .lockOff = 24, .rest = 25, .tap = true}},
             .item = 6,
             .itemFlag = "crushedpaper_taken"},
            withHit(told(lib, "hjdhj_194", "Wall drawer", P::Drawer, 25,
                         {{1, 1, "A drawer without a handle."},
                          {2, 10, "The handle fits..."},
                          {11, 11, "Tap the handle to pull the drawer."},
                          {12, 24, "Pulling..."},
                          {25, 25, "Open: a crushed paper inside."}}),
                    "hhit"));
}

// The puzzle board: four outlines, each the shape and colour of its piece, in drawn pixels.
void addBoard(platform::Library& lib) {
  PropArt art = told(
      lib, "Symbol1copy17_175",
      {"Puzzle board",
       P::Board,
       15,
       {{1, 1, "Put each piece on its own outline."}, {2, 14, "The board opens..."}, {15, 15, "A dice!"}},
       420,
       300,
       {150, -100}});
  const char* parts[] = {"jvhjkc_178", "ych_177", "dkhvk_179", "yhci_180"};
  const int pieces[] = {10, 11, 12, 18};
  ItemSetRow row{.letter = 'p',
                 .partFlags = "puzzle_hitted",
                 .partFull = 15,
                 .complete = "allpuzzle_hitted",
                 .release = 14,
                 .rest = 15,
                 .item = 13,
                 .itemFlag = "dice_taken2",
                 .hit = {-200, -140, 1, 1}};
  for (int k = 0; k < 4; ++k) {
    const Item& piece = tables().items[static_cast<std::size_t>(pieces[k])];
    Look outline = itemPicture(piece, 76);
    // Paler than the piece, in its colour and outline.
    outline.swatches = {((piece.look.swatches.at(0) & 0xFEFEFE) >> 1) + 0x7F7F7F};
    platform::Point at{-110.0 + 150 * (k % 2), -70.0 + 110 * (k / 2)};
    std::string sym = "Symbol1copy17_175.phit" + std::to_string(k + 1);
    lib.add(sym, stillShape(outline));
    art.extra.push_back(platform::place(sym, "phit" + std::to_string(k + 1), at.x, at.y, 1, INT_MAX, 1));
    row.partSymbols.push_back(
        addPicturePart(lib, parts[k], "puzzle_hitted" + std::to_string(k + 1), 14, itemPicture(piece, 76)));
    row.parts.push_back(at);
  }
  addItemSet(lib, "Symbol1copy17_175", row, art);
}

void addDrawer(platform::Library& lib) {
  ItemSetRow row{.letter = 'd',
                 .partFlags = "dice_hitted",
                 .partFull = 13,
                 .complete = "alldice_hitted",
                 .release = 13,
                 .rest = 14,
                 .item = 14,
                 .itemFlag = "badge_taken",
                 .hit = {-150, -50, 300, 100}};
  const char* slots[] = {"CVFDFV_190", "hfgsdfgsf_192"};
  for (int k = 0; k < 2; ++k) {
    addSlot(lib, slots[k], "dice_hitted" + std::to_string(k + 1), 12, 13, tables().items[7]);
    row.partSymbols.push_back(slots[k]);
    row.parts.push_back({-50.0 + 100 * k, 0});
  }
  addItemSet(
      lib, "szjhsrt_185", row,
      told(lib, "szjhsrt_185",
           {"Dice drawer",
            P::Drawer,
            14,
            {{1, 1, "Two hollows for two dice."}, {2, 13, "The drawer slides out..."}, {14, 14, "A badge!"}},
            340,
            220,
            {0, -70}}));
}

void addWayOut(platform::Library& lib) {
  // Two keys, either first: the lock rests on "a2" after one, and after the
  // second sends the game to room 3, where the door opens.
  addStaged(lib, "YUYcopy3_280",
            {.steps = {{"key_hitted2", 2, 32, 33, "a2"}, {"key_hitted3", 34, 0, 55, "a3"}},
             .sceneAtLast = "main3",
             .sceneUnless = "anim_over1"},
            withHit(told(lib, "YUYcopy3_280", "Door lock", P::Keyhole, 55,
                         {{1, 1, "Locked: it takes two keys."},
                          {2, 32, "The first key turns..."},
                          {33, 33, "One key in: one to go."},
                          {34, 55, "The second key turns..."}},
                         240, 220),
                    "khit"));
  addExitDoor(lib, "YUYcopy2_209",
              {.played = "anim_over1",
               .states = {{"key_hitted3", 32, true}, {"key_hitted2", 31, false}},
               .rest = 112,
               .sceneButton = "zoom24",
               .buttonTo = 31,
               .labels = {{31, "a2"}, {32, "a3"}},
               .lockFrom = 53},
              told(lib, "YUYcopy2_209",
                   {"The way out",
                    P::Door,
                    112,
                    {{1, 1, "Locked: look at its lock."},
                     {2, 31, "One key in: the lock wants another."},
                     {32, 111, "The door opens..."},
                     {112, 112, "Open!"}},
                    200,
                    280,
                    {0, 40}}));
  addLinkButton(lib, "rtjcopy3_9", platform::button(160, 56, "More games", {}, kButtonFace), "developerPage",
                "walkthroughs/developer.html");
}

}  // namespace

void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addBoard(lib);
  addDrawer(lib);
  addWayOut(lib);
}

}  // namespace level16
