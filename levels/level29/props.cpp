// Level 29's props: the stand-alone pickups, the single targets (the two
// doors, the eyes, the hole, the board), the staged stand and wall, the
// three boxes and the ghost, the four openable props and the passage clip
// of "main2".
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/props/registry.h"
#include "engine/symbols.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using namespace engine;

namespace {

using P = platform::Picture;

// Each symbol name must match the one scenes.cpp passes to childAt: "Stand_holder" is what zoom
// view 2 places as "holder_stand_taken1". The rows name an item but no taken flag; the level's
// item table goes in beside them.
void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Stand_holder", .item = kStand, .caption = "A wooden stand", .picture = P::Shelf},
      {.symbol = "Chisel_holder", .item = kChisel, .caption = "A tool rack", .picture = P::Toolbox},
      {.symbol = "Button1_holder", .item = kButton1, .caption = "A blue button", .picture = P::Drawer},
      {.symbol = "Button2_holder", .item = kButton2, .caption = "A blue button", .picture = P::Vase},
      {.symbol = "Button3_holder", .item = kButton3, .caption = "A blue button", .picture = P::Basket},
      {.symbol = "Button4_holder", .item = kButton4, .caption = "A blue button", .picture = P::Crate},
      {.symbol = "Pot_holder", .item = kPot, .caption = "A clay pot", .picture = P::Table},
      {.symbol = "Candle_holder", .item = kCandle, .caption = "A candle", .picture = P::Cabinet},
  };
  addPickupHolders(lib, tables().items, rows);
}

// Each target is one half of a pair. A rule in rules.cpp names the scene, the child and the flag
// that a drop sets, and the target here is given the same flag. For the Key that is "zoom1", child
// "door" and "key_hit1", where zoom view 1 places "Key_door" as "door". Change a flag or child
// name in all of these places together. The wait label "s1" is likewise the one the rules test
// before they accept an item.
void addTargets(platform::Library& lib) {
  // The key door: the Key goes into its keyhole `F`, once the cover in "main3" is open.
  PropArt door =
      told(lib, "Key_door", "Key door", P::Door, 30,
           {{1, 1, "Locked. Put the KEY in the keyhole (the lock cover in this room must be open)."},
            {2, 29, "The key turns..."},
            {30, 30, "Open: go through to room 4."}},
           300, 220);
  lib.add("Key_door.F", stillShape(platform::pictured(platform::label(56, 70, ""), P::Keyhole)));
  // The child must be called "F", because the Key's rule sets its hit to that name. It stands on
  // frames 1 to 29 only, so the keyhole is gone on rest frame 30, where the way to room 4 is
  // offered.
  door.extra.push_back(platform::place("Key_door.F", "F", 0, 30, 1, 29, 3));
  addTarget(lib, "Key_door",
            {.flag = "key_hit1", .release = 29, .rest = 30, .sceneButton = "main4", .waitLabel = "s1"}, door);
  // The symbol door's frame 19 takes the game to "main2", the input lock kept on
  // for the passage clip there; frame 20 only rests.
  addTarget(lib, "Symbol_door",
            {.flag = "symbol_hit1", .rest = 20, .sceneAtRest = "main2", .sceneFrame = 19, .waitLabel = "s1"},
            told(lib, "Symbol_door", "Symbol door", P::Door, 20,
                 {{1, 1, "A door with a round hollow: it wants the whole SYMBOL."},
                  {2, 20, "The door slides away..."}},
                 300, 220));
  for (const char* eye : {"Eye1", "Eye2"}) {
    // Index 3 is the digit at the end of the symbol name, so "Eye2" gives "chisel_hit2". The rules
    // pick the same flags from the same character of "eye1" and "eye2". A name with its digit
    // elsewhere would break the pairing.
    std::string flag = std::string("chisel_hit") + eye[3];
    // Both eyes list the same two flags in `uses`, so neither is fixed as the last one. The rules
    // accept the Chisel only after "stand_hit1", and the two flags together also start the second
    // stage of the stand.
    addTarget(lib, eye,
              {.flag = flag,
               .release = 59,
               .rest = 60,
               .giveBackFrame = 59,
               // The eye struck second takes the Chisel out and sends the game
               // to "main1"; the first gives it back in its slot for the other.
               .keepSlot = {.item = kChisel, .uses = {"chisel_hit1", "chisel_hit2"}, .scene = "main1"},
               .waitLabel = "s1"},
              told(lib, eye, std::string("Stone eye ") + eye[3], P::Gem, 60,
                   {{1, 1, "Strike it with the CHISEL."}, {2, 59, "Chip, chip..."}, {60, 60, "Struck."}}, 140,
                   140));
  }
  // The Chain is offered on frame 38 as child "ob". Its taken flag is looked up in the item table
  // rather than written out here, so a renamed flag has to change only in that table.
  addTarget(lib, "Hole_target",
            {.flag = "skull_hit1",
             .release = 37,
             .rest = 38,
             .item = kChain,
             .itemFlag = itemOf(tables().items, kChain).takenFlag,
             .rewardChild = "ob",
             .waitLabel = "s1"},
            told(lib, "Hole_target", "Round hole", P::Hatch, 38,
                 {{1, 1, "A round hole, the size of a SKULL."},
                  {2, 37, "Click..."},
                  {38, 38, "A chain falls out."}}));
  // The board shows the ghost's wish once the candle lights it; seen on every showing, not stored.
  PropArt board = told(lib, "Board_target", "Dark board", P::Board, 35,
                       {{1, 1, "Too dark to read. Bring a CANDLE."}, {2, 34, "The candle burns..."}});
  // The card stands on frame 35 alone. The told steps stop at 34, so the card is what supplies the
  // text on the rest frame.
  board.extra.push_back(codeCard(lib, "Board_target.clue", "The ghost's wish",
                                 {"Give me the CHAIN", "and the SCROLL."}, 35, 35, {0, 0}, 240, 110));
  // "Clue1_Saw" is what the ghost's rule needs. Until the lit board has been seen, the ghost
  // refuses the Chain and the Scroll even if the player holds both.
  addTarget(lib, "Board_target",
            {.flag = "candle_hit1",
             .release = 34,
             .rest = 35,
             .waitLabel = "s1",
             .clue = "Clue1_Saw",
             .clueStored = false},
            board);
}

