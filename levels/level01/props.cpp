// Level 1's props: openable boxes, the item holder, targets, doors, the two
// staged targets, the clue cards and the title's buttons.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level01/level01.h"
#include "platform/art.h"
#include "platform/symbols.h"

namespace level01 {

using namespace engine;
using platform::Look;
using platform::LookKind;

namespace {

using P = platform::Picture;

// A box or drawer, drawn as `picture`; `fill` tells like boxes apart by colour.
Look box(const std::string& caption, P picture, bool drawer = false, double w = 240, double h = 180,
         platform::Colour fill = Look{}.fill) {
  // The fill is assigned in every case, so a caller that names none gets the colour of a
  // default-made Look, not one chosen by look().
  Look l = platform::pictured(platform::look(LookKind::Box, w, h, caption, true), picture);
  l.variant = drawer ? 1 : 0;
  l.fontSize = 15;
  l.fill = fill;
  return l;
}

// The size is fixed at 150 by 270, which leaves room for the 100 by 230 doorway button that
// addDoors lays over the opened door.
Look door(const std::string& caption) {
  Look l = platform::pictured(platform::look(LookKind::Door, 150, 270, caption, true), P::Door);
  l.fontSize = 15;
  return l;
}

// For props whose caption stays the same in every state; those whose text changes with the frames
// get their art from told() instead.
PropArt art(Look look, platform::Point reward = {0, -20}) {
  PropArt a;
  a.look = std::move(look);
  a.rewardAt = reward;
  return a;
}

// Every openable here releases the controls one frame before its rest, and where an item is named,
// its itemFlag is the one in that item's row of kItems. The two must be changed together, or the
// box and the item would go by different records.
void addOpenables(platform::Library& lib) {
  addOpenable(lib, "arhsretj_23",
              {.flag = "open1", .release = 10, .rest = 11, .item = kTomato3, .itemFlag = "objtaken3"},
              art(box("Cupboard", P::Cupboard, true)));
  addOpenable(lib, "Symbol52_21",
              {.flag = "open2", .release = 19, .rest = 20, .item = kTomato4, .itemFlag = "objtaken4"},
              art(box("Chest", P::Chest)));
  addOpenable(lib, "fuy_188",
              {.flag = "open3", .release = 11, .rest = 12, .item = kBook1, .itemFlag = "objtaken6"},
              art(box("Bookcase door", P::Bookcase, true)));
  // This panel holds no item; what it gives is the code card, shown on frame 13 only, which is the
  // rest frame passed below. Its flag open4 is the gate of the panel lock, so the code comes into
  // view together with the right to use it.
  PropArt cover = art(box("Wall panel", P::Hatch, false, 200, 160));
  cover.extra.push_back(
      codeCard(lib, "Code_cover", "Code behind the panel", codeText(kPanelCode), 13, 13, {0, 20}));
  addOpenable(lib, "arhsretjcopy2_256", {.flag = "open4", .release = 12, .rest = 13}, cover);
  addOpenable(lib, "areshsred_297",
              {.flag = "open5", .release = 12, .rest = 13, .item = kButton1, .itemFlag = "objtaken15"},
              art(box("Red box", P::Box, false, 240, 180, 0xB8362C)));
  addOpenable(lib, "esthst_295",
              {.flag = "open6", .release = 11, .rest = 12, .item = kButton2, .itemFlag = "objtaken16"},
              art(box("Blue box", P::Box, false, 240, 180, 0x3B64B0)));
  addOpenable(lib, "Symbol14copy4_403",
              {.flag = "open7", .release = 4, .rest = 5, .item = kFireBox, .itemFlag = "objtaken26"},
              art(box("Box on the cart", P::Box)));
  // The same box as the one above, seen from another view. Both use open7 and the same item flag,
  // so one record serves the two and they can't disagree about being open or emptied. With
  // offerItem false the fire box is not handed out from this view; the caption sends the player to
  // the cart.
  addOpenable(lib, "Symbol14copy3_321",
              {.flag = "open7",
               .release = 4,
               .rest = 5,
               .item = kFireBox,
               .itemFlag = "objtaken26",
               .offerItem = false},
              art(box("Box on the cart (seen from afar: reach it from the cart)", P::Cart, false, 200, 140)));
  addOpenable(lib, "Symbol13copy3_319",
              {.flag = "open8", .release = 10, .rest = 11, .item = kCandle, .itemFlag = "objtaken27"},
              art(box("Candle box", P::Drawer, true)));
  addOpenable(lib, "arhsretjcopy4_334",
              {.flag = "open9", .release = 8, .rest = 9, .item = kMagnet2, .itemFlag = "objtaken29"},
              art(box("Tool box", P::Toolbox)));
  // The parts must cover the timeline without gaps and follow the frames of the openable: the
  // first text on frame 1, the second from 2 to the release at 7, the last on the rest frame 8,
  // which is also the total. A changed release or rest has to be carried into these ranges. The
  // other told() props follow the same pattern.
  addOpenable(
      lib, "sprite9copy_406",
      {.flag = "open10", .release = 7, .rest = 8, .item = kCluePaper1, .itemFlag = "objtaken7"},
      told(lib, "sprite9copy_406",
           {.caption = "Book",
            .picture = P::Book,
            .total = 8,
            .parts = {{1, 1, "Closed. Tap to open it."}, {2, 7, "Opening..."}, {8, 8, "A page is loose."}}}));
  // Bound to iner3, the close-up of the second clue paper in kItems. The knob's flag is clue20, as
  // in its row there, and not an objtaken name.
  addOpenable(
      lib, "ZXZXAXXcopy_237",
      {.flag = "open11", .release = 19, .rest = 20, .item = kKnob, .itemFlag = "clue20", .onlyIn = "iner3"},
      told(lib, "ZXZXAXXcopy_237",
           {.caption = "Clue paper",
            .picture = P::Note,
            .total = 20,
            .parts = {{1, 1, "Something is folded inside. Tap it."},
                      {2, 19, "Unfolding..."},
                      {20, 20, "A knob was folded inside."}}}));
  // Two taps with a rest between them: the lid runs to a release at 9 and rests at 10, then the
  // handle runs to 41 and rests at 42. The second stage records open12, the gate of the cabinet
  // lock, so opening the lid alone does not make that lock usable.
  addOpenable(lib, "Symbol29copy2_361", {.stages = {{9, 10, ""}, {41, 42, "open12"}}},
              told(lib, "Symbol29copy2_361",
                   {.caption = "Music box",
                    .picture = P::Box,
                    .total = 42,
                    .parts = {{1, 1, "Closed. Tap the lid."},
                              {2, 9, "The lid lifts..."},
                              {10, 10, "Open. Tap the handle."},
                              {11, 41, "A tune plays..."},
                              {42, 42, "The tune has played: something clicked in the cabinet."}}}));
  // Nothing has to be opened here, so there is one frame and no text per state. The clue paper
  // lying in it is the item the pair lock uses up.
  addItemHolder(lib, "arhsretjcopy7_337", {.item = kCluePaper3, .flag = "objtaken30"},
                told(lib, "arhsretjcopy7_337",
                     {.caption = "Envelope rack",
                      .picture = P::Shelf,
                      .total = 1,
                      .parts = {},
                      .w = 240,
                      .h = 160,
                      .reward = {0, 10}}));
}

// Targets that need no more than a reward and three texts are written as short rows, with the item
// table passed along. Those that hand an item back, have a companion, carry a code card or give no
// reward are spelled out as addTarget calls below.
void addTargets(platform::Library& lib) {
  addToldTargets(lib, tables().items,
                 {
                     {.symbol = "firstsrawj_231",
                      .caption = "Wall safe",
                      .picture = P::Safe,
                      .flag = "hitFin11",
                      .release = 18,
                      .reward = kSilverPlate,
                      .before = "Its knob is missing.",
                      .during = "Turning the knob...",
                      .after = "Open."},
                     {.symbol = "Symbol16copy5_312",
                      .caption = "Locked case",
                      .picture = P::Box,
                      .flag = "hitFin20",
                      .release = 28,
                      .reward = kScrewDriver,
                      .before = "A keyhole.",
                      .during = "Unlocking...",
                      .after = "Open."},
                 });
  // The screwdriver comes back at frame 29, well before the release at 41, because it is needed
  // again: this radio yields the speaker, and the speaker's own cover is unscrewed with it in the
  // next target. Without the return the first magnet could not be reached.
  addTarget(
      lib, "Symbol9copy12_317",
      {.flag = "hitFin21",
       .release = 41,
       .rest = 42,
       .item = kSpeaker,
       .itemFlag = "objtaken22",
       .giveBackFrame = 29,
       .giveBackItem = kScrewDriver},
      told(lib, "Symbol9copy12_317",
           {.caption = "Radio",
            .picture = P::Speaker,
            .total = 42,
            .parts = {{1, 1, "Screwed shut."}, {2, 41, "Unscrewing..."}, {42, 42, "The back is off."}}}));
  // The magnet's flag is puzzlesolved17, matching its row in kItems; objtaken23, which its id
  // would suggest, is not used for it. The screwdriver is handed back here as well.
  addTarget(lib, "Symbol11copy3_417",
            {.flag = "hitFin39",
             .release = 40,
             .rest = 41,
             .item = kMagnet1,
             .itemFlag = "puzzlesolved17",
             .giveBackFrame = 36,
             .giveBackItem = kScrewDriver},
            told(lib, "Symbol11copy3_417",
                 {.caption = "Speaker",
                  .picture = P::Speaker,
                  .total = 41,
                  .parts = {{1, 1, "Four screws hold the cover."},
                            {2, 40, "Unscrewing..."},
                            {41, 41, "The cover is off."}}}));
  PropArt plate = told(lib, "Symbol28copy4_301",
                       {.caption = "Metal plate",
                        .picture = P::Hatch,
                        .total = 25,
                        .parts = {{1, 1, "Something metal lies behind it."},
                                  {2, 24, "The magnet pulls..."},
                                  {25, 25, "A plate came out."}}});
  // The strip is placed under the child name hj on frame 25 only, the rest frame, and the target
  // lists hj as its companion. The name has to be the same in both places, and the placement has
  // to be added before the art is passed on.
  lib.add("hjShape", platform::shapeSymbol(platform::shape(60, 20, 0x999999)));
  plate.extra.push_back(platform::place("hjShape", "hj", 0, 40, 25, 25, 4));
  addTarget(lib, "Symbol28copy4_301",
            {.flag = "hitFin23",
             .release = 24,
             .rest = 25,
             .item = kPlate,
             .itemFlag = "objtaken24",
             .companions = {"hj"}},
            plate);
  // A target without a reward: it records hitFin29 and comes to rest, and the last text tells the
  // player that nothing more follows.
  addTarget(lib, "aetsrtj_335", {.flag = "hitFin29", .release = 37, .rest = 38},
            told(lib, "aetsrtj_335",
                 {.caption = "Metal plate",
                  .picture = P::Hatch,
                  .total = 38,
                  .parts = {{1, 1, "A plate that would stick to a magnet."},
                            {2, 37, "Clank!"},
                            {38, 38, "The magnet holds fast. Nothing else happens."}}}));
  PropArt silver = told(lib, "tsjrtjcopy_411",
                        {.caption = "Silver plate",
                         .picture = P::Plate,
                         .total = 46,
                         .parts = {{1, 1, "Faint marks on it. Spray it?"},
                                   {2, 45, "Spraying..."},
                                   {46, 46, "The spray shows a code."}}});
  // The card appears at frame 30, while the spraying still runs to its release at 45, and stays
  // through the rest at 46, so the code can be read on later visits too. The flag recorded below,
  // hitFin9, is the gate of the dresser that takes this code.
  silver.extra.push_back(codeCard(lib, "Code_silver", "Dresser", codeText(kDresserCode), 30, 46, {0, 30}));
  addTarget(lib, "tsjrtjcopy_411", {.flag = "hitFin9", .release = 45, .rest = 46}, silver);
  PropArt print = told(lib, "Symbol3copy14_325",
                       {.caption = "Tiny print",
                        .picture = P::Note,
                        .total = 110,
                        .parts = {{1, 1, "Print too small to read."},
                                  {2, 38, "Through the lens..."},
                                  {39, 110, "Read it while it shows."}}});
  // The card is up from frame 10 to the last frame, 110. It begins while the controls are still
  // held and outlasts the release at 38 by 72 frames, which is the time the player has to read it
  // freely.
  print.extra.push_back(
      codeCard(lib, "Code_print", "Four-dial box", codeText(kFourDialBoxCode), 10, 110, {0, 30}));
  // No flag is named and the rest is frame 1, so a reading is not recorded and the clip's settled
  // state is the unread print. The lens returns at 38, the same frame as the release: it is needed
  // for another reading, and the four-dial box uses it up in the end.
  addTarget(lib, "Symbol3copy14_325",
            {.release = 38, .rest = 1, .total = 110, .giveBackFrame = 38, .giveBackItem = kLens}, print);
  // Coin holes of the coin slot.
  addTarget(lib, "cfcv_282", {.release = 12, .rest = 13}, art(panelPicture(70, 70, "", P::Slot)));
}

// Builds the seven doors between the eight rooms from one table, then the way out on its own. A
// row's rest is the frame after its release, as for the other props.
void addDoors(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    int release, rest;
    const char* next;
    const char* caption;
  };
  // The rows follow the rooms, so next runs from main2 to main8 without a gap. The two doors with
  // a code lock have shorter timelines, resting at 14 and 16 where the others rest at 31; their
  // locks, in locks.cpp, lead back to main4 and main7, the rooms these doors leave.
  const Row rows[] = {
      {.symbol = "door_14",
       .flag = "hitFin5",
       .release = 30,
       .rest = 31,
       .next = "main2",
       .caption = "Locked door"},
      {.symbol = "cvcc_186",
       .flag = "hitFin8",
       .release = 30,
       .rest = 31,
       .next = "main3",
       .caption = "Locked door"},
      {.symbol = "doorcopy3_241",
       .flag = "hitFin14",
       .release = 30,
       .rest = 31,
       .next = "main4",
       .caption = "Locked door"},
      {.symbol = "doorcopy_243",
       .flag = "hitFin40",
       .release = 13,
       .rest = 14,
       .next = "main5",
       .caption = "Door with a code lock"},
      {.symbol = "cdv_274",
       .flag = "hitFin37",
       .release = 30,
       .rest = 31,
       .next = "main6",
       .caption = "Locked door"},
      {.symbol = "doorcopy4_299",
       .flag = "hitFin28",
       .release = 30,
       .rest = 31,
       .next = "main7",
       .caption = "Locked door"},
      {.symbol = "doorcopy2_327",
       .flag = "hitFin38",
       .release = 15,
       .rest = 16,
       .next = "main8",
       .caption = "Door with a code lock"},
  };
  // The doors' way through: the open door itself, a plain button clip over its
  // opening; only its hand cursor is its own.
  auto plain = [] {
    // The script is stored in the clip it works on, so it captures the bare pointer: a shared
    // owner captured there would keep the clip alive through itself. The pointer stays good
    // because the script goes away with its clip. Stopping and turning on the hand cursor happen
    // when frame 1 runs, not when the clip is made.
    auto c = platform::make<platform::Clip>();
    c->addFrameScript(1, [raw = c.get()] {
      raw->stop();
      raw->buttonMode = true;
    });
    return c;
  };
  // One symbol serves all seven doors; the loop below only puts its name into each door's art.
  lib.add("btn1sfs_398",
          platform::clipSymbol(platform::hotspot(100, 230, "Doorway"), platform::frames(1), {.make = plain}));
  for (auto& r : rows) {
    PropArt a = art(door(r.caption), {0, 0});
    a.buttonSymbol = "btn1sfs_398";
    addTarget(lib, r.symbol, {.flag = r.flag, .release = r.release, .rest = r.rest, .sceneButton = r.next},
              a);
  }
  // The last door leads to no further room, so it sets exit where the rows above name a scene, and
  // it gets no doorway button. That is why it is not a row of the table.
  addTarget(lib, "ccv_395", {.flag = "hitFin36", .release = 39, .rest = 40, .exit = true},
            art(door("Way out")));
}

// A staged target takes its items one after another on a single timeline. Each step has its own
// flag and stretch of frames, and the next step starts on the frame after the previous rest: here
// the soap runs from 2 to 29 and rests at 30, the hook runs from 31 to 69 and rests at 70. The
// texts are cut at the same frames, so the two lists have to change together.
void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Symbol3copy16_424",
            {.steps = {{.flag = "hitFin33", .lockOn = 2, .lockOff = 29, .rest = 30},
                       {.flag = "hitFin34", .lockOn = 31, .lockOff = 69, .rest = 70}},
             .item = kOrangeKey,
             .itemFlag = "objtaken36"},
            told(lib, "Symbol3copy16_424",
                 {.caption = "Water pot",
                  .picture = P::Pot,
                  .total = 70,
                  .parts = {{1, 1, "A key lies at the bottom, stuck in grime. Soap would loosen it."},
                            {2, 29, "Soap suds..."},
                            {30, 30, "The key floats free. A hook could fish it out."},
                            {31, 69, "Fishing..."},
                            {70, 70, "A key was at the bottom."}},
                  .w = 320,
                  .h = 220,
                  .reward = {0, 30}}));
  // Three steps in the order fire, plate, water. Their flags are hitFin26, hitFin24 and hitFin25,
  // so the order comes from the list and not from the numbers in the names.
  PropArt candle = told(lib, "Symbol4copy12_425",
                        {.caption = "Candle",
                         .picture = P::Candle,
                         .total = 161,
                         .parts = {{1, 1, "An unlit candle. It needs a fire."},
                                   {2, 35, "Lighting it..."},
                                   {36, 36, "It burns. Hold a plate over the flame."},
                                   {37, 68, "The plate warms..."},
                                   {69, 69, "Soot on the plate hides writing. Wash it with water."},
                                   {70, 160, "Washing..."},
                                   {161, 161, "The writing shows."}},
                         .w = 320,
                         .h = 220});
  // Shown on frame 161 only, the rest of the last step, so neither the lit candle nor the sooty
  // plate gives the code away. That step's flag, hitFin25, is the gate of the letter lock.
  candle.extra.push_back(
      codeCard(lib, "Code_candle", "Letter lock", codeText(kLetterLockCode), 161, 161, {0, 40}));
  addStaged(lib, "Symbol4copy12_425",
            {.steps = {{.flag = "hitFin26", .lockOn = 2, .lockOff = 35, .rest = 36},
                       {.flag = "hitFin24", .lockOn = 37, .lockOff = 68, .rest = 69},
                       {.flag = "hitFin25", .lockOn = 70, .lockOff = 160, .rest = 161}}},
            candle);
  // Three copies of the hole cfcv_282, 90 apart, make up the set. A hole counts as filled at frame
  // 13, which is the rest frame given to cfcv_282 in addTargets; the two numbers must stay equal.
  // The holes are recorded under coin_hitted and the whole set under allcoins_hitted, and the slot
  // then runs to its release at 10 and yields the picture board.
  addItemSet(lib, "esthstcopy_280",
             {.partSymbol = "cfcv_282",
              .parts = {{-90, 65}, {0, 65}, {90, 65}},
              .partFlags = "coin_hitted",
              .partFull = 13,
              .complete = "allcoins_hitted",
              .release = 10,
              .rest = 11,
              .item = kPictureBoard,
              .itemFlag = "objtaken18",
              .hit = {-130, -80, 260, 50}},
             told(lib, "esthstcopy_280",
                  {.caption = "Coin slot",
                   .picture = P::Box,
                   .total = 11,
                   .parts = {{1, 1, "Three holes for buttons."}, {2, 10, "Whirr..."}, {11, 11, "Open."}},
                   .w = 320,
                   .h = 240,
                   .reward = {0, 0}}));
}

