// Level 23's props: five item holders, the targets of the item-use rules (two
// staged, the weighing machine's counter, the two-state bow, the clue chest,
// the pot and the statue that send the game clip on), the second pot clip with
// its view buttons, the two openables and the finale.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level23/level23.h"
#include "platform/symbols.h"

namespace level23 {

using namespace engine;

namespace {

using P = platform::Picture;

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Holder_rope", .item = kRope, .caption = "A coil of rope on a hook", .picture = P::Shelf},
      {.symbol = "Holder_bow", .item = kBow1, .caption = "A bow without its string", .picture = P::Rack},
      {.symbol = "Holder_arrow", .item = kArrow, .caption = "An arrow on a stand", .picture = P::Rack},
      {.symbol = "Holder_hammer", .item = kHammer, .caption = "A hammer on the bench", .picture = P::Bench},
      {.symbol = "Holder_shoe", .item = kShoe, .caption = "An old shoe", .picture = P::Rug},
  };
  addToldHolders(lib, tables().items, rows,
                 {.caption = "",
                  .picture = P::Shelf,
                  .total = 1,
                  .parts = {{1, 1, "Tap it to take it."}},
                  .w = 260,
                  .h = 160},
                 "ob");
}

void addTargets(platform::Library& lib) {
  const std::vector<ToldTarget> rows = {
      {.symbol = "Barrel",
       .caption = "Barrel",
       .picture = P::Barrel,
       .flag = "key_hit1",
       .release = 19,
       .reward = kSymbol1,
       .before = "Locked: a BRASS keyhole.",
       .during = "Unlocking...",
       .after = "A red star symbol was inside."},
      {.symbol = "Box1",
       .caption = "Small box",
       .picture = P::Box,
       .flag = "key_hit2",
       .release = 14,
       .reward = kSymbol2,
       .before = "Locked: a SILVER keyhole.",
       .during = "Unlocking...",
       .after = "A blue heart symbol was inside."},
      {.symbol = "BigStone",
       .caption = "Big stone",
       .picture = P::Stone,
       .flag = "hammer_hit1",
       .release = 36,
       .reward = kStone2,
       .before = "A big stone: it would break with a hammer.",
       .during = "Smashing...",
       .after = "A stone was left over."},
  };
  addToldTargets(lib, tables().items, rows, "s3", "ob");
  // The pot shot down with the strung bow: the game clip goes into the opened pot.
  auto pot = [&lib](const std::string& symbol, double w) {
    return told(
        lib, symbol, "Clay pot", P::Pot, 37,
        {{1, 1, "Sealed: shoot it with a strung bow."}, {2, 36, "The arrow flies..."}, {37, 37, "Open."}}, w,
        w * 2 / 3);
  };
  addTarget(lib, "Pot",
            {.flag = "bow_hit1", .release = 36, .rest = 37, .sceneAtRelease = "zoom5", .restLabel = "s3"},
            pot("Pot", 300));
  // Its twin in the room, the way to the pot's views: "zoom4" always, "zoom5" once it is open.
  PropArt twin = pot("PotTwin", 150);
  addSceneButton(lib, "PotTwin.zoom4",
                 platform::pictured(platform::hotspot(110, 60, "Closer look"), P::Lens));
  addSceneButton(lib, "PotTwin.zoom5",
                 platform::pictured(platform::hotspot(110, 60, "Inside the pot"), P::Hollow));
  twin.extra.push_back(platform::place("PotTwin.zoom4", "zoom4", -70, 40, 1, 37, 6));
  twin.extra.push_back(platform::place("PotTwin.zoom5", "zoom5", 70, 40, 37, 37, 6));
  addTarget(lib, "PotTwin",
            {.flag = "bow_hit1", .release = 36, .rest = 37, .sceneAtRelease = "zoom5", .restLabel = "s3"},
            twin);
  // The chain on the statue: its last frame sends the game clip to the first
  // room with the input lock still on, for the finale there to take over.
  addTarget(lib, "Statue", {.flag = "chain_hit1", .rest = 12, .sceneAtRest = "main1", .restLabel = "s3"},
            told(lib, "Statue", "Statue", P::Statue, 12,
                 {{1, 1, "Its hands hold an empty ring: a chain would fit."},
                  {2, 12, "The statue pulls the chain..."}}));
}

