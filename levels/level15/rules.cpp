// Level 15's item-use rules, in testing order. One drop fires one rule.
#include "levels/level15/level15.h"

namespace level15 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// Items `items` (one of them) dropped in `scene` on `target`.`hit`, resting
// on frame 1 (or, with `label`, on that stage label, playing on from there).
UseRule use(std::vector<int> items, const std::string& scene, const std::string& target,
            const std::string& hit, const std::string& flag, const std::string& label = "") {
  UseRule r = engine::useRule(items.front(), scene, target, hit, flag);
  for (std::size_t k = 1; k < items.size(); ++k) r.items.push_back("i" + std::to_string(items[k]));
  if (!label.empty()) {
    r.onFrame = 0;
    r.onLabel = label;
    r.playFrom = 0;
  }
  return r;
}

// The magnet hides while its target plays; the target decides what becomes of it.
UseRule magnet(const std::string& scene, const std::string& target, const std::string& flag) {
  UseRule r = use({1}, scene, target, "mhit", flag);
  r.effect = Effect::KeepSlot;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all = {
      magnet("zoom2", "holeMc", "magnet_hitted1"),
      magnet("zoom3", "lmc", "magnet_hitted2"),
      use({2}, "iner1", "pmc", "phit", "piece_hitted"),
      use({4}, "iner1", "pmc", "dhit", "duster_hitted", "a2"),
      use({5}, "zoom6", "lampMc", "phit", "plug_hitted"),
  };
  // Any coin into the piggy bank's next stage: the first stage that rests fires.
  const std::vector<int> coins = {7, 8, 9, 10, 11};
  all.push_back(use(coins, "iner4", "pigMc", "chit", "coin_hitted1"));
  for (int k = 2; k <= 5; ++k)
    all.push_back(
        use(coins, "iner4", "pigMc", "chit", "coin_hitted" + std::to_string(k), "a" + std::to_string(k)));
  all.push_back(use({19}, "zoom23", "lmc", "lhit", "lever_hitted"));
  UseRule dolls =
      engine::setRule(Effect::Set, {"i6", "i13", "i15", "i17", "i18"}, "zoom22", "dollMc", "dhit",
                      {"d1", "d2", "d3", "d4", "d5"}, "doll_hitted", "alldoll_hitted", AfterSet::PlayFrom2);
  dolls.showPart = true;
  all.push_back(dolls);
  return all;
}

}  // namespace level15
