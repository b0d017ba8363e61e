// Level 10's item-use rules, in testing order. One drop fires one rule.
#include "levels/level10/level10.h"

namespace level10 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// Items `items` (one of them) dropped in `scene` on `target`.`hit`, resting
// on frame 1 (or, with `label`, on that stage label and playing on from `from`).
UseRule use(std::vector<int> items, const std::string& scene, const std::string& target,
            const std::string& hit, const std::string& flag, const std::string& label = "", int from = 2) {
  UseRule r = engine::useRule(items.front(), scene, target, hit, flag);
  for (std::size_t k = 1; k < items.size(); ++k) r.items.push_back("i" + std::to_string(items[k]));
  if (!label.empty()) {
    r.onFrame = 0;
    r.onLabel = label;
  }
  r.playFrom = from;
  return r;
}

// Four like items, each into the next free part of four, shown as it fills.
UseRule counter(std::vector<int> items, const std::string& scene, const std::string& target,
                const std::string& hit, char part, const std::string& family, AfterSet after) {
  std::vector<std::string> names, parts;
  for (int i : items) names.push_back("i" + std::to_string(i));
  for (int k = 1; k <= 4; ++k) parts.push_back(std::string(1, part) + std::to_string(k));
  UseRule r =
      engine::setRule(Effect::Counter, names, scene, target, hit, parts, family, "all" + family, after);
  r.showPart = true;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  const std::vector<std::string> allStones = {"stone_taken1", "stone_taken2", "stone_taken3", "stone_taken4"};
  UseRule tool = use({2}, "zoom3", "gateMc", "thit", "tool_hitted", "a2", 11);
  tool.effect = Effect::KeepSlot;
  UseRule battery1 = use({7, 8}, "iner3", "bmc1.bmc2", "bhit", "battery_hitted1", "a2", 13);
  battery1.resting = {{"bmc1", 2}};
  UseRule battery2 = use({7, 8}, "iner3", "bmc1.bmc2", "bhit", "battery_hitted2", "a3", 23);
  battery2.resting = {{"bmc1", 2}};
  UseRule mainStone = use({14}, "iner2", "mmc", "mhit", "mainstone_hitted", "a2", 9);
  mainStone.needs = allStones;
  UseRule nicheTool = use({2}, "iner2", "mmc", "thit", "tool_hitted2");
  nicheTool.needs = allStones;
  UseRule bulbs = counter({9, 17, 18, 19}, "zoom23", "bcmc", "bhit", 'b', "bulb_hitted", AfterSet::Nothing);
  bulbs.onFrame = 0;
  bulbs.onLabel = "a2";
  return {
      tool,
      use({3}, "iner1", "smc", "mhit", "magnet_hitted"),
      use({21}, "zoom26", "finalMc", "lhit", "lever_hitted2"),
      use({20}, "zoom24", "fmc", "fhit", "fuse_hitted"),
      use({6}, "zoom18", "holeMc", "chit", "car_hitted"),
      use({27}, "zoom18", "holeMc", "jhit", "joystick_hitted", "a2", 12),
      battery1,
      battery2,  // tried only when the first did not fire: one drop, one rule
      mainStone,
      nicheTool,
      use({22}, "zoom5", "leverMc", "rhit", "readymagnet_hitted"),
      use({5}, "zoom6", "gateMc", "lhit", "lever_hitted1"),
      use({4}, "iner1", "smc", "thit", "thread_hitted", "a2", 11),
      counter({23, 24, 25, 26}, "zoom17", "dmc", "rhit", 'r', "rstone_hitted", AfterSet::PlayFrom2),
      bulbs,
  };
}

}  // namespace level10