void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Box2",
            {.steps = {{.flag = "ball_hit1", .lockOn = 2, .lockOff = 7, .rest = 8},
                       {.flag = "ball_hit2", .lockOn = 9, .lockOff = 15, .rest = 16},
                       {.flag = "ball_hit3", .lockOn = 17, .lockOff = 37, .rest = 38}},
             .item = kStone1,
             .itemFlag = "stone_taken1",
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Box2", "Box of hollows", P::Box, 38,
                 {{1, 1, "Three empty hollows: a symbol fits each. Next: the first symbol."},
                  {2, 7, "The symbol sinks in..."},
                  {8, 8, "One symbol in. Next: the second symbol."},
                  {9, 15, "The symbol sinks in..."},
                  {16, 16, "Two symbols in. Next: the third symbol."},
                  {17, 37, "The box opens..."},
                  {38, 38, "A stone was inside."}},
                 340));
  addStaged(lib, "Skull",
            {.steps = {{.flag = "horn_hit1", .lockOn = 2, .lockOff = 8, .rest = 9},
                       {.flag = "horn_hit2", .lockOn = 10, .lockOff = 26, .rest = 27}},
             .item = kKey2,
             .itemFlag = "key_taken3",
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Skull", "Skull", P::Skull, 27,
                 {{1, 1, "A skull without its horns. Next: a horn."},
                  {2, 8, "The horn fits..."},
                  {9, 9, "One horn on. Next: the other horn."},
                  {10, 26, "The jaw drops open..."},
                  {27, 27, "A BLACK key was in its mouth."}}));
  // The chest opened with the black key shows the yellow lock's code.
  PropArt chest = told(lib, "Box3", "Chest", P::Chest, 14,
                       {{1, 1, "Locked: a BLACK keyhole."}, {2, 13, "Unlocking..."}, {14, 14, "Open."}});
  addMarkedCard(lib, "Box3.code", "YELLOW lock (room 3)", engine::codeText(kYellowCode), kYellow);
  chest.extra.push_back(platform::place("Box3.code", "clue", 0, -30, 14, 14, 4));
  addStaged(lib, "Box3",
            {.steps = {{.flag = "key_hit3", .lockOn = 2, .lockOff = 13, .rest = 14}},
             .sets = "Clue6_Saw",
             .sLabels = true},
            chest);
  // The bow takes the rope at once, then the arrow strings it.
  addStaged(lib, "Bow",
            {.steps = {{.flag = "rope_hit1", .lockOn = 0, .lockOff = 0, .rest = 2},
                       {.flag = "arrow_hit1", .lockOn = 3, .lockOff = 10, .rest = 11}},
             .item = kBow2,
             .itemFlag = "bow_taken2",
             .rewardChild = "ob"},
            told(lib, "Bow", "Bow", P::Bow, 11,
                 {{1, 1, "No string. Next: the rope."},
                  {2, 2, "The rope is on. Next: the arrow."},
                  {3, 10, "Stringing the bow..."},
                  {11, 11, "A strung bow, arrow ready."}}));
}

// Three pans, each showing its stone once one is on it.
void addWeighingMachine(platform::Library& lib) {
  lib.add("Machine.stone", stillShape(itemPicture(itemOf(tables().items, kStone1), 48)));
  PropArt art = told(lib, "Machine", "Weighing machine", P::Scales, 28,
                     {{1, 1, "Three pans: put a stone on each."},
                      {2, 27, "The scales tip..."},
                      {28, 28, "Two horns fell out."}},
                     360, 200);
  addItemSet(lib, "Machine",
             {.letter = 'c',
              .partSymbol = "Machine.stone",
              .parts = {{-110, -10}, {0, -10}, {110, -10}},
              .partFlags = "stone_hit",
              .complete = "stonesolved",
              .release = 27,
              .rest = 28,
              .item = kHorn1,
              .itemFlag = "horn_taken1",
              .rewardChild = "ob1",
              .hit = {-180, -100, 360, 200},
              .moreItems = {{kHorn2, "horn_taken2", "ob2"}}},
             art);
}

void addOpenables(platform::Library& lib) {
  struct Row {
    const char* flag;
    int reward;
    const char* caption;
    P picture;
  };
  const Row rows[] = {{.flag = "open1", .reward = kKey3, .caption = "Inside the shoe", .picture = P::Shoe},
                      {.flag = "open2", .reward = kChain, .caption = "Inside the pot", .picture = P::Pot}};
  for (auto& r : rows) {
    std::string symbol = std::string("Open_") + r.flag;
    addOpenable(lib, symbol,
                {.flag = r.flag,
                 .release = 25,
                 .rest = 26,
                 .item = r.reward,
                 .itemFlag = itemOf(tables().items, r.reward).takenFlag,
                 .rewardChild = "ob",
                 .silent = true},
                told(lib, symbol, r.caption, r.picture, 26,
                     {{1, 1, "Something is stuck inside. Tap it."},
                      {2, 25, "Working it loose..."},
                      {26, 26, "Out!"}}));
  }
}

// The gate of the first room: once the chain is on the statue it opens at
// once, whenever the room shows, and the level ends on its last frame.
void addFinale(platform::Library& lib) {
  addOneShot(lib, "Finale",
             {.trigger = "chain_hit1", .rest = 230, .exit = true, .exitDelayMs = 0, .endScene = "cong"},
             told(lib, "Finale", "Gate", P::Door, 230,
                  {{1, 1, "A heavy gate, shut fast. The statue holds it."},
                   {2, 229, "The statue's chain drags the gate open..."},
                   {230, 230, "Out!"}},
                  150, 200));
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addWeighingMachine(lib);
  addOpenables(lib);
  addFinale(lib);
}

}  // namespace level23
