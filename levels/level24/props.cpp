// Level 24's props: ten item holders, the targets of the item-use rules (two
// staged, the door with three rewards, the tree of "zoom11" that the yellow
// symbols fill and a Bush finishes, the frog whose last frame shows the code,
// the statue that sends the game to "main3"), the two openables and the finale.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level24/level24.h"
#include "platform/symbols.h"

namespace level24 {

using namespace engine;

namespace {

using P = platform::Picture;

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {"Holder_water", 1, "By the well", P::Bucket},
      {"Holder_spade", 2, "In the shed", P::Toolbox},
      {"Holder_bag", 4, "On the bench", P::Bench},
      {"Holder_symbol1", 6, "On the stone", P::Stone},
      {"Holder_symbol2", 7, "On the pillar", P::Pillar},
      {"Holder_yellowsymbol2", 11, "In the basket", P::Basket},
      {"Holder_yellowsymbol3", 12, "On the shelf", P::Shelf, "ob1"},
      {"Holder_bug", 15, "On the log", P::Plank},
      {"Holder_leaf", 16, "In the bed", P::Plant},
      {"Holder_stick", 17, "By the bed", P::Plant},
  };
  addToldHolders(lib, tables().items, rows, {"", P::Shelf, 1, {}, 180, 140, {0, 10}}, "ob");
}

void addTargets(platform::Library& lib) {
  const std::vector<ToldTarget> rows = {
      {"Statue_arrow", "Small statue", P::Statue, "arrow_hit1", 45, 10, "Its empty hand wants a stick.",
       "...", "It holds the stick and drops a symbol."},
      {"Magic_well", "Magic well", P::Aquarium, "pot_hit1", 43, 18,
       "A dark well. Pour purple magic water in.", "...", "The well gave green magic water."},
      {"Frog_pond", "Pond", P::Water, "egg_hit1", 25, 19, "An empty nest by the water. An egg would fit.",
       "...", "The egg hatched: a frog."},
      {"Box_chain", "Chest", P::Chest, "key_hit2", 33, 20, "Locked: a silver keyhole.", "...",
       "A chain lay inside."},
      {"Bag_knife", "Bag", P::Bag, "knife_hit1", 32, 22, "Sewn shut. Cut it open with a knife.", "...",
       "A screwdriver was inside."},
      {"Leaf_bug", "Leaf", P::Leaf, "bug_hit1", 42, 23, "A big leaf. A bug would lay eggs on it.", "...",
       "The bug laid an egg."},
      {"Pot_stick", "Blue magic water", P::Bottle, "stick_hit1", 16, 24, "Stir it with the pale stick.",
       "...", "It turned purple."},
      {"Pot_bugegg", "Green magic water", P::Bottle, "bugegg_hit1", 16, 25, "Drop the bug egg in.", "...",
       "It turned red."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The great statue takes the chain and sends the game to "main3", the lock kept on.
  addTarget(lib, "Statue_chain", {.flag = "chain_hit1", .rest = 35, .sceneAtRest = "main3"},
            told(lib, "Statue_chain", "Great statue", P::Statue, 35,
                 {{1, 1, "Its arms hang loose. Bind them with a chain."}, {2, 35, "The statue turns..."}}));
}

void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Ground",
            {.steps = {{"water_hit1", 2, 42, 43, "s3"}, {"spade_hit1", 44, 63, 64}},
             .item = 3,
             .itemFlag = item(3).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Ground", "Dry ground", P::Crate, 64,
                 {{1, 1, "Hard, dry ground. Next: water."},
                  {2, 42, "Watering..."},
                  {43, 43, "Soft mud now. Next: the spade."},
                  {44, 63, "Digging..."},
                  {64, 64, "A shoe was buried."}}));
  addStaged(lib, "Tree_symbols",
            {.steps = {{"symbol_hit1", 2, 4, 5, "s3"},
                       {"symbol_hit2", 6, 21, 22, "s5"},
                       {"screwdriver_hit1", 23, 39, 40}},
             .item = 5,
             .itemFlag = item(5).takenFlag,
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
  addStaged(lib, "Door_key",
            {.steps = {{"key_hit1", 2, 21, 22}},
             .item = 8,
             .itemFlag = item(8).takenFlag,
             .rewardChild = "ob",
             .moreItems = {{9, item(9).takenFlag, "ob1"}, {13, item(13).takenFlag, "ob2"}}},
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
  std::vector<Mark> marks;
  for (int k = 1; k <= 3; ++k) {
    std::string part = "s" + std::to_string(k), sym = "Tree_yellow." + part;
    lib.add(sym, stillShape(itemPicture(item(9 + k), 44)));
    yellow.extra.push_back(platform::place(sym, part, -70 + (k - 1) * 70, -50, 1, 117, 4));
    marks.push_back({part, "yellowsymbol_hit" + std::to_string(k)});
  }
  addStaged(lib, "Tree_yellow",
            {.steps = {{"yellowsymbolhitsolved", 2, 6, 7, "s3"}, {"cloth_hit1", 8, 116, 117}},
             .item = 14,
             .itemFlag = item(14).takenFlag,
             .rewardChild = "ob",
             .marks = marks,
             .sLabels = true},
            yellow);
  // The frog in its close-up shows the dial box's code once it drinks the red water.
  PropArt frog =
      told(lib, "Frog_code", "Frog", P::Frog, 41,
           {{1, 1, "A sleepy frog. Next: red magic water."}, {2, 40, "It drinks..."}, {41, 41, ""}});
  frog.extra.push_back(codeCard(lib, "Frog_code.code", "Green dial box", {"3 2 3 3"}, 41, 41, {0, 0}));
  addStaged(lib, "Frog_code", {.steps = {{"pot_hit2", 2, 40, 41}}, .sets = "Clue1_Saw"}, frog);
}

void addOpenables(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* flag;
    int release, reward;
    const char* caption;
    P picture;
  };
  const Row rows[] = {{"Shoe_inside", "open1", 17, 21, "Shoe", P::Shoe},
                      {"Keybox_inside", "open2", 11, 27, "Key box", P::Box}};
  for (auto& r : rows)
    addOpenable(lib, r.symbol,
                {.flag = r.flag,
                 .release = r.release,
                 .rest = r.release + 1,
                 .item = r.reward,
                 .itemFlag = item(r.reward).takenFlag,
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

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addOpenables(lib);
}

}  // namespace level24