// The desk lock's two numbers, far apart as the clue paper writes them.
std::string spread(const std::vector<int>& code) {
  // The gap goes in front of each number but the first, so 6 and 3 give "6   3" with no blanks at
  // the ends; an empty code gives an empty text.
  std::string s;
  for (int d : code) s += (s.empty() ? "" : "   ") + std::to_string(d);
  return s;
}

// The pair lock's clue: a line per pair of dials and its two values.
std::vector<std::string> pairLines() {
  // Dials are counted from 1 and taken two at a time: k = 0 gives "dials 1-2: 4 and 6", k = 2
  // gives "dials 5-6: 1 and 5". The values come from the constant the lock itself checks, so the
  // clue follows any change to it.
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kPairLockPairs.size(); ++k) {
    auto [a, b] = kPairLockPairs[k];
    lines.push_back("dials " + std::to_string(2 * k + 1) + "-" + std::to_string(2 * k + 2) + ": " +
                    std::to_string(a) + " and " + std::to_string(b));
  }
  return lines;
}

// The cards for the close-ups. The number in a card's symbol is that of the close-up named in
// kItems: Code_iner5 belongs to iner5, the feather, which is also the item the low drawer uses up.
// The codes are read from the constants in level01.h that the locks check, so a clue and its lock
// change together.
void addCards(platform::Library& lib) {
  // The colours stand in tomato order because FinFun1 wants tomato k in slot k: slot 1 must record
  // 2, slot 2 must record 3, and so on. Reordering them here alone would show the player an order
  // the plate does not accept.
  lib.add("TomatoNote",
          platform::shapeSymbol(platform::pictured(
              platform::clue(340, 200, "Tomatoes on the plate, left to right", {"1      2      3      4"},
                             {kTomatoColours[0], kTomatoColours[1], kTomatoColours[2], kTomatoColours[3]}),
              P::Note)));
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
  };
  const Card cards[] = {
      {"Code_iner2", "Desk lock", {spread(kDeskCode)}},
      {"Code_iner5", "Low drawer", {codeText(kLowDrawerCode)}},
      {"Code_iner6", "Painted on the board", {codeText(kBoardCode)}},
      {"Code_iner8", "Pair lock: each pair either way round", pairLines()},
      {"Code_iner9", "Door lock of room 7", {codeText(kRoom7DoorCode)}},
      {"Code_iner10", "Cabinet", {codeText(kCabinetCode)}},
  };
  for (auto& c : cards) {
    // Made into a std::string first, since == between two char pointers would compare addresses
    // and not the text.
    bool small = std::string(c.symbol) == "Code_iner6";  // shares its view with the board's lock
    lib.add(c.symbol,
            platform::shapeSymbol(platform::pictured(
                platform::clue(small ? 300 : 360, small ? 110 : 190, c.caption, c.lines), P::Note)));
  }
}