// The stages of a staged target share one clip, so their frame ranges must follow on without
// overlap. The stand runs 2 to 61 and rests on 62, then runs 63 to 109 and rests on 110. The told
// steps cut frames 1 to 110 at the same points, so a change of length has to be made in both
// lists. The first stage starts with a drop; the second waits for flags set in another view,
// "zoom5".
void addStagedTargets(platform::Library& lib) {
  // The stand's second stage plays by itself on the first showing after both eyes are struck.
  addStaged(lib, "Stand_target",
            {.steps =
                 {
                     {.flag = "stand_hit1", .lockOn = 2, .lockOff = 61, .rest = 62},
                     {.flag = "animation_play1",
                      .lockOn = 63,
                      .lockOff = 109,
                      .rest = 110,
                      .startWhen = {"chisel_hit1", "chisel_hit2"}},
                 },
             .item = kSymbolPiece1,
             .itemFlag = itemOf(tables().items, kSymbolPiece1).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Stand_target", "Pedestal", P::Altar, 110,
                 {{1, 1, "An empty pedestal. Put the STAND on it."},
                  {2, 61, "Setting up the stand..."},
                  {62, 62, "The stand waits. Strike both stone EYES of the statue with the chisel."},
                  {63, 109, "The stand turns..."},
                  {110, 110, "A Symbol piece (left half) was inside."}},
                 340, 210));
  // The wall takes the Skeleton, then opens the ring puzzle's view; solved, it offers the Scroll too.
  PropArt wall = told(lib, "Wall_target", "Old wall", P::Fireplace, 49,
                      {{1, 1, "A skeleton's outline on the wall. Put the SKELETON there."},
                       {2, 32, "The wall shifts..."},
                       {33, 33, "A ring puzzle opened behind it: go in."},
                       {49, 49, "The ring is solved."}},
                      340, 210);
  lib.add("Wall_target.zoom24",
          platform::shapeSymbol(platform::pictured(platform::hotspot(130, 60, "Ring puzzle"), P::Gap),
                                {.hand = true}));
  // The button is on frames 33 to 49, which covers both rests of the wall, so the ring's view can
  // still be entered after the puzzle is solved.
  wall.extra.push_back(platform::place("Wall_target.zoom24", "zoom24", 110, -50, 33, 49, 6));
  // This puts the Scroll to the left of the ring button, which stands at x 110, so the two do not
  // cover each other on frame 49.
  wall.rewardAt = {-90, -40};
  // The second stage has no lock range because nothing is dropped here for it: "puzzlesolved1" is
  // set by the ring in "zoom24". The ring's last frame offers the Scroll as well, under
  // "scroll_taken1". Both offers must go by one taken flag, or the Scroll could be had twice.
  addStaged(lib, "Wall_target",
            {.steps =
                 {
                     {.flag = "skeleton_hit1", .lockOn = 2, .lockOff = 32, .rest = 33},
                     {.flag = "puzzlesolved1", .lockOn = 0, .lockOff = 0, .rest = 49},
                 },
             .item = kScroll,
             .itemFlag = itemOf(tables().items, kScroll).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            wall);
  // Its way in shows from the first stage on, before the puzzle is solved.
  setDoneFlag(lib, "Wall_target", "skeleton_hit1");
}

// A box and its rule in rules.cpp must agree on the flag family, the complete flag, the order of
// the parts and the part letter 'c', which gives children c1, c2 and so on. The boxes also feed
// one another: the button box yields the first red button, which with the one from "Pot_clip"
// fills the red button box. That gives the Skull, the Skull gives the Chain, and the Chain goes to
// the ghost.
void addBoxes(platform::Library& lib) {
  // `last` is the frame that shows the reward. The button box gives two items there, so its second
  // one needs a child name of its own, "ob1", beside the common "ob".
  addToldSets(lib, tables().items,
              {
                  {.symbol = "Button_box",
                   .caption = "Button box",
                   .wants = "Four places: put the four BUTTONS in.",
                   .parts = {kButton1, kButton2, kButton3, kButton4},
                   .family = "button_hit",
                   .complete = "buttonhitsolved",
                   .last = 17,
                   .reward = kSymbolPiece2,
                   .opened = "A Symbol piece (right half) and a red button.",
                   .more = {{kRedButton1, itemOf(tables().items, kRedButton1).takenFlag, "ob1"}}},
                  {.symbol = "Flower_box",
                   .caption = "Flower box",
                   .wants = "Four places: red, yellow, purple and white FLOWER.",
                   .parts = {kFlower1, kFlower2, kFlower3, kFlower4},
                   .family = "flower_hit",
                   .complete = "flowerhitsolved",
                   .last = 47,
                   .reward = kKey,
                   .opened = "A key!"},
                  {.symbol = "Redbutton_box",
                   .caption = "Red button box",
                   .wants = "Two places: the dark red and the bright red BUTTON.",
                   .parts = {kRedButton1, kRedButton2},
                   .family = "redbutton_hit",
                   .complete = "redbuttonhitsolved",
                   .last = 15,
                   .reward = kSkull,
                   .opened = "A skull."},
              },
              'c', "ob");
  // The ghost: the Chain and the Scroll in its hands end the level.
  ItemSetRow ghost{
      .letter = 'c',
      .partSymbols = {itemPart(lib, tables().items, kChain, 56), itemPart(lib, tables().items, kScroll, 56)},
      .parts = {{-90, 40}, {90, 40}},
      .partFlags = "ghostpart_hit",
      .complete = "ghostparthitsolved",
      .rest = 292,
      .hit = {-140, -90, 280, 180},
      .endScene = "cong"};
  // The parts are listed Chain first, then Scroll, as in the ghost's rule, so c1 and c2 mean the
  // same item on both sides. The hit area runs from -140 to 140 and from -90 to 90, which is the
  // 280 by 180 picture centred on the origin.
  addItemSet(lib, "Ghost_target", ghost,
             told(lib, "Ghost_target", "Ghost", P::Ghost, 292,
                  {{1, 1, "A ghost. Its wish is on the board of this room."},
                   {2, 292, "The ghost is free... and so are you."}},
                  280, 180));
}

void addOpenables(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    // `release` ends the "Opening..." step and `rest` must be the frame right after it (55 and 56
    // for the lock cover), or a frame between them would have no text. A `reward` of 0 means no
    // item; this is free to use because item ids start at 1.
    int release, rest, reward;
    // A flag that must be set before the prop can be opened; empty means no such condition. The
    // paper box waits for "open3", the flag of "Pot_clip".
    const char* live;
    const char* caption;
    P picture;
    const char* closed;
    const char* open;
  };
  const Row rows[] = {
      {.symbol = "Lock_cover",
       .flag = "open1",
       .release = 55,
       .rest = 56,
       .reward = 0,
       .live = "",
       .caption = "Lock cover",
       .picture = P::Hatch,
       .closed = "A cover. Tap to open it.",
       .open = "Open: the key door's lock is free."},
      {.symbol = "Flower_prop",
       .flag = "open2",
       .release = 56,
       .rest = 57,
       .reward = kFlower4,
       .live = "",
       .caption = "Flower bud",
       .picture = P::FlowerPot,
       .closed = "A closed bud. Tap it.",
       .open = "It opened: a white flower."},
      {.symbol = "Pot_clip",
       .flag = "open3",
       .release = 44,
       .rest = 45,
       .reward = kRedButton2,
       .live = "",
       .caption = "POt",
       .picture = P::Pot,
       .closed = "A lidded pot. Tap to open it.",
       .open = "Open: a bright red button inside."},
      {.symbol = "Paper_box",
       .flag = "open4",
       .release = 147,
       .rest = 148,
       .reward = kCluePaper,
       .live = "open3",
       .caption = "Paper box",
       .picture = P::Chest,
       .closed = "Sealed. It opens once the POt has been opened (come back then).",
       .open = "Open: a clue paper."},
  };
  // The two conditionals keep id 0 out of the item lookup, which has no row for it, and leave a
  // prop without a reward without an "ob" child.
  for (auto& r : rows)
    addOpenable(lib, r.symbol,
                {.flag = r.flag,
                 .release = r.release,
                 .rest = r.rest,
                 .item = r.reward,
                 .itemFlag = r.reward ? itemOf(tables().items, r.reward).takenFlag : "",
                 .rewardChild = r.reward ? "ob" : "",
                 .liveWhile = r.live,
                 .quietTap = true},
                told(lib, r.symbol,
                     {.caption = r.caption,
                      .picture = r.picture,
                      .total = r.rest,
                      .parts = {{1, 1, r.closed}, {2, r.release, "Opening..."}, {r.rest, r.rest, r.open}},
                      .w = 260,
                      .h = 170}));
}

