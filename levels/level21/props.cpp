// Level 21's props: the six targets, the hacksaw on its rack, the five
// openables, the cabinet, the plant and the gun (staged), the three item sets
// with their parts, the two object places of the shark pool and the final
// animation.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using namespace engine;

namespace {

using P = platform::Picture;

// A prop that plays once its item is used: waiting, working, done.
PropArt story(platform::Library& lib, const char* symbol, const char* caption, P picture, int release,
              const char* waiting, const char* working, const char* done, const char* hit) {
  // The captions split the timeline in three: frame 1 waits, 2 to release works, and the frame
  // after release is the resting one. For the door, release 29 gives working frames 2 to 29 and
  // rest 30.
  int rest = release + 1;
  return withHit(
      told(lib, symbol, caption, picture, rest, {{1, 1, waiting}, {2, release, working}, {rest, rest, done}}),
      hit);
}

// The targets that an item's rule plays once and that then offer the next
// item, by their drop area; the door leads into room 2 once open.
void addTargets(platform::Library& lib) {
  // Needs a finished item table. tables() builds it on first call, so nothing that runs while
  // tables() is being built may call this function, or the static would be entered again during
  // its own initialisation.
  const std::vector<Item>& items = tables().items;
  // The last argument is the drop area shared by every row of a call, so targets are grouped by
  // the area their rule names: the Digger's rule drops on "thit".
  addToldTargets(lib, items,
                 {{.symbol = "mudMc",
                   .caption = "Mud patch",
                   .picture = P::Mud,
                   .flag = "tool_hitted",
                   .release = 22,
                   .reward = kPaddle,
                   .before = "Something is buried in the mud.",
                   .during = "Digging...",
                   .after = "A paddle was buried here."}},
                 "", "", "thit");
  // The Empty Can and the Worm have separate rules and scenes, but both rules name "whit", so the
  // two targets can share one call.
  addToldTargets(lib, items,
                 {{.symbol = "waterMc",
                   .caption = "Well",
                   .picture = P::Well,
                   .flag = "watertin_hitted",
                   .release = 43,
                   .reward = kWaterFilledCan,
                   .before = "Clear water, out of reach of hands.",
                   .during = "Filling the can...",
                   .after = "The can is full."},
                  {.symbol = "chestMc",
                   .caption = "Chest",
                   .picture = P::Chest,
                   .flag = "worm_hitted",
                   .release = 18,
                   .reward = kEgg4,
                   .before = "A bird sits on the chest and will not move.",
                   .during = "The bird takes the worm...",
                   .after = "It left an egg."}},
                 "", "", "whit");
  // The Hacksaw's rule drops on "hhit", which no other target uses, so the tree has a call of its
  // own.
  addToldTargets(lib, items,
                 {{.symbol = "treeMc",
                   .caption = "Old tree",
                   .picture = P::Tree,
                   .flag = "hacksaw_hitted",
                   .release = 60,
                   .reward = kBug2,
                   .before = "A dead branch hangs low.",
                   .during = "Sawing...",
                   .after = "A bug crawls out of the branch."}},
                 "", "", "hhit");
  // The door gives no item; it carries a scene button to main2 instead. Its release frame is
  // written twice, for the target and for story(), and the two must agree: 29 in both, with rest
  // 30 being the release plus one that story() works out.
  addTarget(lib, "doorMc", {.flag = "key_hitted1", .release = 29, .rest = 30, .sceneButton = "main2"},
            story(lib, "doorMc", "Door", P::Door, 29, "Locked. It wants a gold key.", "Opening...",
                  "Open: go through.", "khit"));
  // The Axe digs here and is handed back as the digging ends.
  addTarget(lib, "holeMc",
            {.flag = "axe_hitted",
             .release = 51,
             .rest = 52,
             .item = kWorm,
             .itemFlag = "worm_taken",
             .giveBackFrame = 51,
             .giveBackItem = kAxe},
            story(lib, "holeMc", "Soft ground", P::Soil, 51, "The ground is soft here.",
                  "Digging with the axe...", "A worm! The axe is back in your bag.", "ahit"));
  // No rule or puzzle stands before the Hacksaw: the rack is given just the item and its taken
  // flag.
  addItemHolder(lib, "holder_hacksaw_taken", {kHacksaw, "hacksaw_taken"},
                {.look = panelPicture(300, 200, "Tool rack", P::Rack), .rewardAt = {0, 0}});
}

// Registers the props that open by a tap and need no item. In each row rest is release plus one,
// as in 11 and 12 for the sewing box.
void addOpenables(platform::Library& lib) {
  // The lid has item 0, which is no item's id since ItemId starts at 1. Opening it matters through
  // open2, the gate of the order puzzle in locks.cpp.
  addToldOpenables(lib, {
                            {.symbol = "openable_open1",
                             .flag = "open1",
                             .release = 11,
                             .rest = 12,
                             .item = kScissor,
                             .itemFlag = "scissor_taken",
                             .caption = "Sewing box",
                             .picture = P::Box},
                            {.symbol = "openable_open2",
                             .flag = "open2",
                             .release = 15,
                             .rest = 16,
                             .item = 0,
                             .itemFlag = "",
                             .caption = "Lid over a scroll rest",
                             .picture = P::Box,
                             .open = "Open. Now unroll the cream Scroll."},
                            {.symbol = "openable_open8",
                             .flag = "open8",
                             .release = 37,
                             .rest = 38,
                             .item = kKey2,
                             .itemFlag = "key_taken2",
                             .caption = "Pot",
                             .picture = P::Pot},
                        });
  // The lever box: pulled, it shows the code of the Scroll's lock.
  PropArt lever = told(lib, "openable_open3", "Lever box", P::Cabinet, 15,
                       {{1, 1, "A lever. Tap to pull it."}, {2, 14, "Pulling..."}, {15, 15, "Pulled."}});
  // The card is limited to frame 15, the resting frame, so the code stays hidden until the lever
  // has been pulled. Its text comes from kLeverCode, the same vector the lock checks, so clue and
  // lock change together.
  lever.extra.push_back(
      codeCard(lib, "openable_open3.code", "Green Scroll's lock", {codeText(kLeverCode)}, 15, 15, {0, 0}));
  // open3 is also the gate of the green Scroll's lock, so renaming the flag here alone would leave
  // that lock waiting for a flag that is never set.
  addOpenable(lib, "openable_open3", {.flag = "open3", .release = 14, .rest = 15}, lever);
  // The trapdoor gives way only once the shark attempt has failed; its mark says so.
  PropArt hatch = told(
      lib, "openable_open5", "Trapdoor", P::Hatch, 14,
      {{1, 1, "A trapdoor in the floor, latched from below."}, {2, 13, "Opening..."}, {14, 14, "Open."}});
  // The notice is a symbol of its own, registered under the name that the placement below refers
  // to.
  lib.add("openable_open5.tmc",
          stillShape(platform::label(260, 40, "The latch has sprung loose: tap to open.", 16)));
  // The instance name "tmc" ties this notice to the .mark of the row below; the two strings must
  // stay the same.
  hatch.extra.push_back(platform::place("openable_open5.tmc", "tmc", 0, -122, 1, 1, 4));
  addOpenable(lib, "openable_open5",
              {.flag = "open5",
               .release = 13,
               .rest = 14,
               .item = kBomb,
               .itemFlag = "bomb_taken",
               .liveWhile = "failure",
               .mark = "tmc"},
              hatch);
}

// Registers the props that go through several steps. Within a prop the frames run on without gaps:
// a step locks from the frame after the previous rest, and rests one frame after its lock ends.
// The label on a step is what the stage rules in rules.cpp ask for, so an item is accepted only at
// its own stage.
void addStagedProps(platform::Library& lib) {
  // The tap plays 2 to 8 and rests at 9 under label "a2", the stage the silver Key's rule asks
  // for. The Key then plays 10 to 37 and rests at 38, the total given to told(), where the Box is
  // offered.
  addStaged(lib, "fmc",
            {.steps = {{.flag = "open4", .lockOn = 2, .lockOff = 8, .rest = 9, .label = "a2", .tap = true},
                       {.flag = "key_hitted2", .lockOn = 10, .lockOff = 37, .rest = 38}},
             .item = kBox,
             .itemFlag = "box_taken"},
            withHit(told(lib, "fmc", "Cabinet", P::Cabinet, 38,
                         {{1, 1, "Closed. Tap to open it."},
                          {2, 8, "Opening..."},
                          {9, 9, "Inside, a small door with a silver keyhole."},
                          {10, 37, "Unlocking..."},
                          {38, 38, "Open."}}),
                    "khit"));
  // Two drop areas are needed because two rules work on the plant: the Water Filled Can drops on
  // "fhit" and the Scissor on "shit".
  PropArt plant = withHits(lib,
                           told(lib, "rmc", "Plant", P::Plant, 209,
                                {{1, 1, "A dry plant. It needs water."},
                                 {2, 132, "Growing..."},
                                 {133, 133, "Four flowers, too tough to pick by hand."},
                                 {134, 208, "Cutting..."},
                                 {209, 209, "Four flowers."}},
                                380, 220),
                           "rmc", {"fhit", "shit"});
  // Watering rests at 133 under "a2", which the Scissor's rule requires, so cutting cannot come
  // first. All four Flowers belong to the end of the second step, each with its own taken flag, so
  // they can be picked up separately.
  addStaged(
      lib, "rmc",
      {.steps = {{.flag = "readywater_hitted", .lockOn = 2, .lockOff = 132, .rest = 133, .label = "a2"},
                 {.flag = "scissor_hitted", .lockOn = 134, .lockOff = 208, .rest = 209}},
       .item = kFlower1,
       .itemFlag = "flower_taken1",
       .moreItems = {{kFlower2, "flower_taken2"}, {kFlower3, "flower_taken3"}, {kFlower4, "flower_taken4"}}},
      plant);
  // One drop area serves both loading stages, since both Bullet rules name "bhit" and are told
  // apart by their label.
  PropArt gun = withHit(told(lib, "gunMc", "Gun", P::Gun, 55,
                             {{1, 1, "Tap to open the gun."},
                              {2, 9, "Opening..."},
                              {10, 10, "Open, and empty: it takes two bullets."},
                              {11, 19, "Loading..."},
                              {20, 20, "One bullet in: one more."},
                              {21, 29, "Loading..."},
                              {30, 30, "Two bullets in. Tap to close it."},
                              {31, 54, "Closing..."},
                              {55, 55, "Loaded."}}),
                        "bhit");
  gun.rewardAt = {0, 0};
  // Taps and drops alternate: tap to open (rest 10, "a2"), first Bullet (rest 20, "a3"), second
  // Bullet (rest 30, "a4"), tap to close (rest 55). The rules for bullet_hitted1 and
  // bullet_hitted2 ask for "a2" and "a3", so changing a label here means changing its rule too.
  // The Loaded Gun is a new item; taking it sets the flag by which the empty Gun counts as used
  // up.
  addStaged(lib, "gunMc",
            {.steps = {{.flag = "open6", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2", .tap = true},
                       {.flag = "bullet_hitted1", .lockOn = 11, .lockOff = 19, .rest = 20, .label = "a3"},
                       {.flag = "bullet_hitted2", .lockOn = 21, .lockOff = 29, .rest = 30, .label = "a4"},
                       {.flag = "open7", .lockOn = 31, .lockOff = 54, .rest = 55, .tap = true}},
             .item = kLoadedGun,
             .itemFlag = "readygun_taken"},
            gun);
}

// The parts `letter`1.. of a set, each showing `items` (the last one for the rest) once filled.
std::vector<std::string> addParts(platform::Library& lib, const std::string& holder, char letter,
                                  const std::string& flags, const std::vector<int>& lasts,
                                  const std::vector<int>& shows) {
  // Returns the symbol names in part order, for the set that places them. The length of lasts
  // decides how many parts there are.
  std::vector<std::string> out;
  for (std::size_t k = 0; k < lasts.size(); ++k) {
    // Parts count from 1 while k counts from 0: the first flower place is "woodMc.f1" with flag
    // "flower_hitted1", in step with the part names and flags in the rules.
    std::string n = std::to_string(k + 1);
    std::string sym = holder + "." + letter + n;
    // Each entry of lasts is a part's resting frame and the frame before it its release, so 15
    // gives 14 and 15. The index into shows stops at its last entry: with the single kBug1, all
    // three bug places show that picture. shows must not be empty, as size() - 1 would then wrap
    // round and the index would run past the end.
    addSlot(lib, sym, flags + n, lasts[k] - 1, lasts[k],
            itemOf(tables().items, shows[std::min(k, shows.size() - 1)]));
    out.push_back(sym);
  }
  return out;
}

// Places n parts 80 apart from x = -120. Four land at -120, -40, 40 and 120, centred on the prop;
// three stop at 40, since the row starts at the same point whatever its length.
std::vector<platform::Point> rowOf(std::size_t n) {
  std::vector<platform::Point> out;
  for (std::size_t k = 0; k < n; ++k) out.push_back({-120.0 + 80 * static_cast<double>(k), 20});
  return out;
}

// Registers the flower bed, bug box and nest from one table, then the pool's two places. The
// letter, flag prefix and completion flag of a row must match its setRule in rules.cpp.
void addSets(platform::Library& lib) {
  struct Row {
    const char* symbol;
    char letter;
    const char* flags;
    const char* complete;
    std::vector<int> lasts, shows;
    int release;
    std::vector<Reward> rewards;
    const char* caption;
    P picture;
    const char* waiting;
  };
  // The Flowers list a picture for each place because their rule ties items to places; Bugs and
  // Eggs go in by a Counter rule, so one picture stands for them all.
  const Row rows[] = {
      {.symbol = "woodMc",
       .letter = 'f',
       .flags = "flower_hitted",
       .complete = "allflower_hitted",
       .lasts = {15, 12, 10, 12},
       .shows = {kFlower1, kFlower2, kFlower3, kFlower4},
       .release = 12,
       .rewards = {{kEgg1, "egg_taken1"}, {kBug3, "bug_taken3"}},
       .caption = "Flower bed",
       .picture = P::FlowerBed,
       .waiting = "Four places for four flowers: red, yellow, blue, white."},
      {.symbol = "bugMc",
       .letter = 'b',
       .flags = "bug_hitted",
       .complete = "allbug_hitted",
       .lasts = {10, 11, 11},
       .shows = {kBug1},
       .release = 13,
       .rewards = {},
       .caption = "Bug box",
       .picture = P::Box,
       .waiting = "Three places for three bugs."},
      {.symbol = "eggMc",
       .letter = 'e',
       .flags = "egg_hitted",
       .complete = "allegg_hitted",
       .lasts = {12, 12, 12, 12},
       .shows = {kEgg1},
       .release = 14,
       .rewards = {{kKey1, "key_taken1"}},
       .caption = "Nest",
       .picture = P::Nest,
       .waiting = "Four places for four eggs."},
  };

  for (auto& r : rows) {
    // The full set rests one frame after its release: 13 for the flower bed, 14 for the bug box,
    // 15 for the nest.
    int rest = r.release + 1;
    PropArt art =
        told(lib, r.symbol,
             {.caption = r.caption,
              .picture = r.picture,
              .total = rest,
              .parts = {{1, 1, r.waiting}, {2, r.release, "Something happens..."}, {rest, rest, "Full."}},
              .w = 400,
              .h = 240,
              .reward = {0, -60}});
    // addParts() registers the part symbols while this row is being filled in, and rowOf() takes
    // its count from the same lasts, so there is one position for each part.
    ItemSetRow set{.letter = r.letter,
                   .partSymbols = addParts(lib, r.symbol, r.letter, r.flags, r.lasts, r.shows),
                   .parts = rowOf(r.lasts.size()),
                   .partFlags = r.flags,
                   .partFull = kPartsGuardThemselves,
                   .complete = r.complete,
                   .release = r.release,
                   .rest = rest,
                   .hit = {-180, -40, 360, 120}};
    // The bug box has no rewards, and front() on an empty vector is undefined, so its item fields
    // keep their defaults.
    if (!r.rewards.empty()) {
      set.item = r.rewards.front().item;
      set.itemFlag = r.rewards.front().flag;
      // The first reward goes in item and the others here: the flower bed offers Egg 1 and then
      // Bug 3, while for the nest this list is empty.
      set.moreItems = {r.rewards.begin() + 1, r.rewards.end()};
    }
    // The letter picks out the bug box, whose reward is a clue rather than an item. The flag set
    // here is the gate of the Scroll safe's lock.
    if (r.letter == 'b') {
      // The full box shows the code of the Scroll safe, and says it was seen each time.
      set.sets = "clue_seen2";
      // Shown at the resting frame only, and made from the vector the safe checks, so the card
      // cannot disagree with the lock.
      art.extra.push_back(
          codeCard(lib, "bugMc.code", "Scroll safe (room 1)", {codeText(kBugBoxCode)}, rest, rest, {0, -60}));
    }
    // Comes last, once the rewards and the clue card have been added to set and art.
    addItemSet(lib, r.symbol, set, art);
  }
  // The pool's two object places and their drop area, on the game clip itself.
  addSlot(lib, "ObjectSlot1", "object_hitted1", 17, 18, itemOf(tables().items, kPaddle));
  // The order follows the pool rule, which lists the Paddle before the Axe: object_hitted1 belongs
  // to the Paddle and object_hitted2 to the Axe. Swapping them in one place only would show the
  // wrong object.
  addSlot(lib, "ObjectSlot2", "object_hitted2", 28, 29, itemOf(tables().items, kAxe));
  platform::Look rack = platform::pictured(platform::hotspot(200, 70, "Boat rack"), P::PlacePlate);
  rack.variant = 2;  // the paddle's place and the axe's
  lib.add("ObjectDrop", platform::shapeSymbol(rack));
}

// Registers the closing animation, triggered by the flag that the pool rule sets when both objects
// are in. That rule then moves to zoom31, and startgame() goes there as well, so a resumed game
// still reaches the ending. The 135 in the row must match the length given to told().
void addFinale(platform::Library& lib) {
  addOneShot(
      lib, "exit_allobject_hitted", {.trigger = "allobject_hitted", .rest = 135, .exit = true},
      told(lib, "exit_allobject_hitted", "Boat", P::Boat, 135,
           {{1, 1, "A boat with no paddle."}, {2, 135, "Paddling away across the pool..."}}, 420, 240));
}

}  // namespace

// Handed to tableLevelRoot() by makeRoot() along with the scenes, locks and shark. Symbol names
// are the link to the rules, which find a prop by names such as "mudMc".
void addProps(platform::Library& lib) {
  addTargets(lib);
  addOpenables(lib);
  addStagedProps(lib);
  addSets(lib);
  addFinale(lib);
}

}  // namespace level21
