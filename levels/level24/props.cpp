// Level 24's props: ten item holders, the targets of the item-use rules (two
// staged, the door with three rewards, the tree of "zoom11" that the yellow
// symbols fill and a Bush finishes, the frog whose last frame shows the code,
// the statue that sends the game to "main3"), the two openables and the finale.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level24/level24.h"
#include "platform/symbols.h"

namespace level24 {

using namespace engine;

namespace {

using P = platform::Picture;

// Holders are for items that simply lie about. The others come out of targets, openables or the
// dial lock, which is why the yellow symbols start at 2 here: the first one, kSymbol3, is the
// reward of Statue_arrow.
void addHolders(platform::Library& lib) {
  // A row without .child uses the "ob" passed at the end of the call below; only the third yellow
  // symbol names its own, "ob1".
  const std::vector<ToldHolder> rows = {
      {.symbol = "Holder_water", .item = kWater, .caption = "By the well", .picture = P::Bucket},
      {.symbol = "Holder_spade", .item = kSpade, .caption = "In the shed", .picture = P::Toolbox},
      {.symbol = "Holder_bag", .item = kBag, .caption = "On the bench", .picture = P::Bench},
      {.symbol = "Holder_symbol1", .item = kSymbol1, .caption = "On the stone", .picture = P::Stone},
      {.symbol = "Holder_symbol2", .item = kSymbol2, .caption = "On the pillar", .picture = P::Pillar},
      {.symbol = "Holder_yellowsymbol2", .item = kSymbol4, .caption = "In the basket", .picture = P::Basket},
      {.symbol = "Holder_yellowsymbol3",
       .item = kSymbol5,
       .caption = "On the shelf",
       .picture = P::Shelf,
       .child = "ob1"},
      {.symbol = "Holder_bug", .item = kBug, .caption = "On the log", .picture = P::Plank},
      {.symbol = "Holder_leaf", .item = kLeaf, .caption = "In the bed", .picture = P::Plant},
      {.symbol = "Holder_stick", .item = kStick2, .caption = "By the bed", .picture = P::Plant},
  };

  // The form shared by all ten rows. Its caption is blank because each row brings its own, and a
  // holder has a single frame, with the item set slightly below the centre.
  addToldHolders(
      lib, tables().items, rows,
      {.caption = "", .picture = P::Shelf, .total = 1, .parts = {}, .w = 180, .h = 140, .reward = {0, 10}},
      "ob");
}

// Targets that take one item and give one back, several of them links in a chain. The pale stick
// turns the blue water purple (Pot_stick), the well turns purple into green (Magic_well), and the
// bug egg turns green into red (Pot_bugegg), which the frog then drinks. So kMagicWater3 is won
// before kMagicWater2, and the numbers of the ids are no guide to the order of play.
void addTargets(platform::Library& lib) {
  // Each flag must match its entry in flags.cpp. The names don't always tell the target:
  // "pot_hit1" belongs to the well and "key_hit2" to the chest with the chain.
  const std::vector<ToldTarget> rows = {
      {.symbol = "Statue_arrow",
       .caption = "Small statue",
       .picture = P::Statue,
       .flag = "arrow_hit1",
       .release = 45,
       .reward = kSymbol3,
       .before = "Its empty hand wants a stick.",
       .during = "...",
       .after = "It holds the stick and drops a symbol."},
      {.symbol = "Magic_well",
       .caption = "Magic well",
       .picture = P::Aquarium,
       .flag = "pot_hit1",
       .release = 43,
       .reward = kMagicWater2,
       .before = "A dark well. Pour purple magic water in.",
       .during = "...",
       .after = "The well gave green magic water."},
      {.symbol = "Frog_pond",
       .caption = "Pond",
       .picture = P::Water,
       .flag = "egg_hit1",
       .release = 25,
       .reward = kFrog,
       .before = "An empty nest by the water. An egg would fit.",
       .during = "...",
       .after = "The egg hatched: a frog."},
      {.symbol = "Box_chain",
       .caption = "Chest",
       .picture = P::Chest,
       .flag = "key_hit2",
       .release = 33,
       .reward = kChain,
       .before = "Locked: a silver keyhole.",
       .during = "...",
       .after = "A chain lay inside."},
      {.symbol = "Bag_knife",
       .caption = "Bag",
       .picture = P::Bag,
       .flag = "knife_hit1",
       .release = 32,
       .reward = kScrewdriver,
       .before = "Sewn shut. Cut it open with a knife.",
       .during = "...",
       .after = "A screwdriver was inside."},
      {.symbol = "Leaf_bug",
       .caption = "Leaf",
       .picture = P::Leaf,
       .flag = "bug_hit1",
       .release = 42,
       .reward = kBugEgg,
       .before = "A big leaf. A bug would lay eggs on it.",
       .during = "...",
       .after = "The bug laid an egg."},
      {.symbol = "Pot_stick",
       .caption = "Blue magic water",
       .picture = P::Bottle,
       .flag = "stick_hit1",
       .release = 16,
       .reward = kMagicWater3,
       .before = "Stir it with the pale stick.",
       .during = "...",
       .after = "It turned purple."},
      {.symbol = "Pot_bugegg",
       .caption = "Green magic water",
       .picture = P::Bottle,
       .flag = "bugegg_hit1",
       .release = 16,
       .reward = kMagicWater4,
       .before = "Drop the bug egg in.",
       .during = "...",
       .after = "It turned red."},
  };

  // The rows suit targets that hand out an item. The great statue gives nothing and changes the
  // scene on frame 35 instead, so it is added by itself.
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The great statue takes the chain and sends the game to "main3", the lock kept on.
  addTarget(lib, "Statue_chain", {.flag = "chain_hit1", .rest = 35, .sceneAtRest = "main3"},
            told(lib, "Statue_chain", "Great statue", P::Statue, 35,
                 {{1, 1, "Its arms hang loose. Bind them with a chain."}, {2, 35, "The statue turns..."}}));
}

// The frame numbers of a staged target interlock. A step's lockOn is the frame after the previous
// rest, and its lockOff the frame before its own rest. For Ground, water plays 2 to 42 and rests
// on 43, then the spade plays 44 to 63 and rests on 64. The text ranges and the total given to
// told repeat these numbers, so a longer animation means moving every later number in both places.
void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Ground",
            {.steps = {{.flag = "water_hit1", .lockOn = 2, .lockOff = 42, .rest = 43, .label = "s3"},
                       {.flag = "spade_hit1", .lockOn = 44, .lockOff = 63, .rest = 64}},
             .item = kShoe,
             .itemFlag = itemOf(tables().items, kShoe).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Ground", "Dry ground", P::Crate, 64,
                 {{1, 1, "Hard, dry ground. Next: water."},
                  {2, 42, "Watering..."},
                  {43, 43, "Soft mud now. Next: the spade."},
                  {44, 63, "Digging..."},
                  {64, 64, "A shoe was buried."}}));
  // The first two steps take the two blue symbols, the third the screwdriver. The resting labels
  // go up by two, "s3" after the first step and "s5" after the second. The gold key found here is
  // the one Door_key asks for.
  addStaged(lib, "Tree_symbols",
            {.steps = {{.flag = "symbol_hit1", .lockOn = 2, .lockOff = 4, .rest = 5, .label = "s3"},
                       {.flag = "symbol_hit2", .lockOn = 6, .lockOff = 21, .rest = 22, .label = "s5"},
                       {.flag = "screwdriver_hit1", .lockOn = 23, .lockOff = 39, .rest = 40}},
             .item = kKey1,
             .itemFlag = itemOf(tables().items, kKey1).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Tree_symbols", "Old tree", P::Tree, 40,
                 {{1, 1, "Two empty holes for blue symbols. Next: a symbol."},
                  {2, 4, "..."},
                  {5, 5, "One symbol in. Next: the other symbol."},
                  {6, 21, "A panel opens..."},
                  {22, 22, "A screwed panel. Next: the screwdriver."},
                  {23, 39, "Unscrewing..."},
                  {40, 40, "A gold key was behind it."}}));
  // One step with three rewards. The first goes in .item and the others in .moreItems, each with
  // its own taken flag and its own child name, so that the three are told apart when they are
  // picked up.
  addStaged(lib, "Door_key",
            {.steps = {{.flag = "key_hit1", .lockOn = 2, .lockOff = 21, .rest = 22}},
             .item = kStick1,
             .itemFlag = itemOf(tables().items, kStick1).takenFlag,
             .rewardChild = "ob",
             .moreItems = {{kMagicWater1, itemOf(tables().items, kMagicWater1).takenFlag, "ob1"},
                           {kBush, itemOf(tables().items, kBush).takenFlag, "ob2"}}},
            told(lib, "Door_key", "Gate", P::Door, 22,
                 {{1, 1, "Locked: a gold keyhole."},
                  {2, 21, "Unlocking..."},
                  {22, 22, "Open. Three things inside."}},
                 300, 200, {-80, -20}));
  // The bare tree: a place for each yellow star, shown once it is in.
  PropArt yellow = told(lib, "Tree_yellow", "Bare tree", P::BareTree, 117,
                        {{1, 1, "Three star holes. Next: the three yellow stars."},
                         {2, 6, "The tree wakes..."},
                         {7, 7, "A nest. Next: the bush."},
                         {8, 116, "Growing..."},
                         {117, 117, "An egg lay in the nest."}});
  // Filled by the loop below and handed over in .marks, so the loop has to run before addStaged.
  std::vector<Mark> marks;
  // Each turn makes one star: its symbol, its place on the tree and the flag that goes with it.
  // For k = 1 that is "Tree_yellow.s1" at x = -70 with "yellowsymbol_hit1"; k = 2 and 3 land at 0
  // and 70.
  for (int k = 1; k <= 3; ++k) {
    std::string part = "s" + std::to_string(k), sym = "Tree_yellow." + part;
    // Relies on kSymbol3, kSymbol4 and kSymbol5 being neighbours in the enum; an id put between
    // them would draw the wrong picture.
    lib.add(sym, stillShape(itemPicture(itemOf(tables().items, kSymbol3 + k - 1), 44)));
    // The star spans frames 1 to 117, the whole length of the tree, because its flag and not the
    // frame decides whether it shows. If the total changes, this number must follow.
    yellow.extra.push_back(platform::place(sym, part, -70 + (k - 1) * 70, -50, 1, 117, 4));
    marks.push_back({part, "yellowsymbol_hit" + std::to_string(k)});
  }
  // The first step waits for the flag of the complete set, not for one of the three star flags: a
  // single star shows its mark but leaves the tree on frame 1. Only with all three in does it play
  // 2 to 6 and rest on 7, ready for the bush.
  addStaged(lib, "Tree_yellow",
            {.steps = {{.flag = "yellowsymbolhitsolved", .lockOn = 2, .lockOff = 6, .rest = 7, .label = "s3"},
                       {.flag = "cloth_hit1", .lockOn = 8, .lockOff = 116, .rest = 117}},
             .item = kEgg,
             .itemFlag = itemOf(tables().items, kEgg).takenFlag,
             .rewardChild = "ob",
             .marks = marks,
             .sLabels = true},
            yellow);
  // The frog in its close-up shows the dial box's code once it drinks the red water.
  PropArt frog =
      told(lib, "Frog_code", "Frog", P::Frog, 41,
           {{1, 1, "A sleepy frog. Next: red magic water."}, {2, 40, "It drinks..."}, {41, 41, ""}});
  // The card exists on frame 41 only, where the frog's own text is left empty to make room for it.
  // It takes its digits from kFrogCode, the constant that the dial lock checks, so the clue and
  // the lock can't disagree.
  frog.extra.push_back(
      codeCard(lib, "Frog_code.code", "Green dial box", {codeText(kFrogCode)}, 41, 41, {0, 0}));
  // No item comes out of the frog; it sets "Clue1_Saw" instead. Lock_keybox lists that flag among
  // its gates, so renaming it here alone would cut the lock off from its clue.
  addStaged(lib, "Frog_code",
            {.steps = {{.flag = "pot_hit2", .lockOn = 2, .lockOff = 40, .rest = 41}}, .sets = "Clue1_Saw"},
            frog);
}

