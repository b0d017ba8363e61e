// Level 27's props: the pickups, the targets that give a reward, the three
// staged targets (the instrument, the hook, the snake), the symbol and ball
// boxes, the three openings, the door of "zoom24" and the exit of "main1".
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

using namespace engine;

namespace {

using P = platform::Picture;

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {"Symbol_holder", 1, "A stone shelf", P::Shelf}, {"Axe_holder", 2, "A chopping block", P::Bench},
      {"Stick_holder", 5, "A tool rack", P::Rack},     {"Coconut_holder", 6, "Under the palm", P::Tree},
      {"Pipe_holder", 7, "A reed basket", P::Basket},  {"Wood_holder", 9, "A wood pile", P::Crate},
      {"Ball1_holder", 10, "A clay jar", P::Pot},      {"Ball2_holder", 11, "A clay pot", P::Vase},
      {"Rope_holder", 13, "A tent pole", P::Pillar},   {"Knife_holder", 14, "A camp table", P::Table},
  };
  addToldHolders(lib, tables().items, rows, {"", P::Shelf, 1, {}, 200, 150, {0, 10}}, "ob");
}

void addTargets(platform::Library& lib) {
  const std::vector<ToldTarget> rows = {
      {"Tree_target", "Old tree", P::Tree, "hammer_hit1", 43, 3,
       "A hollow in the trunk is grown shut. Chop it.", "Chopping...", "A second Symbol was in the trunk."},
      {"Parrot_home", "Parrot's home", P::House, "knife_hit1", 35, 15,
       "A parrot's home tied shut with vines. Cut them.", "Cutting...", "An empty cage was inside."},
      {"Birds_target", "Bird nest", P::Bird, "house_hit1", 35, 17,
       "Birds guard their nest. Scare them with a snake in a cage.", "The birds fly off...",
       "They left an Egg."},
      {"Flower_box", "Flower box", P::Chest, "flower_hit1", 31, 19, "A box with a flower-shaped hole.",
       "The box opens...", "A key!"},
      {"Body_target", "Stick", P::Stick, "player_hit1", 53, 20, "A thick stick. Carve it with the TOOL.",
       "Carving...", "A hollow wood: the body of a wind instrument."},
      {"House_target", "Cage", P::Cage, "snake_hit1", 29, 24, "An empty cage. Put the SNAKE in.",
       "The snake goes in...", "A cage with a snake."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob");
  // The door of "zoom24": its last frame takes the game clip to "main1" with
  // the lock kept on, and shown with the key in it, it opens again.
  addTarget(lib, "Door_target",
            {.flag = "key_hit1", .release = 0, .rest = 20, .sceneAtRest = "main1", .replays = true},
            told(lib, "Door_target", "Locked door", P::Hatch, 20,
                 {{1, 1, "A locked door. It needs a key."}, {2, 20, "The door opens..."}}));
  addOneShot(
      lib, "Exit_door", {.trigger = "key_hit1", .rest = 50, .exit = true, .endScene = "cong"},
      told(lib, "Exit_door", "Way out", P::Door, 50,
           {{1, 1, "The way out. The locked door of this room opens it."}, {2, 50, "Out into the open..."}},
           70, 130));
}

void addStagedTargets(platform::Library& lib) {
  addStaged(lib, "Magudi_target",
            {.steps = {{"coconut_hit1", 2, 9, 10}, {"magudipart_hit1", 11, 38, 39}},
             .item = 21,
             .itemFlag = item(21).takenFlag,
             .rewardChild = "ob",
             .sLabels = true},
            told(lib, "Magudi_target", "Wood", P::Horn, 39,
                 {{1, 1, "A hollow wood. Next: the brown COCONUT part."},
                  {2, 9, "Fitting..."},
                  {10, 10, "The coconut is on. Next: the golden REED part."},
                  {11, 38, "Fitting..."},
                  {39, 39, "A Magudi, a snake charmer's pipe."}}));
  addStaged(lib, "Hook_target",
            {.steps = {{"rope_hit1", 2, 11, 12}, {"hook_hit2", 13, 23, 24}},
             .item = 23,
             .itemFlag = item(23).takenFlag,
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
  lib.add("Snake_target.ob1", stillShape(itemPicture(item(16), 90)));
  snake.extra.push_back(platform::place("Snake_target.ob1", "ob1", 90, -20, 89, 89));
  addStaged(lib, "Snake_target",
            {.steps = {{"magudi_hit1", 2, 46, 47}, {"hook_hit1", 48, 88, 89}},
             .item = 16,
             .itemFlag = item(16).takenFlag,
             .rewardChild = "ob",
             .sLabels = true,
             .companions = {"ob1"}},
            snake);
}

void addOpenings(platform::Library& lib) {
  // The ball opening of the Wood's close-up.
  addOpenable(lib, "Ball_opening",
              {.flag = "open1",
               .release = 27,
               .rest = 28,
               .item = 22,
               .itemFlag = item(22).takenFlag,
               .rewardChild = "ob",
               .quietTap = true},
              told(lib, "Ball_opening", "Wood", P::Plank, 28,
                   {{1, 1, "A knot in the wood. Tap it."},
                    {2, 27, "The knot pops out..."},
                    {28, 28, "A Ball was inside."}}));
  struct Clue {
    const char* symbol;
    const char* flag;
    const char* clue;
    const char* wheel;
    const char* code;
  };
  const Clue clues[] = {{"Clue_opening1", "open2", "Clue5_Saw", "FIRST", "3"},
                        {"Clue_opening2", "open3", "Clue6_Saw", "SECOND", "4"}};
  for (auto& c : clues) {
    PropArt art = told(lib, c.symbol, "Small box", P::Chest, 19,
                       {{1, 1, "A small box. Tap it open."}, {2, 18, "Opening..."}, {19, 19, ""}}, 220, 160);
    art.extra.push_back(codeCard(lib, std::string(c.symbol) + ".code",
                                 std::string("Two-wheel lock: the ") + c.wheel + " wheel", {c.code}, 19, 19,
                                 {0, 0}));
    addOpenable(lib, c.symbol, {.flag = c.flag, .release = 18, .rest = 19, .quietTap = true, .clue = c.clue},
                art);
  }
}

}  // namespace

void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addStagedTargets(lib);
  addToldSets(lib, tables().items,
              {{"Symbol_box",
                "Symbol box",
                "Two places: put the two Symbols in.",
                {1, 3},
                "symbol_hit",
                "symbolhitsolved",
                17,
                4,
                "The Tool!"},
               {"Ball_box",
                "Ball box",
                "Three places: the red ball, the blue ball and the gold Ball.",
                {10, 11, 22},
                "ball_hit",
                "ballhitsolved",
                16,
                12,
                "A Hook!"}},
              'c', "ob");
  addOpenings(lib);
}

}  // namespace level27
