// Level 30's props: the pickups, the three mirrors, the one-stage targets,
// the bag cover, the cage and the closing animation of "zoom14".
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

using namespace engine;

namespace {

using P = platform::Picture;

void addHolders(platform::Library& lib) {
  const std::vector<ToldHolder> rows = {
      {.symbol = "Screwdriver_holder", .item = kScrewDriver, .caption = "A tool rack", .picture = P::Toolbox},
      {.symbol = "Bag_holder", .item = kBag, .caption = "On the chair", .picture = P::Chair},
      {.symbol = "Sword_holder", .item = kSword, .caption = "A weapon rack", .picture = P::Rack},
      {.symbol = "Wood1_holder", .item = kWoodenPiece1, .caption = "A pale plank", .picture = P::Crate},
      {.symbol = "Wood2_holder", .item = kWoodenPiece2, .caption = "A dark plank", .picture = P::Crate},
      {.symbol = "Rope_holder", .item = kRope, .caption = "On the barrel", .picture = P::Barrel},
      {.symbol = "Woods_holder",
       .item = kWoodenPieces,
       .caption = "A bundle of wood",
       .picture = P::Basket,
       .child = "ob1"},
      {.symbol = "Caste_holder", .item = kEmptyCaste, .caption = "A shelf", .picture = P::Shelf},
  };
  addPickupHolders(lib, tables().items, rows);
  // What the rooms show of three pickups, until they are taken: the picture
  // is the child `ob`. Without a stop they loop and decide again on every pass.
  const std::pair<const char*, int> mirrors[] = {
      {"Sword_mirror", kSword}, {"Bag_mirror", kBag}, {"Caste_mirror", kEmptyCaste}};
  // A mirror stands in the room while the holder itself is in a zoom view: the sword shows in
  // "main2" but is taken in "zoom8".
  for (auto& [symbol, n] : mirrors) {
    PropArt art;
    art.look = itemPicture(itemOf(tables().items, n), 56);
    // The flag comes from the same item row as the picture, so a renamed taken flag in items.cpp
    // carries over to the mirror by itself.
    addMirror(lib, symbol,
              {.flag = itemOf(tables().items, n).takenFlag,
               .whileUnset = true,
               .stops = false,
               .frames = 12,
               .child = "ob"},
              art);
  }
}

// Each flag here must equal the `used` flag of the matching row in rules.cpp, which reaches the
// target through its child "f". The targets form a chain: the furnace turns the Empty Caste into
// the Caste, the Caste on its stand sets "i12_hit", and the Key's rule needs that flag.
void addTargets(platform::Library& lib) {
  // A reward of 0 means no item, since ItemId starts at 1. Only the furnace gives something back.
  const std::vector<ToldTarget> rows = {
      {.symbol = "Sword_target",
       .caption = "Knight",
       .picture = P::Statue,
       .flag = "i4_hit",
       .release = 64,
       .reward = 0,
       .before = "A knight with empty hands. Give him a SWORD.",
       .during = "The knight raises the sword...",
       .after = "The knight stands guard."},
      {.symbol = "Furnace_target",
       .caption = "Furnace",
       .picture = P::Fireplace,
       .flag = "i9_hit",
       .release = 91,
       .reward = kCaste,
       .before = "A hot furnace. Fill an EMPTY CASTE here.",
       .during = "Pouring...",
       .after = "A golden caste."},
      {.symbol = "Caste_target",
       .caption = "Empty stand",
       .picture = P::Altar,
       .flag = "i12_hit",
       .release = 41,
       .reward = 0,
       .before = "A stand with a round hollow: a CASTE fits.",
       .during = "Placing the caste...",
       .after = "The caste sits on its stand. Something clicked in the cage."},
  };
  addToldTargets(lib, tables().items, rows, "", "ob", "f");
  // The ladder against the high wall leads up to "zoom11".
  PropArt ladder = withHit(told(lib, "Ladder_target", "High wall", P::Hatch, 15,
                                {{1, 1, "A hatch high up the wall, out of reach. A LADDER would do."},
                                 {2, 14, "Setting up the ladder..."},
                                 {15, 15, "The ladder stands: climb up."}}),
                           "f");
  ladder.way = P::LadderTop;
  // Frames 2 to 14 are the animation and 15 is the rest, matching the caption ranges above. The
  // scene button is the way into "zoom11", whose view has no spot in a room, and that scene's back
  // arrow returns to "zoom10".
  addTarget(lib, "Ladder_target", {.flag = "i13_hit", .release = 14, .rest = 15, .sceneButton = "zoom11"},
            ladder);
  // Up the ladder: a box screwed shut. The Screw Driver's second target.
  addTarget(lib, "Box_target",
            {.flag = "i1_hit2",
             .release = 81,
             .rest = 82,
             .item = kKey,
             .itemFlag = itemOf(tables().items, kKey).takenFlag,
             .rewardChild = "ob",
             .giveBackFrame = 73,
             .keepSlot = screwDriver()},
            withHit(told(lib, "Box_target", "Box with screws", P::Box, 82,
                         {{1, 1, "A box held shut by four screws. A SCREW DRIVER opens it."},
                          {2, 81, "Unscrewing..."},
                          {82, 82, "The box is open: a key."}}),
                    "f"));
}

// Taking the Cutter sets "bag_taken2". The closeRemovals row in root.cpp names that flag literally
// and uses up the Bag when the close-up shuts, so the two must change together.
void addBagCover(platform::Library& lib) {
  addOpenable(lib, "Bag_cover",
              {.flag = "open1",
               .rest = 2,
               .item = kCutter,
               .itemFlag = itemOf(tables().items, kCutter).takenFlag,
               .rewardChild = "ob",
               .silent = true},
              told(lib, "Bag_cover", "Bag", P::Bag, 2,
                   {{1, 1, "The bag is closed. Tap it to open it."}, {2, 2, "Open: a cutter inside."}}));
}

// The cage shuts once the Key turns; its last frame sends the game to
// "zoom14", the lock kept on, where the closing plays on to "zoom15".
void addEnding(platform::Library& lib) {
  // No condition on the stand appears in this row: the wait for "i12_hit" lives in the Key's rule
  // in rules.cpp.
  addTarget(
      lib, "Cage_target", {.flag = "i10_hit", .rest = 51, .sceneAtRest = "zoom14"},
      withHit(told(lib, "Cage_target", "Cage", P::Cage, 51,
                   {{1, 1, "A locked cage. It opens only once the CASTE sits on its stand; then the KEY."},
                    {2, 51, "The key turns..."}}),
              "f"));
  // From frame 70 the path goes on by scene label: "zoom15" makes GameMc::sceneScript keep the
  // lock and end the level on "cong" 500 ms later. Renaming that label means changing game.cpp
  // too.
  addOneShot(lib, "Closing", {.rest = 70, .sceneAtRest = "zoom15"},
             told(lib, "Closing", "The cage", P::Cage, 70, {{1, 70, "The cage swings shut behind you..."}}));
}

}  // namespace

// Both the screw panel and the box take this same list, so either may be done first. With the
// panel first, only "i1_hit" is set at its give-back frame 80 and the tool returns; at the box's
// frame 73 both flags are set and it leaves the slot.
engine::KeepSlotUse screwDriver() { return {.item = kScrewDriver, .uses = {"i1_hit", "i1_hit2"}}; }

// The adders read tables().items, so they must not be called from the lambda that builds the
// tables: entering that static's initialisation again is undefined behaviour.
void addProps(platform::Library& lib) {
  addHolders(lib);
  addTargets(lib);
  addBagCover(lib);
  addEnding(lib);
}

}  // namespace level30
