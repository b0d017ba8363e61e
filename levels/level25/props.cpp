// Level 25's props: the pickups, the rope's mirror, the targets that give a
// reward, the two boxes, the ground and the path, the clue paper, the boat
// and the finale of "main1".
#include <tuple>

#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

using namespace engine;

namespace {

using P = platform::Picture;

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {"Hammer_holder", 1, "A tool stump", P::Bench},
      {"Flower1_holder", 2, "A red flower", P::Plant},
      {"Flower2_holder", 3, "A yellow flower", P::Plant},
      {"Flower3_holder", 4, "A purple flower", P::Plant},
      {"Spade_holder", 6, "The shed", P::Cupboard},
      {"Stone_holder", 7, "Rocks", P::Crate},
      {"Nut_holder", 8, "Under the nut tree", P::Nut},
      {"Stick1_holder", 9, "Green stick", P::Basket},
      {"Stick2_holder", 10, "Green stick", P::Basket},
      {"Stick3_holder", 11, "Green stick", P::Basket},
      {"Leaf_holder", 12, "A bush", P::Plant},
      {"Stick_holder", 13, "Wood pile", P::Crate},
      {"Frog_holder", 16, "Reeds", P::Frog},
      {"Worm_holder", 19, "Soft soil", P::Worm},
      {"Feather_holder", 21, "A nest", P::Basket},
      {"Rope_holder", 25, "A post", P::Pillar},
      {"Knife_holder", 27, "A bench", P::Table},
      {"Inner_nut_holder", 31, "Inside the nut", P::Bowl},
  };
  addToldHolders(lib, tables().items, rows, {"", P::Shelf, 1, {}, 200, 150, {0, 10}}, "ob");
  // The rope hanging in room 3 until it is taken: its picture is the child `ob`.
  PropArt rope;
  rope.look = itemPicture(item(25), 56);
  addMirror(lib, "Rope_mirror", {.flag = item(25).takenFlag, .whileUnset = true, .child = "ob"}, rope);
}

