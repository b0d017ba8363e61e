// Level 21's props: the six targets, the hacksaw on its rack, the five
// openables, the cabinet, the plant and the gun (staged), the three item sets
// with their parts, the two object places of the shark pool and the final
// animation.
#include "engine/props/kinds.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using namespace engine;

namespace {

using P = platform::Picture;

const Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

// A prop that plays once its item is used: waiting, working, done.
PropArt story(platform::Library& lib, const char* symbol, const char* caption, P picture, int release,
              const char* waiting, const char* working, const char* done, const char* hit) {
  int rest = release + 1;
  return withHit(
      told(lib, symbol, caption, picture, rest, {{1, 1, waiting}, {2, release, working}, {rest, rest, done}}),
      hit);
}

void addTargets(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    P picture;
    const char* flag;
    int release;
    Reward reward;
    const char* hit;
    const char* waiting;
    const char* working;
    const char* done;
  };
  const Row rows[] = {
      {"mudMc",
       "Mud patch",
       P::Mud,
       "tool_hitted",
       22,
       {2, "paddle_taken"},
       "thit",
       "Something is buried in the mud.",
       "Digging...",
       "A paddle was buried here."},
      {"waterMc",
       "Well",
       P::Well,
       "watertin_hitted",
       43,
       {8, "filledwater_taken"},
       "whit",
       "Clear water, out of reach of hands.",
       "Filling the can...",
       "The can is full."},
      {"chestMc",
       "Chest",
       P::Chest,
       "worm_hitted",
       18,
       {19, "egg_taken4"},
       "whit",
       "A bird sits on the chest and will not move.",
       "The bird takes the worm...",
       "It left an egg."},
      {"treeMc",
       "Old tree",
       P::Tree,
       "hacksaw_hitted",
       60,
       {5, "bug_taken2"},
       "hhit",
       "A dead branch hangs low.",
       "Sawing...",
       "A bug crawls out of the branch."},
      {"doorMc",
       "Door",
       P::Door,
       "key_hitted1",
       29,
       {},
       "khit",
       "Locked. It wants a gold key.",
       "Opening...",
       "Open: go through."},
  };
  for (auto& r : rows)
    addTarget(lib, r.symbol,
              {.flag = r.flag,
               .release = r.release,
               .rest = r.release + 1,
               .item = r.reward.item,
               .itemFlag = r.reward.flag,
               .sceneButton = r.reward.item ? "" : "main2"},
              story(lib, r.symbol, r.caption, r.picture, r.release, r.waiting, r.working, r.done, r.hit));
  // The Axe digs here and is handed back as the digging ends.
  addTarget(lib, "holeMc",
            {.flag = "axe_hitted",
             .release = 51,
             .rest = 52,
             .item = 18,
             .itemFlag = "worm_taken",
             .giveBackFrame = 51,
             .giveBackItem = 17},
            story(lib, "holeMc", "Soft ground", P::Soil, 51, "The ground is soft here.",
                  "Digging with the axe...", "A worm! The axe is back in your bag.", "ahit"));
  addItemHolder(lib, "holder_hacksaw_taken", {4, "hacksaw_taken"},
                {.look = panelPicture(300, 200, "Tool rack", P::Rack), .rewardAt = {0, 0}});
}

void addOpenables(platform::Library& lib) {
  addToldOpenables(lib, {
                            {"openable_open1", "open1", 11, 12, 6, "scissor_taken", "Sewing box", P::Box},
                            {"openable_open2", "open2", 15, 16, 0, "", "Lid over a scroll rest", P::Box,
                             "Open. Now unroll the cream Scroll."},
                            {"openable_open8", "open8", 37, 38, 27, "key_taken2", "Pot", P::Pot},
                        });
  // The lever box: pulled, it shows the code of the Scroll's lock.
  PropArt lever = told(lib, "openable_open3", "Lever box", P::Cabinet, 15,
                       {{1, 1, "A lever. Tap to pull it."}, {2, 14, "Pulling..."}, {15, 15, "Pulled."}});
  lever.extra.push_back(
      codeCard(lib, "openable_open3.code", "Green Scroll's lock", {"1 3 4 2"}, 15, 15, {0, 0}));
  addOpenable(lib, "openable_open3", {.flag = "open3", .release = 14, .rest = 15}, lever);
  // The trapdoor gives way only once the shark attempt has failed; its mark says so.
  PropArt hatch = told(
      lib, "openable_open5", "Trapdoor", P::Hatch, 14,
      {{1, 1, "A trapdoor in the floor, latched from below."}, {2, 13, "Opening..."}, {14, 14, "Open."}});
  lib.add("openable_open5.tmc",
          stillShape(platform::label(260, 40, "The latch has sprung loose: tap to open.", 16)));
  hatch.extra.push_back(platform::place("openable_open5.tmc", "tmc", 0, -122, 1, 1, 4));
  addOpenable(lib, "openable_open5",
              {.flag = "open5",
               .release = 13,
               .rest = 14,
               .item = 26,
               .itemFlag = "bomb_taken",
               .liveWhile = "failure",
               .mark = "tmc"},
              hatch);
}

