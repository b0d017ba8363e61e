// Level 27's props: the pickups, the targets that give a reward, the three
// staged targets (the instrument, the hook, the snake), the symbol and ball
// boxes, the three openings, the door of "zoom24" and the exit of "main1".
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

using namespace engine;

namespace {

using P = platform::Picture;

// Ten of the level's items lie in the open here. The others are rewards: of the targets, staged
// targets, sets and ball opening below, and of the two wheel locks in locks.cpp, which give kSteel
// and kFlower.
void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Symbol_holder", .item = kSymbol1, .caption = "A stone shelf", .picture = P::Shelf},
      {.symbol = "Axe_holder", .item = kAxe, .caption = "A chopping block", .picture = P::Bench},
      {.symbol = "Stick_holder", .item = kStick, .caption = "A tool rack", .picture = P::Rack},
      {.symbol = "Coconut_holder", .item = kMagudiPart1, .caption = "Under the palm", .picture = P::Tree},
      {.symbol = "Pipe_holder", .item = kMagudiPart2, .caption = "A reed basket", .picture = P::Basket},
      {.symbol = "Wood_holder", .item = kWood1, .caption = "A wood pile", .picture = P::Crate},
      {.symbol = "Ball1_holder", .item = kBall1, .caption = "A clay jar", .picture = P::Pot},
      {.symbol = "Ball2_holder", .item = kBall2, .caption = "A clay pot", .picture = P::Vase},
      {.symbol = "Rope_holder", .item = kRope, .caption = "A tent pole", .picture = P::Pillar},
      {.symbol = "Knife_holder", .item = kKnife, .caption = "A camp table", .picture = P::Table},
  };
  addPickupHolders(lib, tables().items, rows);
}

// Handles the targets that take a single item, then the two doors that the key opens. Rewards feed
// other props: the empty cage from the parrot's home takes the snake in House_target, and the
// filled cage it gives is what scares the birds.
void addTargets(platform::Library& lib) {
  // The flag names don't always follow the item names: hammer_hit1 goes with the axe, player_hit1
  // with the Tool, house_hit1 with the cage that holds the snake. They are declared in flags.cpp
  // under the same spelling, so rename them there too.
  const std::vector<ToldTarget> rows = {
      {.symbol = "Tree_target",
       .caption = "Old tree",
       .picture = P::Tree,
       .flag = "hammer_hit1",
       .release = 43,
       .reward = kSymbol2,
       .before = "A hollow in the trunk is grown shut. Chop it.",
       .during = "Chopping...",
       .after = "A second Symbol was in the trunk."},
      {.symbol = "Parrot_home",
       .caption = "Parrot's home",
       .picture = P::House,
       .flag = "knife_hit1",
       .release = 35,
       .reward = kCage1,
       .before = "A parrot's home tied shut with vines. Cut them.",
       .during = "Cutting...",
       .after = "An empty cage was inside."},
      {.symbol = "Birds_target",
       .caption = "Bird nest",
       .picture = P::Bird,
       .flag = "house_hit1",
       .release = 35,
       .reward = kEgg,
       .before = "Birds guard their nest. Scare them with a snake in a cage.",
       .during = "The birds fly off...",
       .after = "They left an Egg."},
      {.symbol = "Flower_box",
       .caption = "Flower box",
       .picture = P::Chest,
       .flag = "flower_hit1",
       .release = 31,
       .reward = kKey,
       .before = "A box with a flower-shaped hole.",
       .during = "The box opens...",
       .after = "A key!"},
      {.symbol = "Body_target",
       .caption = "Stick",
       .picture = P::Stick,
       .flag = "player_hit1",
       .release = 53,
       .reward = kWood2,
       .before = "A thick stick. Carve it with the TOOL.",
       .during = "Carving...",
       .after = "A hollow wood: the body of a wind instrument."},
      {.symbol = "House_target",
       .caption = "Cage",
       .picture = P::Cage,
       .flag = "snake_hit1",
       .release = 29,
       .reward = kCage2,
       .before = "An empty cage. Put the SNAKE in.",
       .during = "The snake goes in...",
       .after = "A cage with a snake."},
  };
  // "ob" names the child that shows the reward, the same name the staged targets, the sets and the
  // locks use.
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The door of "zoom24": its last frame takes the game clip to "main1" with
  // the lock kept on, and shown with the key in it, it opens again.
  addTarget(lib, "Door_target",
            {.flag = "key_hit1", .release = 0, .rest = 20, .sceneAtRest = "main1", .replays = true},
            told(lib, "Door_target", "Locked door", P::Hatch, 20,
                 {{1, 1, "A locked door. It needs a key."}, {2, 20, "The door opens..."}}));
  // The trigger is the flag of Door_target, so one use of the key serves both doors: the locked
  // door returns the player to "main1", and there this one plays through to frame 50 and leads to
  // "cong". Unlike the passages of level 26 it names no `played` flag.
  addOneShot(
      lib, "Exit_door", {.trigger = "key_hit1", .rest = 50, .exit = true, .endScene = "cong"},
      told(lib, "Exit_door", "Way out", P::Door, 50,
           {{1, 1, "The way out. The locked door of this room opens it."}, {2, 50, "Out into the open..."}},
           70, 130));
}

