// Level 14's item-use rules, in testing order. One drop fires one rule.
#include "levels/level14/level14.h"

namespace level14 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

using engine::itemNames;

// A chemical into the test tubes at stage `stage` (frame 1, then "a2", "a3").
UseRule chemical(int stage) {
  return engine::stageRule(itemNames({kChemical1, kChemical2, kChemical3}), "iner3", "flaskMc", "shit",
                           "syrup_hitted" + std::to_string(stage),
                           stage > 1 ? "a" + std::to_string(stage) : "");
}

// Like items into the next free part of a panel, each shown as it fills.
UseRule panel(std::vector<int> items, const std::string& scene, const std::string& target, char letter,
              const std::string& family) {
  std::vector<std::string> parts;
  for (std::size_t k = 1; k <= items.size(); ++k) parts.push_back(std::string(1, letter) + std::to_string(k));
  UseRule r =
      engine::setRule(Effect::Counter, itemNames(items), scene, target, std::string(1, letter) + "hit", parts,
                      family, "all" + family, AfterSet::PlayFrom2);
  r.showPart = true;
  return r;
}

// Each dress into its own part, tested against its zone in drawn pixels, once
// the doll's clue has been seen.
UseRule dressing() {
  std::vector<int> items;
  std::vector<std::string> parts, zones;
  for (std::size_t k = 0; k < dresses().size(); ++k) {
    items.push_back(dresses()[k].item);
    parts.push_back("d" + std::to_string(k + 1));
    zones.push_back("hit" + std::to_string(dresses()[k].zone));
  }
  UseRule r = engine::setRule(Effect::Set, itemNames(items), "iner1", "picMc", "", parts, "dress_hitted",
                              "alldress_hitted", AfterSet::PlayFrom2);
  r.hits = zones;
  r.exact = true;
  r.showPart = true;
  r.needs = {"order_seen"};
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  return {
      engine::useRule(kScrewDriver, "zoom16", "smc", "shit", "sdriver_hitted"),
      engine::useRule(kHacksaw, "zoom23", "hmc", "hhit", "hacksaw_hitted"),
      engine::useRule(kKey, "zoom26", "doorMc.doorMc1", "khit", "key_hitted"),
      chemical(1),
      chemical(2),  // tried only when the first did not fire: one drop, one stage
      chemical(3),
      panel({kButton4, kButton5, kButton6, kButton7}, "zoom25", "amc", 'a', "abut_hitted"),
      dressing(),
      panel({kButton1, kButton2, kButton3}, "zoom12", "bmc", 'b', "button_hitted"),
  };
}

}  // namespace level14
