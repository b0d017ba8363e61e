// Level 1's item-use rules, in testing order.
#include "levels/level01/level01.h"

namespace level01 {

using engine::AfterSet;
using engine::Effect;
using engine::itemName;
using engine::itemNames;
using engine::UseRule;

namespace {

// A tomato onto the plate: the slot it meets shows it (frame number + 1).
UseRule tomato(int item) {
  UseRule r;
  r.items = {itemName(item)};
  r.scene = "zoom6";
  r.target = "phit1";
  r.hit = "";
  r.effect = Effect::Slot;
  r.slots = {"b1", "b2", "b3", "b4"};
  // kTomato1 gives 0 + 2 = 2. The frames come out as 2, 3, 4 and 5 only while the four tomato ids
  // stay consecutive and in order.
  r.slotFrame = item - kTomato1 + 2;
  r.slotFlags = "wc";
  return r;
}

UseRule use(int item, const std::string& scene, const std::string& target, const std::string& flag,
            Effect effect = Effect::Use, int onFrame = 1, bool guarded = true) {
  // One flag name serves as both guard and used, so a rule built here normally checks the same
  // flag that it names as its result. Passing guarded as false empties the guard and leaves used
  // as it was.
  UseRule r;
  r.items = {itemName(item)};
  r.scene = scene;
  r.guard = guarded ? flag : "";
  r.target = target;
  r.used = flag;
  r.effect = effect;
  r.onFrame = onFrame;
  // Play starts one frame past onFrame: the default 1 gives 2, the plate's 36 gives 37 and the
  // water bottle's 69 gives 70.
  r.playFrom = onFrame + 1;
  return r;
}

}  // namespace

// Rules that share a target are told apart by item and onFrame: phit16 in "iner12" has the fire
// box at 1, the plate at 36 and the water bottle at 69, and phit15 in "iner11" has the soap at 1
// and the hook at 30. Those frames belong to the target's animation and must move with it. The
// lens rule is the one entry with no guard.
std::vector<UseRule> rules() {
  return {
      tomato(kTomato1),
      tomato(kTomato2),
      tomato(kTomato3),
      tomato(kTomato4),
      use(kGoldKey, "main1", "phit2", "hitFin5"),
      use(kSilverKey, "main2", "phit3", "hitFin8"),
      use(kKnob, "zoom16", "phit4", "hitFin11"),
      use(kLens, "zoom33", "phit9", "hitFin19", Effect::KeepSlot, 1, false),
      use(kBlueKey, "zoom35", "phit10", "hitFin20"),
      use(kOrangeKey, "main8", "door4", "hitFin36"),
      use(kGreenKey, "main6", "door3", "hitFin28"),
      use(kScrewDriver, "iner7", "phit14", "hitFin39", Effect::KeepSlot),
      use(kScrewDriver, "zoom40", "phit11", "hitFin21", Effect::KeepSlot),
      use(kMagnet1, "zoom42", "phit12", "hitFin23"),
      use(kMagnet2, "zoom50", "phit13", "hitFin29"),
      use(kFireBox, "iner12", "phit16", "hitFin26"),
      use(kPlate, "iner12", "phit16", "hitFin24", Effect::Use, 36),
      use(kWaterBottle, "iner12", "phit16", "hitFin25", Effect::Use, 69),
      use(kSoap, "iner11", "phit15", "hitFin33"),
      use(kHook, "iner11", "phit15", "hitFin34", Effect::Use, 30),
      use(kCopperKey, "main3", "phit5", "hitFin14"),
      use(kPurpleKey, "main5", "door2", "hitFin37"),
      use(kSpray, "iner4", "plate", "hitFin9"),
      engine::setRule(Effect::Counter, itemNames({kButton1, kButton2, kButton3}), "zoom29", "phit8", "bhit",
                      {"b1", "b2", "b3"}, "coin_hitted", "allcoins_hitted", AfterSet::PlayFrom2),
  };
}

}  // namespace level01