// Adds the targets that take two items in a fixed order. Each step starts on the frame after the
// previous rest, and the last rest is the length of the art, so lengthening one step means moving
// the frames of the steps after it and the captions with them.
void addStagedTargets(platform::Library& lib) {
  // Frame 1 waits for the coconut, 2 to 9 fit it and 10 is the rest; the reed then runs 11 to 38
  // and ends on 39. The finished Magudi is what starts the snake pit below.
  addStaged(lib, "Magudi_target",
            {.steps =
                 {
                     {.flag = "coconut_hit1", .lockOn = 2, .lockOff = 9, .rest = 10},
                     {.flag = "magudipart_hit1", .lockOn = 11, .lockOff = 38, .rest = 39},
                 },
             .item = kMagudi,
             .itemFlag = itemOf(tables().items, kMagudi).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Magudi_target", "Wood", P::Horn, 39,
                 {{1, 1, "A hollow wood. Next: the brown COCONUT part."},
                  {2, 9, "Fitting..."},
                  {10, 10, "The coconut is on. Next: the golden REED part."},
                  {11, 38, "Fitting..."},
                  {39, 39, "A Magudi, a snake charmer's pipe."}}));
  // The hook flags run against the item numbers: hook_hit2 here is for the grey kHook1, while
  // hook_hit1 in the snake pit is for the red kHook2 that this target gives. Swapping them to
  // match the items would break both chains.
  addStaged(lib, "Hook_target",
            {.steps =
                 {
                     {.flag = "rope_hit1", .lockOn = 2, .lockOff = 11, .rest = 12},
                     {.flag = "hook_hit2", .lockOn = 13, .lockOff = 23, .rest = 24},
                 },
             .item = kHook2,
             .itemFlag = itemOf(tables().items, kHook2).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Hook_target", "Steel", P::Stick, 24,
                 {{1, 1, "A steel bar. Next: tie the ROPE to it."},
                  {2, 11, "Tying..."},
                  {12, 12, "The rope is tied. Next: the grey HOOK."},
                  {13, 23, "Fixing..."},
                  {24, 24, "A hook on a rope."}}));
  // The snake: its reward has a second picture `ob1` that goes with it.
  PropArt snake = told(lib, "Snake_target", "Snake pit", P::Snake, 89,
                       {{1, 1, "A snake sleeps in the pit. Play it a tune."},
                        {2, 46, "The snake rises and sways..."},
                        {47, 47, "The snake sways up high. Next: the red HOOK on its rope."},
                        {48, 88, "Catching..."},
                        {89, 89, "The snake is caught."}},
                       360, 220);
  // The library entry has to bear the name that the placement below refers to.
  lib.add("Snake_target.ob1", stillShape(itemPicture(itemOf(tables().items, kSnake), 90)));
  // The picture exists on frame 89 alone, the rest of the last step, so it isn't seen during the
  // catch. Its instance name "ob1" is the one listed in `companions`.
  snake.extra.push_back(platform::place("Snake_target.ob1", "ob1", 90, -20, 89, 89));
  // The tune holds the pit on frame 47 until the red hook is used; only frame 89 brings the
  // reward. The snake then goes into the cage of House_target, so the instrument and the hook on
  // its rope must both be finished before the Egg can be reached.
  addStaged(lib, "Snake_target",
            {.steps =
                 {
                     {.flag = "magudi_hit1", .lockOn = 2, .lockOff = 46, .rest = 47},
                     {.flag = "hook_hit1", .lockOn = 48, .lockOff = 88, .rest = 89},
                 },
             .item = kSnake,
             .itemFlag = itemOf(tables().items, kSnake).takenFlag,
             .rewardChild = "ob",
             .sLabels = true,
             .companions = {"ob1"}},
            snake);
}