// Adds the two things opened in their close-ups, then the finale. The finale is triggered by
// "chain_hit1", the flag of the great statue, whose last frame leads to "main3" where the gate
// plays its 70 frames and goes on to "cong".
void addOpenables(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    int release, reward;
    const char* caption;
    P picture;
  };
  // Only the release frame is written down; the rest follows from it. The shoe releases on 17 and
  // rests on 18, the key box on 11 and 12. The knife from the shoe cuts open the bag, and the key
  // from the box fits the silver keyhole of the chest.
  const Row rows[] = {{.symbol = "Shoe_inside",
                       .flag = "open1",
                       .release = 17,
                       .reward = kKnife,
                       .caption = "Shoe",
                       .picture = P::Shoe},
                      {.symbol = "Keybox_inside",
                       .flag = "open2",
                       .release = 11,
                       .reward = kKey2,
                       .caption = "Key box",
                       .picture = P::Box}};
  // The taken flag is looked up by the reward's id, so it is spelled only in the item table. The
  // text ranges are worked out from release as well: closed on frame 1, opening from 2 to release,
  // open on the one after.
  for (auto& r : rows)
    addOpenable(lib, r.symbol,
                {.flag = r.flag,
                 .release = r.release,
                 .rest = r.release + 1,
                 .item = r.reward,
                 .itemFlag = itemOf(tables().items, r.reward).takenFlag,
                 .rewardChild = "ob",
                 .quietTap = true},
                told(lib, r.symbol, r.caption, r.picture, r.release + 1,
                     {{1, 1, "Closed. Tap to open it."},
                      {2, r.release, "Opening..."},
                      {r.release + 1, r.release + 1, "Open."}}));
  // The finale of "main3": the statue's chain pulls the gate open, and the game ends.
  addOneShot(lib, "Finale", {.trigger = "chain_hit1", .rest = 70, .exit = true, .endScene = "cong"},
             told(lib, "Finale", "Garden gate", P::Fence, 70,
                  {{1, 1, "A closed garden gate."}, {2, 70, "The chain pulls the gate open: you are free!"}},
                  260, 120));
}

}  // namespace

// Called with the library while the root is put together. The helpers look up items through
// tables(), so building the tables must never depend on these symbols being there already.
void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addOpenables(lib);
}

}  // namespace level24
