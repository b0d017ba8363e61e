// Level 10's item-use rules, in testing order. One drop fires one rule.
#include "levels/level10/level10.h"

namespace level10 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

using engine::itemNames;
using engine::stageRule;
using engine::useRule;

namespace {

// A stage rule on the stage label `label` that plays on from frame `from`.
UseRule stageFrom(const std::vector<int>& items, const std::string& scene, const std::string& target,
                  const std::string& hit, const std::string& flag, const std::string& label, int from) {
  UseRule r = stageRule(itemNames(items), scene, target, hit, flag, label);
  r.playFrom = from;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  const std::vector<std::string> allStones = {"stone_taken1", "stone_taken2", "stone_taken3", "stone_taken4"};
  UseRule tool = stageFrom({kTool}, "zoom3", "gateMc", "thit", "tool_hitted", "a2", 11);
  tool.effect = Effect::KeepSlot;
  UseRule battery1 =
      stageFrom({kBattery1, kBattery2}, "iner3", "bmc1.bmc2", "bhit", "battery_hitted1", "a2", 13);
  battery1.resting = {{"bmc1", 2}};
  UseRule battery2 =
      stageFrom({kBattery1, kBattery2}, "iner3", "bmc1.bmc2", "bhit", "battery_hitted2", "a3", 23);
  battery2.resting = {{"bmc1", 2}};
  UseRule mainStone = stageFrom({kBlackStone}, "iner2", "mmc", "mhit", "mainstone_hitted", "a2", 9);
  mainStone.needs = allStones;
  UseRule nicheTool = useRule(kTool, "iner2", "mmc", "thit", "tool_hitted2");
  nicheTool.needs = allStones;
  // Like items, each into the next free part of four, shown as it fills.
  UseRule stones = engine::setRule(
      Effect::Counter, itemNames({kNicheStone1, kNicheStone2, kNicheStone3, kNicheStone4}), "zoom17", "dmc",
      "rhit", {"r1", "r2", "r3", "r4"}, "rstone_hitted", "allrstone_hitted", AfterSet::PlayFrom2);
  stones.showPart = true;
  UseRule bulbs =
      engine::setRule(Effect::Counter, itemNames({kBulb1, kBulb2, kBulb3, kBulb4}), "zoom23", "bcmc", "bhit",
                      {"b1", "b2", "b3", "b4"}, "bulb_hitted", "allbulb_hitted", AfterSet::Nothing);
  bulbs.showPart = true;
  bulbs.onFrame = 0;
  bulbs.onLabel = "a2";
  return {
      tool,
      useRule(kMagnet, "iner1", "smc", "mhit", "magnet_hitted"),
      useRule(kLever2, "zoom26", "finalMc", "lhit", "lever_hitted2"),
      useRule(kFuse, "zoom24", "fmc", "fhit", "fuse_hitted"),
      useRule(kCar, "zoom18", "holeMc", "chit", "car_hitted"),
      stageFrom({kPoweredJoystick}, "zoom18", "holeMc", "jhit", "joystick_hitted", "a2", 12),
      battery1,
      battery2,  // tried only when the first did not fire: one drop, one rule
      mainStone,
      nicheTool,
      useRule(kTiedMagnet, "zoom5", "leverMc", "rhit", "readymagnet_hitted"),
      useRule(kLever1, "zoom6", "gateMc", "lhit", "lever_hitted1"),
      stageFrom({kWire}, "iner1", "smc", "thit", "thread_hitted", "a2", 11),
      stones,
      bulbs,
  };
}

}  // namespace level10