void addStagedProps(platform::Library& lib) {
  addStaged(lib, "fmc",
            {.steps = {{.flag = "open4", .lockOn = 2, .lockOff = 8, .rest = 9, .label = "a2", .tap = true},
                       {"key_hitted2", 10, 37, 38}},
             .item = 25,
             .itemFlag = "box_taken"},
            withHit(told(lib, "fmc", "Cabinet", P::Cabinet, 38,
                         {{1, 1, "Closed. Tap to open it."},
                          {2, 8, "Opening..."},
                          {9, 9, "Inside, a small door with a silver keyhole."},
                          {10, 37, "Unlocking..."},
                          {38, 38, "Open."}}),
                    "khit"));
  PropArt plant = withHits(lib,
                           told(lib, "rmc", "Plant", P::Plant, 209,
                                {{1, 1, "A dry plant. It needs water."},
                                 {2, 132, "Growing..."},
                                 {133, 133, "Four flowers, too tough to pick by hand."},
                                 {134, 208, "Cutting..."},
                                 {209, 209, "Four flowers."}},
                                380, 220),
                           "rmc", {"fhit", "shit"});
  addStaged(lib, "rmc",
            {.steps = {{"readywater_hitted", 2, 132, 133, "a2"}, {"scissor_hitted", 134, 208, 209}},
             .item = 9,
             .itemFlag = "flower_taken1",
             .moreItems = {{10, "flower_taken2"}, {11, "flower_taken3"}, {12, "flower_taken4"}}},
            plant);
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
  addStaged(lib, "gunMc",
            {.steps = {{.flag = "open6", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2", .tap = true},
                       {"bullet_hitted1", 11, 19, 20, "a3"},
                       {"bullet_hitted2", 21, 29, 30, "a4"},
                       {.flag = "open7", .lockOn = 31, .lockOff = 54, .rest = 55, .tap = true}},
             .item = 30,
             .itemFlag = "readygun_taken"},
            gun);
}

// The parts `letter`1.. of a set, each showing `items` (the last one for the rest) once filled.
std::vector<std::string> addParts(platform::Library& lib, const std::string& holder, char letter,
                                  const std::string& flags, const std::vector<int>& lasts,
                                  const std::vector<int>& shows) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < lasts.size(); ++k) {
    std::string n = std::to_string(k + 1);
    std::string sym = holder + "." + letter + n;
    addSlot(lib, sym, flags + n, lasts[k] - 1, lasts[k], item(shows[std::min(k, shows.size() - 1)]));
    out.push_back(sym);
  }
  return out;
}

std::vector<platform::Point> rowOf(std::size_t n) {
  std::vector<platform::Point> out;
  for (std::size_t k = 0; k < n; ++k) out.push_back({-120.0 + 80 * static_cast<double>(k), 20});
  return out;
}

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
  const Row rows[] = {
      {"woodMc",
       'f',
       "flower_hitted",
       "allflower_hitted",
       {15, 12, 10, 12},
       {9, 10, 11, 12},
       12,
       {{13, "egg_taken1"}, {14, "bug_taken3"}},
       "Flower bed",
       P::FlowerBed,
       "Four places for four flowers: red, yellow, blue, white."},
      {"bugMc",
       'b',
       "bug_hitted",
       "allbug_hitted",
       {10, 11, 11},
       {3},
       13,
       {},
       "Bug box",
       P::Box,
       "Three places for three bugs."},
      {"eggMc",
       'e',
       "egg_hitted",
       "allegg_hitted",
       {12, 12, 12, 12},
       {13},
       14,
       {{20, "key_taken1"}},
       "Nest",
       P::Nest,
       "Four places for four eggs."},
  };
  for (auto& r : rows) {
    int rest = r.release + 1;
    PropArt art = told(lib, r.symbol,
                       {r.caption,
                        r.picture,
                        rest,
                        {{1, 1, r.waiting}, {2, r.release, "Something happens..."}, {rest, rest, "Full."}},
                        400,
                        240,
                        {0, -60}});
    ItemSetRow set{.letter = r.letter,
                   .partSymbols = addParts(lib, r.symbol, r.letter, r.flags, r.lasts, r.shows),
                   .parts = rowOf(r.lasts.size()),
                   .partFlags = r.flags,
                   .partFull = kPartsGuardThemselves,
                   .complete = r.complete,
                   .release = r.release,
                   .rest = rest,
                   .hit = {-180, -40, 360, 120}};
    if (!r.rewards.empty()) {
      set.item = r.rewards.front().item;
      set.itemFlag = r.rewards.front().flag;
      set.moreItems = {r.rewards.begin() + 1, r.rewards.end()};
    }
    if (r.letter == 'b') {
      // The full box shows the code of the Scroll safe, and says it was seen each time.
      set.sets = "clue_seen2";
      art.extra.push_back(
          codeCard(lib, "bugMc.code", "Scroll safe (room 1)", {"1 6 9 6"}, rest, rest, {0, -60}));
    }
    addItemSet(lib, r.symbol, set, art);
  }
  // The pool's two object places and their drop area, on the game clip itself.
  addSlot(lib, "ObjectSlot1", "object_hitted1", 17, 18, item(2));
  addSlot(lib, "ObjectSlot2", "object_hitted2", 28, 29, item(17));
  platform::Look rack = platform::pictured(platform::hotspot(200, 70, "Boat rack"), P::PlacePlate);
  rack.variant = 2;  // the paddle's place and the axe's
  lib.add("ObjectDrop", platform::shapeSymbol(rack));
}

void addFinale(platform::Library& lib) {
  addOneShot(
      lib, "exit_allobject_hitted", {.trigger = "allobject_hitted", .rest = 135, .exit = true},
      told(lib, "exit_allobject_hitted", "Boat", P::Boat, 135,
           {{1, 1, "A boat with no paddle."}, {2, 135, "Paddling away across the pool..."}}, 420, 240));
}

}  // namespace

void addProps(platform::Library& lib) {
  addTargets(lib);
  addOpenables(lib);
  addStagedProps(lib);
  addSets(lib);
  addFinale(lib);
}

}  // namespace level21
