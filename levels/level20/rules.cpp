// Level 20's item-use rules, in testing order. One drop fires one rule.
#include "engine/scene_labels.h"
#include "levels/level20/level20.h"

namespace level20 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

std::vector<std::string> parts(char letter, int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(std::string(1, letter) + std::to_string(k));
  return out;
}

UseRule door(int key, int room, int used) {
  std::string n = std::to_string(room);
  return engine::useRule(key, engine::roomLabel(room), "doorMc" + n, "khit",
                         "key_hitted" + std::to_string(used));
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
  return kept(kPencil1 + k - 1, "zoom53", "pmc", "phit", "pencil_hitted" + n, "p" + n);
}

// Any bulb into the first empty socket of the game clip's own b1..b4.
UseRule bulbs() {
  UseRule r = engine::setRule(Effect::Counter, engine::itemNames({kBulb1, kBulb2, kBulb3, kBulb4}), "zoom45",
                              "", "bhit", parts('b', 4), "bulb_hitted", "", AfterSet::Nothing);
  return r;
}

// The box's buttons fill b1..b3 in drop order while it rests on "a2"; full, it plays on to "a3".
UseRule boxButtons() {
  UseRule r =
      engine::setRule(Effect::Counter, engine::itemNames({kButton1, kButton2, kButton3}), "zoom6", "hmc",
                      "bhit", parts('b', 3), "button_hitted", "allbutton_hitted", AfterSet::PlayOn);
  r.onFrame = 0;
  r.onLabel = "a2";
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  return {
      engine::useRule(kKey1, "zoom6", "hmc", "khit", "key_hitted1"),
      door(kKey4, 3, 4),
      pencil(1),
      pencil(2),
      pencil(3),
      pencil(4),
      door(kKey7, 6, 7),
      bulbs(),
      kept(kMagnifier, "zoom35", "mmc", "mhit", "magnifier_hitted"),
      door(kKey6, 5, 6),
      engine::useRule(kRemote, "zoom31", "wtv", "rhit", "remote_hitted"),
      engine::useRule(kScrewDriver2, "zoom21", "smc", "shit", "sdriver_hitted"),
      engine::stageRule({engine::itemName(kScrewDriver1)}, "zoom21", "smc", "shit", "sdriver_hitted2", "a2"),
      engine::useRule(kKnife, "iner1", "appleMc", "khit", "knife_hitted"),
      door(kKey2, 1, 2),
      door(kKey5, 4, 5),
      door(kKey3, 2, 3),
      boxButtons(),
      engine::setRule(Effect::Set, engine::itemNames({kWeight1, kWeight2, kWeight3, kWeight4}), "zoom12",
                      "weightMc", "whit", parts('w', 4), "weight_hitted", "allweight_hitted",
                      AfterSet::PlayFrom2),
      engine::setRule(Effect::Set, engine::itemNames({kButton4, kButton5, kButton6, kButton7}), "zoom27",
                      "vmc", "vhit", parts('v', 4), "dbut_hitted", "alldbut_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level20