void addTargets(platform::Library& lib) {
  const std::vector<ToldTarget> rows = {
      {"Bug_target", "Frog pond", P::Bug, "frog_hit1", 30, 17,
       "A bug hides on a lily pad. A frog would catch it.", "The frog jumps...", "The frog caught a bug."},
      {"Bird_bug", "Big bird", P::Bird, "bug_hit1", 52, 18, "A hungry big bird. It eats bugs.", "Eating...",
       "It dropped a white feather."},
      {"Bird_worm", "Small bird", P::Bird, "worm_hit1", 26, 20, "A small bird looks for worms.", "Eating...",
       "It dropped a blue feather."},
      {"Wood_target", "Tree stump", P::Tree, "nut_hit2", 30, 15,
       "A stump with a hole. Plant the dark red nut.", "A sapling grows...", "A plank of wood lies here."},
      {"Grass_target", "Tall grass", P::Plant, "cutter_hit1", 31, 24, "Tall grass. Cut it.", "Cutting...",
       "A hook lay in the grass."},
      {"Water_target", "Deep water", P::Water, "hook_hit1", 32, 26, "Something lies deep down. Fish it out.",
       "Fishing...", "A shoe came up."},
      {"Pot_target", "Clay pot", P::Pot, "hammer_hit1", 33, 28, "A sealed clay pot. Break it.", "Smash!",
       "A yellow clue piece was inside."},
      {"Nut_target", "Nut", P::Nut, "stick_hit1", 18, 30, "A hard nut. Crack it with the brown stick.",
       "Cracking...", "A pale kernel."},
      {"Hook_target", "Rope", P::Rope, "hook_hit2", 14, 32, "A rope. Tie the grey hook to it.", "Tying...",
       "A fishing hook."},
      {"Shoe_target", "Shoe", P::Shoe, "knife_hit1", 39, 33, "Something is sewn into the sole. Cut it open.",
       "Cutting...", "A blue clue piece."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The clue paper in clue piece 28's close-up: with piece 33 it reads the
  // second wheel's code. Seeing it is not stored.
  PropArt paper = told(lib, "Clue_paper", "Clue piece", P::Piece, 16,
                       {{1, 1, "Half a paper. The blue piece fits here."},
                        {2, 15, "The pieces join..."},
                        {16, 16, "Complete: the code of the BLUE wheel lock."}});
  paper.extra.push_back(
      codeCard(lib, "Clue_paper.code", "Wheel lock, BLUE mark (past the path)", {"2 1 3"}, 16, 16, {0, 40}));
  addTarget(lib, "Clue_paper",
            {.flag = "cluepiece_hit1", .release = 15, .rest = 16, .clue = "Clue2_Saw", .clueStored = false},
            paper);
  // The boat: its last frame takes the game clip to "main1", the lock kept on.
  addTarget(lib, "Boat_target", {.flag = "boatpart_hit1", .release = 0, .rest = 38, .sceneAtRest = "main1"},
            told(lib, "Boat_target", "Boat", P::Boat, 38,
                 {{1, 1, "A boat with a part missing."}, {2, 38, "The boat is mended. Rowing away..."}}));
  addOneShot(lib, "Finale_boat", {.trigger = "boatpart_hit1", .rest = 150, .exit = true, .endScene = "cong"},
             told(lib, "Finale_boat", "Lake", P::Boat, 150,
                  {{1, 1, "A boat would take you home."}, {2, 150, "Rowing home..."}}, 160, 90));
}

void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Ground_target",
            {.steps = {{"spade_hit1", 2, 125, 126, "s3"},
                       {"plantstick_hit1", 127, 136, 137, "s5"},
                       {"plantstick_hit2", 138, 148, 149, "s7"},
                       {"plantstick_hit3", 150, 158, 159, "s9"},
                       {"leafs_hit1", 160, 179, 180, "s11"},
                       {"stone_hit1", 181, 223, 224, "s13"},
                       {"nut_hit1", 225, 297, 298}},
             .item = 14,
             .itemFlag = item(14).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Ground_target", "Garden bed", P::FlowerPot, 298,
                 {{1, 1, "Hard ground. Next: dig it with the SPADE."},
                  {2, 125, "Digging..."},
                  {126, 126, "Dug. Next: a green STICK (1 of 3)."},
                  {127, 136, "Planting..."},
                  {137, 137, "One stick in. Next: a green STICK (2 of 3)."},
                  {138, 148, "Planting..."},
                  {149, 149, "Two sticks in. Next: a green STICK (3 of 3)."},
                  {150, 158, "Planting..."},
                  {159, 159, "Three sticks in. Next: a LEAF to cover it."},
                  {160, 179, "Covering..."},
                  {180, 180, "Covered. Next: a STONE to hold the leaf."},
                  {181, 223, "Placing the stone..."},
                  {224, 224, "Ready. Next: the pale NUT kernel."},
                  {225, 297, "A plant grows..."},
                  {298, 298, "It grew a golden nut."}},
                 360, 220));
  PropArt path = told(lib, "Path_target", "Broken path", P::Stairs, 51,
                      {{1, 1, "Three planks are missing. Lay a WOOD plank (1 of 3)."},
                       {2, 13, "Laying..."},
                       {14, 14, "One plank laid. Lay a WOOD plank (2 of 3)."},
                       {15, 29, "Laying..."},
                       {30, 30, "Two planks laid. Lay a WOOD plank (3 of 3)."},
                       {31, 50, "Laying..."},
                       {51, 51, "The path is whole: go to the stone box or the clay pot."}},
                      360, 220);
  // The finished path leads on to the stone box ("zoom27") and the clay pot ("zoom30").
  const std::tuple<const char*, const char*, double> ways[] = {{"zoom27", "Stone box", -210},
                                                               {"zoom30", "Clay pot", 210}};
  for (auto& [to, caption, x] : ways) {
    path.buttonSymbol = std::string("Path_target.") + to;
    lib.add(path.buttonSymbol,
            platform::shapeSymbol(platform::pictured(platform::hotspot(120, 60, caption), P::Gap),
                                  {.hand = true}));
    for (auto& p : sceneButtonAt(lib, "Path_target", to, path, 51, {x, -20})) path.extra.push_back(p);
  }
  path.buttonSymbol.clear();
  addStaged(
      lib, "Path_target",
      {.steps = {{"wood_hit1", 2, 13, 14, "s3"}, {"wood_hit2", 15, 29, 30, "s5"}, {"wood_hit3", 31, 50, 51}},
       .sLabels = true},
      path);
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addToldSets(lib, tables().items,
              {{"Flower_box",
                "Flower box",
                "Three places: put the three flowers in.",
                {2, 3, 4},
                "flower_hit",
                "flowerhitsolved",
                18,
                5,
                "A plank!"},
               {"Feather_box",
                "Feather box",
                "Three places: put the three feathers in.",
                {18, 20, 21},
                "feather_hit",
                "featherhitsolved",
                15,
                22,
                "A plank!"}},
              'i', "ob");
  addStagedTargets(lib);
}

}  // namespace level25