void addTitleButtons(platform::Library& lib) {
  addLinkButton(lib, "rejstje_7", platform::button(140, 56, "More games", {}, kButtonFace), "developerPage",
                "walkthroughs/developer.html");
  addShareButton(lib, "Symbol24_154", platform::button(100, 40, "Share", {}, kButtonFace), Share::Sharer,
                 "sharePage1", "https://social.example/sharer.php");
  addShareButton(lib, "Symbol25_157", platform::button(100, 40, "Post", {}, kButtonFace), Share::Status,
                 "sharePage2", "https://messages.example/home");
  addShareButton(lib, "Symbol26copy_160", platform::button(100, 40, "Send", {}, kButtonFace), Share::Url,
                 "sharePage3", "https://network.example/share");
  // One frame per language of the art; level 1 has English only.
  auto language = [] {
    // The language is read when frame 1 runs, not when the symbol is added, so a value set in
    // between still counts. Frames are numbered from 1, so max turns a langvar of 0 or less into
    // frame 1. The bare pointer is captured for the same reason as in the doorway clip.
    auto c = platform::make<platform::Clip>();
    c->addFrameScript(1, [raw = c.get()] { raw->gotoAndStop(std::max(1, engine::Data::langvar)); });
    return c;
  };
  lib.add("Symbol59copy2_614", platform::clipSymbol(platform::label(110, 30, "English", 15),
                                                    platform::frames(1), {.hand = true, .make = language}));
}

}  // namespace

platform::Placement codeCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             const std::string& line, int from, int to, platform::Point at, double w,
                             double h) {
  // Two steps in one: the card goes into the library under its symbol, then a placement for it is
  // returned. The card is seen only if the caller adds that placement to a prop's extras. The
  // symbol needs to be unique in the library, while the child name is "clue" for every card, so
  // one prop should not show two of them on the same frame.
  lib.add(symbol, platform::shapeSymbol(platform::pictured(platform::clue(w, h, caption, {line}), P::Card)));
  return platform::place(symbol, "clue", at.x, at.y, from, to, 4);
}

// The targets come before the staged ones, so the hole symbol cfcv_282 is already in the library
// when the coin slot names it as its part.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addDoors(lib);
  addStagedTargets(lib);
  addCards(lib);
  addTitleButtons(lib);
}

}  // namespace level01
