// Level 1's item-use rules, in testing order.
#include "levels/level01/level01.h"

namespace level01 {

using engine::Effect;
using engine::UseRule;

namespace {

UseRule tomato(int k) {
  UseRule r;
  r.items = {"i" + std::to_string(k)};
  r.scene = "zoom6";
  r.target = "phit1";
  r.hit = "";
  r.effect = Effect::Slot;
  r.slots = {"b1", "b2", "b3", "b4"};
  r.slotFrame = k + 1;
  r.slotFlags = "wc";
  return r;
}

UseRule use(const std::string& item, const std::string& scene, const std::string& target,
            const std::string& flag, Effect effect = Effect::Use, int onFrame = 1, bool guarded = true) {
  UseRule r;
  r.items = {item};
  r.scene = scene;
  r.guard = guarded ? flag : "";
  r.target = target;
  r.used = flag;
  r.effect = effect;
  r.onFrame = onFrame;
  r.playFrom = onFrame + 1;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  UseRule coins;
  coins.items = {"i15", "i16", "i17"};
  coins.scene = "zoom29";
  coins.target = "phit8";
  coins.hit = "bhit";
  coins.effect = Effect::Counter;
  coins.slots = {"b1", "b2", "b3"};
  coins.counterFlags = "coin_hitted";
  coins.complete = "allcoins_hitted";
  coins.delayMs = 300;
  return {
      tomato(1),
      tomato(2),
      tomato(3),
      tomato(4),
      use("i5", "main1", "phit2", "hitFin5"),
      use("i8", "main2", "phit3", "hitFin8"),
      use("i11", "zoom16", "phit4", "hitFin11"),
      use("i19", "zoom33", "phit9", "hitFin19", Effect::KeepSlot, 1, false),
      use("i20", "zoom35", "phit10", "hitFin20"),
      use("i36", "main8", "door4", "hitFin36"),
      use("i28", "main6", "door3", "hitFin28"),
      use("i21", "iner7", "phit14", "hitFin39", Effect::KeepSlot),
      use("i21", "zoom40", "phit11", "hitFin21", Effect::KeepSlot),
      use("i23", "zoom42", "phit12", "hitFin23"),
      use("i29", "zoom50", "phit13", "hitFin29"),
      use("i26", "iner12", "phit16", "hitFin26"),
      use("i24", "iner12", "phit16", "hitFin24", Effect::Use, 36),
      use("i25", "iner12", "phit16", "hitFin25", Effect::Use, 69),
      use("i33", "iner11", "phit15", "hitFin33"),
      use("i34", "iner11", "phit15", "hitFin34", Effect::Use, 30),
      use("i14", "main3", "phit5", "hitFin14"),
      use("i37", "main5", "door2", "hitFin37"),
      use("i9", "iner4", "plate", "hitFin9"),
      coins,
  };
}

}  // namespace level01