// Adds the props that open on a tap and need no item, each with its own flag from open1 to open3.
// The ball that comes out of the first is the third part of the ball box, which can't be filled
// without it.
void addOpenings(platform::Library& lib) {
  // The ball opening of the Wood's close-up.
  addOpenable(lib, "Ball_opening",
              {.flag = "open1",
               .release = 27,
               .rest = 28,
               .item = kBall3,
               .itemFlag = itemOf(tables().items, kBall3).takenFlag,
               .rewardChild = "ob",
               .quietTap = true},
              told(lib, "Ball_opening", "Wood", P::Plank, 28,
                   {{1, 1, "A knot in the wood. Tap it."},
                    {2, 27, "The knot pops out..."},
                    {28, 28, "A Ball was inside."}}));
  // The small boxes, one wheel of the two-wheel lock in each.
  struct Clue {
    const char* symbol;
    const char* flag;
    // Set by the box and listed among the gates of Lock_two, which names the clues of both boxes.
    const char* clue;
    // Goes into the card's title as it stands, giving "Two-wheel lock: the FIRST wheel".
    const char* wheel;
    int code;
  };
  // Word and index must stay paired: FIRST takes kTwoCode[0], which is 3, and SECOND takes
  // kTwoCode[1], which is 4. Reading the numbers from the lock's own code keeps the clues right
  // when it changes.
  const Clue clues[] = {{.symbol = "Clue_opening1",
                         .flag = "open2",
                         .clue = "Clue5_Saw",
                         .wheel = "FIRST",
                         .code = kTwoCode[0]},
                        {.symbol = "Clue_opening2",
                         .flag = "open3",
                         .clue = "Clue6_Saw",
                         .wheel = "SECOND",
                         .code = kTwoCode[1]}};
  for (auto& c : clues) {
    // The span 2 to 18 ends on the release frame given to addOpenable, and 19 is the rest frame on
    // which the card appears.
    PropArt art = told(lib, c.symbol, "Small box", P::Chest, 19,
                       {{1, 1, "A small box. Tap it open."}, {2, 18, "Opening..."}, {19, 19, ""}}, 220, 160);
    // The symbol name is put in front of ".code" so that the two boxes register separate cards in
    // the library.
    art.extra.push_back(codeCard(lib, std::string(c.symbol) + ".code",
                                 std::string("Two-wheel lock: the ") + c.wheel + " wheel",
                                 {std::to_string(c.code)}, 19, 19, {0, 0}));
    addOpenable(lib, c.symbol, {.flag = c.flag, .release = 18, .rest = 19, .quietTap = true, .clue = c.clue},
                art);
  }
}

}  // namespace

// Registers the level's props by name, apart from the locks, which addLocks adds. Some calls take
// what others give only in play, through flags and items, as when the third ball of the ball box
// comes from addOpenings.
void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  // The number of parts sets the number of places: two for the Symbols, three for the balls. Both
  // boxes stand in the middle of a chain: the second Symbol comes from Tree_target and the Tool
  // carves the stick in Body_target, while the ball box gives the grey hook that finishes
  // Hook_target.
  addToldSets(lib, tables().items,
              {
                  {.symbol = "Symbol_box",
                   .caption = "Symbol box",
                   .wants = "Two places: put the two Symbols in.",
                   .parts = {kSymbol1, kSymbol2},
                   .family = "symbol_hit",
                   .complete = "symbolhitsolved",
                   .last = 17,
                   .reward = kTool,
                   .opened = "The Tool!"},
                  {.symbol = "Ball_box",
                   .caption = "Ball box",
                   .wants = "Three places: the red ball, the blue ball and the gold Ball.",
                   .parts = {kBall1, kBall2, kBall3},
                   .family = "ball_hit",
                   .complete = "ballhitsolved",
                   .last = 16,
                   .reward = kHook1,
                   .opened = "A Hook!"},
              },
              'c', "ob");
  addOpenings(lib);
}

}  // namespace level27
