// Level 20's item-use rules, in testing order. One drop fires one rule.
#include "levels/level20/level20.h"

namespace level20 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

std::vector<std::string> ids(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back("i" + std::to_string(i));
  return out;
}

std::vector<std::string> parts(char letter, int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(std::string(1, letter) + std::to_string(k));
  return out;
}

UseRule door(int key, int room, int used) {
  std::string n = std::to_string(room);
  return engine::useRule(key, "main" + n, "doorMc" + n, "khit", "key_hitted" + std::to_string(used));
}

// A tool hidden in its slot while `target` (or its drawing `part`) plays; the target gives it back.
UseRule kept(int item, const std::string& scene, const std::string& target, const std::string& hit,
             const std::string& used, const std::string& part = "") {
  UseRule r = engine::useRule(item, scene, target, hit, used);
  r.guard.clear();
  r.effect = Effect::KeepSlot;
  r.part = part;
  return r;
}

UseRule pencil(int k) {
  std::string n = std::to_string(k);
  return kept(28 + k, "zoom53", "pmc", "phit", "pencil_hitted" + n, "p" + n);
}

// Any bulb into the first empty socket of the game clip's own b1..b4.
UseRule bulbs() {
  UseRule r = engine::setRule(Effect::Counter, ids(25, 28), "zoom45", "", "bhit", parts('b', 4),
                              "bulb_hitted", "", AfterSet::Nothing);
  return r;
}

// The box's buttons fill b1..b3 in drop order while it rests on "a2"; full, it plays on to "a3".
UseRule boxButtons() {
  UseRule r = engine::setRule(Effect::Counter, ids(2, 4), "zoom6", "hmc", "bhit", parts('b', 3),
                              "button_hitted", "allbutton_hitted", AfterSet::PlayOn);
  r.onFrame = 0;
  r.onLabel = "a2";
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  return {
      engine::useRule(1, "zoom6", "hmc", "khit", "key_hitted1"),
      door(15, 3, 4),
      pencil(1),
      pencil(2),
      pencil(3),
      pencil(4),
      door(24, 6, 7),
      bulbs(),
      kept(23, "zoom35", "mmc", "mhit", "magnifier_hitted"),
      door(22, 5, 6),
      engine::useRule(21, "zoom31", "wtv", "rhit", "remote_hitted"),
      engine::useRule(14, "zoom21", "smc", "shit", "sdriver_hitted"),
      engine::stageRule({"i13"}, "zoom21", "smc", "shit", "sdriver_hitted2", "a2"),
      engine::useRule(11, "iner1", "appleMc", "khit", "knife_hitted"),
      door(5, 1, 2),
      door(20, 4, 5),
      door(10, 2, 3),
      boxButtons(),
      engine::setRule(Effect::Set, ids(6, 9), "zoom12", "weightMc", "whit", parts('w', 4), "weight_hitted",
                      "allweight_hitted", AfterSet::PlayFrom2),
      engine::setRule(Effect::Set, ids(16, 19), "zoom27", "vmc", "vhit", parts('v', 4), "dbut_hitted",
                      "alldbut_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level20
