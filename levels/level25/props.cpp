// Level 25's props: the pickups, the rope's mirror, the targets that give a
// reward, the two boxes, the ground and the path, the clue paper, the boat
// and the finale of "main1".
#include <tuple>

#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

using namespace engine;

namespace {

using P = platform::Picture;

// Registers the places where an item lies ready to be picked up, and the rope's mirror. Eighteen
// of the thirty-three items start here. The other fifteen are rewards: ten from addTargets(),
// kNut2 from the ground, kWood1 and kWood3 from the boxes, kCutter and kBoatPart from the wheel
// locks. An item should keep a single source, because its taken flag is one flag wherever it is
// given.
void addHolders(platform::Library& lib) {
  // A symbol without a number does not mean the first item of its kind: "Stick_holder" gives the
  // brown kStick4, "Feather_holder" gives kFeather3 and "Inner_nut_holder" gives kNut4.
  const std::vector<ToldHolder> rows = {
      {.symbol = "Hammer_holder", .item = kHammer, .caption = "A tool stump", .picture = P::Bench},
      {.symbol = "Flower1_holder", .item = kFlower1, .caption = "A red flower", .picture = P::Plant},
      {.symbol = "Flower2_holder", .item = kFlower2, .caption = "A yellow flower", .picture = P::Plant},
      {.symbol = "Flower3_holder", .item = kFlower3, .caption = "A purple flower", .picture = P::Plant},
      {.symbol = "Spade_holder", .item = kSpade, .caption = "The shed", .picture = P::Cupboard},
      {.symbol = "Stone_holder", .item = kStone, .caption = "Rocks", .picture = P::Crate},
      {.symbol = "Nut_holder", .item = kNut1, .caption = "Under the nut tree", .picture = P::Nut},
      {.symbol = "Stick1_holder", .item = kStick1, .caption = "Green stick", .picture = P::Basket},
      {.symbol = "Stick2_holder", .item = kStick2, .caption = "Green stick", .picture = P::Basket},
      {.symbol = "Stick3_holder", .item = kStick3, .caption = "Green stick", .picture = P::Basket},
      {.symbol = "Leaf_holder", .item = kLeaf, .caption = "A bush", .picture = P::Plant},
      {.symbol = "Stick_holder", .item = kStick4, .caption = "Wood pile", .picture = P::Crate},
      {.symbol = "Frog_holder", .item = kFrog, .caption = "Reeds", .picture = P::Frog},
      {.symbol = "Worm_holder", .item = kWorm, .caption = "Soft soil", .picture = P::Worm},
      {.symbol = "Feather_holder", .item = kFeather3, .caption = "A nest", .picture = P::Basket},
      {.symbol = "Rope_holder", .item = kRope, .caption = "A post", .picture = P::Pillar},
      {.symbol = "Knife_holder", .item = kKnife, .caption = "A bench", .picture = P::Table},
      {.symbol = "Inner_nut_holder", .item = kNut4, .caption = "Inside the nut", .picture = P::Bowl},
  };
  addPickupHolders(lib, tables().items, rows);
  // The rope hanging in room 3 until it is taken: its picture is the child `ob`.
  PropArt rope;
  // The look comes from the item's own row, so a new colour or picture in items.cpp reaches the
  // hanging rope as well.
  rope.look = itemPicture(itemOf(tables().items, kRope), 56);
  // Bound to the flag the item table names for kRope, "rope_taken1", and shown while that flag is
  // unset. Taking the rope from "Rope_holder" is thus what makes it vanish here.
  addMirror(lib, "Rope_mirror",
            {.flag = itemOf(tables().items, kRope).takenFlag, .whileUnset = true, .child = "ob"}, rope);
}

// Registers the targets that answer a single used item, then the clue paper, the boat and the
// finale. Many rewards feed another target: "frog_hit1" yields kBug, the bird behind "bug_hit1"
// drops kFeather1, and that feather goes into the feather box.
void addTargets(platform::Library& lib) {
  // The numbers in the flags are not the order of play. "hook_hit2" ties the grey hook to the rope
  // and yields kHook2, the fishing hook that "hook_hit1" then needs. In the same way "nut_hit2"
  // stands for the dark red nut, while "nut_hit1" is the pale kernel in the garden bed.
  const std::vector<ToldTarget> rows = {
      {.symbol = "Bug_target",
       .caption = "Frog pond",
       .picture = P::Bug,
       .flag = "frog_hit1",
       .release = 30,
       .reward = kBug,
       .before = "A bug hides on a lily pad. A frog would catch it.",
       .during = "The frog jumps...",
       .after = "The frog caught a bug."},
      {.symbol = "Bird_bug",
       .caption = "Big bird",
       .picture = P::Bird,
       .flag = "bug_hit1",
       .release = 52,
       .reward = kFeather1,
       .before = "A hungry big bird. It eats bugs.",
       .during = "Eating...",
       .after = "It dropped a white feather."},
      {.symbol = "Bird_worm",
       .caption = "Small bird",
       .picture = P::Bird,
       .flag = "worm_hit1",
       .release = 26,
       .reward = kFeather2,
       .before = "A small bird looks for worms.",
       .during = "Eating...",
       .after = "It dropped a blue feather."},
      {.symbol = "Wood_target",
       .caption = "Tree stump",
       .picture = P::Tree,
       .flag = "nut_hit2",
       .release = 30,
       .reward = kWood2,
       .before = "A stump with a hole. Plant the dark red nut.",
       .during = "A sapling grows...",
       .after = "A plank of wood lies here."},
      {.symbol = "Grass_target",
       .caption = "Tall grass",
       .picture = P::Plant,
       .flag = "cutter_hit1",
       .release = 31,
       .reward = kHook1,
       .before = "Tall grass. Cut it.",
       .during = "Cutting...",
       .after = "A hook lay in the grass."},
      {.symbol = "Water_target",
       .caption = "Deep water",
       .picture = P::Water,
       .flag = "hook_hit1",
       .release = 32,
       .reward = kShoe,
       .before = "Something lies deep down. Fish it out.",
       .during = "Fishing...",
       .after = "A shoe came up."},
      {.symbol = "Pot_target",
       .caption = "Clay pot",
       .picture = P::Pot,
       .flag = "hammer_hit1",
       .release = 33,
       .reward = kCluePiece1,
       .before = "A sealed clay pot. Break it.",
       .during = "Smash!",
       .after = "A yellow clue piece was inside."},
      {.symbol = "Nut_target",
       .caption = "Nut",
       .picture = P::Nut,
       .flag = "stick_hit1",
       .release = 18,
       .reward = kNut3,
       .before = "A hard nut. Crack it with the brown stick.",
       .during = "Cracking...",
       .after = "A pale kernel."},
      {.symbol = "Hook_target",
       .caption = "Rope",
       .picture = P::Rope,
       .flag = "hook_hit2",
       .release = 14,
       .reward = kHook2,
       .before = "A rope. Tie the grey hook to it.",
       .during = "Tying...",
       .after = "A fishing hook."},
      {.symbol = "Shoe_target",
       .caption = "Shoe",
       .picture = P::Shoe,
       .flag = "knife_hit1",
       .release = 39,
       .reward = kCluePiece2,
       .before = "Something is sewn into the sole. Cut it open.",
       .during = "Cutting...",
       .after = "A blue clue piece."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The clue paper in the first clue piece's close-up: with the second it reads the
  // second wheel's code. Seeing it is not stored.
  PropArt paper = told(lib, "Clue_paper", "Clue piece", P::Piece, 16,
                       {{1, 1, "Half a paper. The blue piece fits here."},
                        {2, 15, "The pieces join..."},
                        {16, 16, "Complete: the code of the BLUE wheel lock."}});
  // Pushed onto the paper before addTarget() receives it, and limited to frame 16, so the code
  // stays hidden during the joining on frames 2 to 15. The text is made from kBlueCode, the same
  // list "Lock_wheel2" tests, so the clue and the lock cannot drift apart.
  paper.extra.push_back(codeCard(lib, "Clue_paper.code", "Wheel lock, BLUE mark (past the path)",
                                 {codeText(kBlueCode)}, 16, 16, {0, 40}));
  // The clue name has to match the gate of "Lock_wheel2" in locks.cpp letter for letter. The rest
  // on 16 is the paper's last frame and the one that carries the code card, so a longer animation
  // moves the text ranges, the card and this number together.
  addTarget(lib, "Clue_paper",
            {.flag = "cluepiece_hit1", .release = 15, .rest = 16, .clue = "Clue2_Saw", .clueStored = false},
            paper);
  // The boat: its last frame takes the game clip to "main1", the lock kept on.
  addTarget(lib, "Boat_target", {.flag = "boatpart_hit1", .release = 0, .rest = 38, .sceneAtRest = "main1"},
            told(lib, "Boat_target", "Boat", P::Boat, 38,
                 {{1, 1, "A boat with a part missing."}, {2, 38, "The boat is mended. Rowing away..."}}));
  // Triggered by the same flag as the boat. The boat first plays to frame 38 and sends the game to
  // "main1"; the finale there runs to frame 150 and leads on to "cong". Renaming "boatpart_hit1"
  // means changing both targets and the flag list.
  addOneShot(lib, "Finale_boat", {.trigger = "boatpart_hit1", .rest = 150, .exit = true, .endScene = "cong"},
             told(lib, "Finale_boat", "Lake", P::Boat, 150,
                  {{1, 1, "A boat would take you home."}, {2, 150, "Rowing home..."}}, 160, 90));
}

// Registers the two targets that take several items one after another. In both, a stage starts on
// the frame after the previous rest and comes to rest on the frame after its lock ends: the first
// planting runs from 127 to 136 and rests on 137, so the next starts on 138. A stage of another
// length shifts every later number, in the steps and in the told texts alike.
void addStagedTargets(platform::Library& lib) {
  // The label after stage k is "s" followed by 2k + 1: "s3" after the digging, "s13" after the
  // sixth stage. The seventh has none, since no further stage waits there; it ends on 298, the
  // clip's last frame, and the golden nut kNut2 is the reward. The three sticks have a flag each,
  // so the bed can tell how many are planted.
  addStaged(lib, "Ground_target",
            {.steps =
                 {
                     {.flag = "spade_hit1", .lockOn = 2, .lockOff = 125, .rest = 126, .label = "s3"},
                     {.flag = "plantstick_hit1", .lockOn = 127, .lockOff = 136, .rest = 137, .label = "s5"},
                     {.flag = "plantstick_hit2", .lockOn = 138, .lockOff = 148, .rest = 149, .label = "s7"},
                     {.flag = "plantstick_hit3", .lockOn = 150, .lockOff = 158, .rest = 159, .label = "s9"},
                     {.flag = "leafs_hit1", .lockOn = 160, .lockOff = 179, .rest = 180, .label = "s11"},
                     {.flag = "stone_hit1", .lockOn = 181, .lockOff = 223, .rest = 224, .label = "s13"},
                     {.flag = "nut_hit1", .lockOn = 225, .lockOff = 297, .rest = 298},
                 },
             .item = kNut2,
             .itemFlag = itemOf(tables().items, kNut2).takenFlag,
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
  // Built as a named object because the two ways onward still have to be added to it before
  // addStaged() receives it.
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
  // Runs once for each way, reusing the one art object; the offsets of -210 and 210 put the
  // buttons on opposite sides.
  for (auto& [to, caption, x] : ways) {
    // The target scene is part of the name, giving "Path_target.zoom27" and "Path_target.zoom30".
    // With one shared name the two captions could not have a symbol each.
    path.buttonSymbol = std::string("Path_target.") + to;
    lib.add(path.buttonSymbol,
            platform::shapeSymbol(platform::pictured(platform::hotspot(120, 60, caption), P::Gap),
                                  {.hand = true}));
    // Frame 51 is the rest after the third plank, so the ways on belong to the finished path
    // alone. The same 51 is the clip's length, the range of its last text and the last step's
    // rest; change all of them together.
    for (auto& p : sceneButtonAt(lib, "Path_target", to, path, 51, {x, -20})) path.extra.push_back(p);
  }
  // The loop leaves "Path_target.zoom30" in the field. Clearing it keeps the path itself from
  // being registered with the symbol of its last button.
  path.buttonSymbol.clear();
  // Unlike the ground, these steps name no reward item: what the third plank brings is the pair of
  // buttons on frame 51. The stages tell the planks apart by flag, "wood_hit1" to "wood_hit3", not
  // by which plank is laid; the texts ask for any wood.
  addStaged(lib, "Path_target",
            {.steps =
                 {
                     {.flag = "wood_hit1", .lockOn = 2, .lockOff = 13, .rest = 14, .label = "s3"},
                     {.flag = "wood_hit2", .lockOn = 15, .lockOff = 29, .rest = 30, .label = "s5"},
                     {.flag = "wood_hit3", .lockOn = 31, .lockOff = 50, .rest = 51},
                 },
             .sLabels = true},
            path);
}

}  // namespace

// Adds this level's props in four groups. Each helper reads tables().items for the names and flags
// of what it gives, so this must not be called while the tables are still being built.
void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  // A box's family is the stem of its flags: "flower_hit" with three parts means "flower_hit1" to
  // "flower_hit3", and "flowerhitsolved" marks it full. These names have to exist in flags(). The
  // two boxes pay out kWood1 and kWood3; with kWood2 from "Wood_target" they make up the three
  // planks the broken path asks for.
  addToldSets(lib, tables().items,
              {
                  {.symbol = "Flower_box",
                   .caption = "Flower box",
                   .wants = "Three places: put the three flowers in.",
                   .parts = {kFlower1, kFlower2, kFlower3},
                   .family = "flower_hit",
                   .complete = "flowerhitsolved",
                   .last = 18,
                   .reward = kWood1,
                   .opened = "A plank!"},
                  {.symbol = "Feather_box",
                   .caption = "Feather box",
                   .wants = "Three places: put the three feathers in.",
                   .parts = {kFeather1, kFeather2, kFeather3},
                   .family = "feather_hit",
                   .complete = "featherhitsolved",
                   .last = 15,
                   .reward = kWood3,
                   .opened = "A plank!"},
              },
              'i', "ob");
  addStagedTargets(lib);
}

}  // namespace level25