// The passage clip of "main2": it plays once when the symbol door has
// opened, takes over the door's input lock and releases it; the symbol
// door's view stays reachable on every frame, room 3 opens on the last.
void addPassage(platform::Library& lib) {
  PropArt art = told(lib, "Passage", "Passage", P::Stairs, 50,
                     {{1, 1, "A sealed passage and the symbol door's alcove."},
                      {2, 49, "The passage opens..."},
                      {50, 50, "The way to room 3 is open."}},
                     320, 190);
  art.buttonSymbol = "Passage.main3";
  lib.add(art.buttonSymbol,
          platform::shapeSymbol(platform::pictured(platform::hotspot(120, 56, "Room 3"), P::Doorway),
                                {.hand = true}));
  lib.add("Passage.zoom11",
          platform::shapeSymbol(platform::pictured(platform::hotspot(120, 56, "Symbol door"), P::Door),
                                {.hand = true}));
  art.extra.push_back(platform::place("Passage.zoom11", "zoom11", -80, -40, 1, 50, 6));
  // The two buttons stand 160 apart and are 120 wide, which leaves a gap of 40 between them.
  art.rewardAt = {80, -40};
  // "symbol_hit1" is set by the drop in "zoom11". The door then sends the game to "main2", where
  // this clip stands, and the clip starts from that flag. "animation_play2" marks it as played, so
  // later visits do not run it again.
  addOneShot(lib, "Passage",
             {.played = "animation_play2",
              .trigger = "symbol_hit1",
              .release = 49,
              .rest = 50,
              .sceneButton = "main3",
              .playedAtRelease = true},  // set as the lock comes off, never written to the record
             art);
}

}  // namespace

// These calls register the symbols that the scene table places by name. The dig spots, the ring,
// the skeleton lock and the symbol assembly come from the other functions that makeRoot lists.
void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addBoxes(lib);
  addOpenables(lib);
  addPassage(lib);
}

}  // namespace level29
