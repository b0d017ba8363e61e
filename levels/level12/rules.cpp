// Level 12's item-use rules, in testing order. One drop fires one rule.
#include "levels/level12/level12.h"

namespace level12 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// Items `items` (one of them) dropped in `scene` on `target`.`hit`, resting
// on frame 1 or, with `label`, on that stage label and playing on from there.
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

}  // namespace

std::vector<UseRule> rules() {
  UseRule stars =
      engine::setRule(Effect::Set, {"i1", "i2", "i3", "i8"}, "zoom16", "starMc", "shit",
                      {"s1", "s2", "s3", "s4"}, "star_hitted", "allstar_hitted", AfterSet::PlayFrom2);
  stars.showPart = true;
  return {
      use({17}, "zoom23", "wall", "rhit", "readyknife_hitted"),
      use({16}, "zoom28", "doorMc", "hhit", "hole_hitted"),
      use({19}, "zoom27", "lockMc", "khit", "key_hitted"),
      use({4}, "iner2", "shoeMc", "phit", "paste_hitted"),
      use({18}, "main3", "lightMc", "rhit", "rocket_hitted"),
      use({11}, "iner3", "kmc", "chit", "cloth_hitted2"),
      use({5}, "iner2", "shoeMc", "bhit", "brush_hitted", "a3"),
      use({9, 12}, "zoom24", "cupMc", "lhit", "lever_hitted1"),
      use({9, 12}, "zoom24", "cupMc", "lhit", "lever_hitted2",
          "a2"),  // tried only when the first did not fire
      use({7}, "iner2", "shoeMc", "chit", "cloth_hitted1", "a4"),
      stars,
  };
}

}  // namespace level12
