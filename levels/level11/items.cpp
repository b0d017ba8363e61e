// Level 11's items, its flag table and its item-use rules.
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using engine::AfterSet;
using engine::Data;
using engine::Effect;
using engine::family;
using engine::itemName;
using engine::itemNames;
using engine::stageRule;
using engine::UseRule;

namespace {
using P = platform::Picture;

// Name on hover, taken flag, close-up, colour and picture of the icon.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kWeight1, .name = "Weight", .flag = "weight_taken1", .colour = 0x6E6E6E, .picture = P::Weight},
    {.id = kWeight2, .name = "Weight", .flag = "weight_taken2", .colour = 0x8C7B5A, .picture = P::Weight},
    {.id = kSeed1, .name = "Seed", .flag = "seed_taken1", .colour = 0x8B5A2B, .picture = P::Seed},
    {.id = kDiamond1, .name = "Diamond", .flag = "diamond_taken1", .colour = 0x7FD4F0, .picture = P::Gem},
    {.id = kDiamond2, .name = "Diamond", .flag = "diamond_taken2", .colour = 0xE05A9C, .picture = P::Gem},
    {.id = kDiamond3, .name = "Diamond", .flag = "diamond_taken3", .colour = 0x6FD08C, .picture = P::Gem},
    {.id = kLiquidBowl,
     .name = "Liquid Bowl",
     .flag = "bowl_taken",
     .closeup = "iner1",
     .colour = 0xE9E4DA,
     .picture = P::Bowl},
    {.id = kSeed2, .name = "Seed", .flag = "seed_taken2", .colour = 0xA0703C, .picture = P::Seed},
    {.id = kSeed3, .name = "Seed", .flag = "seed_taken3", .colour = 0x6B4423, .picture = P::Seed},
    {.id = kCoin1, .name = "Coin", .flag = "coin_taken1", .colour = 0xE3B23C, .picture = P::Coin},
    {.id = kCoin2, .name = "Coin", .flag = "coin_taken2", .colour = 0xC0C0C0, .picture = P::Coin},
    {.id = kCoin3, .name = "Coin", .flag = "coin_taken3", .colour = 0xB87333, .picture = P::Coin},
    {.id = kCoin4, .name = "Coin", .flag = "coin_taken4", .colour = 0xD4C25A, .picture = P::Coin},
    {.id = kSeed4, .name = "Seed", .flag = "seed_taken4", .colour = 0xC08A4A, .picture = P::Seed},
    {.id = kChemical,
     .name = "Chemical",
     .flag = "conicalflask_taken",
     .colour = 0x4E9A6B,
     .picture = P::Bottle},
    {.id = kEgg1,
     .name = "Egg",
     .flag = "egg_taken1",
     .closeup = "iner2",
     .colour = 0xF6EBD6,
     .picture = P::Egg},
    {.id = kCluePaper, .name = "Clue Paper", .flag = "clue_taken1", .colour = 0xF1E4C6, .picture = P::Note},
    {.id = kEgg2,
     .name = "Egg",
     .flag = "egg_taken2",
     .closeup = "iner2",
     .colour = 0xF2D9B0,
     .picture = P::Egg},
    {.id = kEgg3,
     .name = "Egg",
     .flag = "egg_taken3",
     .closeup = "iner2",
     .colour = 0xE8E0F0,
     .picture = P::Egg},
    {.id = kEgg4,
     .name = "Egg",
     .flag = "egg_taken4",
     .closeup = "iner2",
     .colour = 0xD9EBD0,
     .picture = P::Egg},
    {.id = kScroll,
     .name = "Scroll",
     .flag = "scroll_taken",
     .closeup = "iner3",
     .colour = 0xEAD9AE,
     .picture = P::Scroll},
};

// A chain: the rows are tried in order, the first that matches fires.
void chain(std::vector<UseRule>& out, const std::vector<std::string>& items, const std::string& scene,
           const std::string& target, const std::string& hit, const std::string& flags, int count) {
  // With count 3 and the stem "diamond_hitted", this adds diamond_hitted1, then diamond_hitted2 on
  // label "a2" and diamond_hitted3 on "a3". The labels are those props.cpp gives to the resting
  // frames of the matching steps, so both sides must keep the same numbering. Every rule takes the
  // full item list, so the items may be dropped in any order.
  for (int k = 1; k <= count; ++k)
    out.push_back(stageRule(items, scene, target, hit, flags + std::to_string(k),
                            k == 1 ? "" : "a" + std::to_string(k)));
}

}  // namespace

// The rows stand in the order of ItemId, which counts from one: the first row is id 1, kWeight1,
// and the last is kScroll. A new item needs its enumerator and its row in the same position.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

// In the order Continue restores them.
std::vector<Data::Flag> flags() {
  // Order matters here, so new flags must be placed with care: the flags of solving and using come
  // first, and the taken flags close the list.
  std::vector<Data::Flag> all;
  // Appends a group behind those already there, which keeps the order of the calls below as the
  // order of the table.
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 8));
  add({{"clue_seen4"}, {"cluepaper_hitted"}});
  add(family("seed_hitted", 4));
  add({{"chemical_hitted"}});
  add(family("coin_hitted", 4));
  // A flag of its own beside the four numbered ones: it marks the full set and is what the chest
  // waits for.
  add({{"allcoin_hitted"}});
  add(family("weight_hitted", 2));
  add(family("diamond_hitted", 3));
  // The numbers are shared out over props.cpp: 1 and 2 are the small box and the cupboard, 3 to 6
  // the levers, 7 the paper holder's cover, 8 to 11 the switches and 12 the exits.
  add(family("open", 12));
  // From here on come the taken flags, one for each of the twenty-one rows of kItemRows.
  add(family("weight_taken", 2));
  add(family("seed_taken", 4));
  add({{"clue_taken1"}, {"scroll_taken"}, {"conicalflask_taken"}});
  add(family("coin_taken", 4));
  add(family("egg_taken", 4));
  add(family("diamond_taken", 3));
  add({{"bowl_taken"}});
  return all;
}

// Scene, target and hit names must match the placed props, and flag names must match the table
// above and the steps in props.cpp.
std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  chain(all, itemNames({kWeight1, kWeight2}), "zoom3", "wmc", "whit", "weight_hitted", 2);
  chain(all, itemNames({kDiamond1, kDiamond2, kDiamond3}), "iner1", "bowlMc", "dhit", "diamond_hitted", 3);
  chain(all, itemNames({kSeed1, kSeed2, kSeed3, kSeed4}), "zoom22", "potMc", "shit", "seed_hitted", 4);
  // "a5" is the pot's rest after the fourth seed, so the chemical works only once all four seeds
  // are in. It shares the pot with the seeds but has its own hit area.
  all.push_back(stageRule({itemName(kChemical)}, "zoom22", "potMc", "chit", "chemical_hitted", "a5"));
  // "a2" is where the holder rests once its cover has been tapped open, so the paper cannot go in
  // before that.
  all.push_back(stageRule({itemName(kCluePaper)}, "zoom25", "cmc", "chit", "cluepaper_hitted", "a2"));
  // The coins fill c1..c4 in turn, shown as they drop in; the chest opens 300 ms after the fourth.
  UseRule coins =
      engine::setRule(Effect::Counter, itemNames({kCoin1, kCoin2, kCoin3, kCoin4}), "zoom17", "chestMc",
                      "chit", {"c1", "c2", "c3", "c4"}, "coin_hitted", "allcoin_hitted", AfterSet::PlayFrom2);
  coins.showPart = true;
  all.push_back(coins);
  return all;
}

}  // namespace level11
