// Level 2's item-use rules, in testing order. One drop fires one rule.
#include "levels/level02/level02.h"

namespace level02 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule use(int item, const std::string& scene, const std::string& target, const std::string& hit,
            const std::string& flag) {
  UseRule r;
  r.items = {"i" + std::to_string(item)};
  r.scene = scene;
  r.guard = r.used = flag;
  r.target = target;
  r.hit = hit;
  return r;
}

// A set: items[k] into part parts[k], each with its own used flag.
UseRule set(Effect effect, std::vector<std::string> items, const std::string& scene,
            const std::string& target, const std::string& hit, std::vector<std::string> parts,
            const std::string& family, const std::string& complete, AfterSet after) {
  UseRule r;
  r.items = std::move(items);
  r.scene = scene;
  r.target = target;
  r.hit = hit;
  r.effect = effect;
  r.slots = std::move(parts);
  r.counterFlags = family;
  r.complete = complete;
  r.after = after;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  UseRule coins = set(Effect::Counter, {"i1", "i3", "i6"}, "zoom10", "cmc", "chit", {"c1", "c2", "c3"},
                      "coin_hitted", "allcoins_hitted", AfterSet::PlayOn);
  coins.onFrame = 0;
  coins.onLabel = "a2";
  return {
      use(2, "zoom3", "handMc", "shit", "syringe_hitted"),
      use(4, "iner1", "simMc", "lhit", "lighter_hitted"),
      use(15, "iner4", "cupMc", "chit", "cloth_hitted"),
      use(21, "zoom10", "cmc", "chit", "cutter_hitted"),
      use(7, "iner2", "purseMc", "zhit", "zip_hitted"),
      use(11, "zoom16", "cageMc", "khit", "key_hitted1"),
      coins,
      set(Effect::Set, {"i9", "i10", "i13", "i16"}, "zoom23", "puzzleMc", "bhit", {"b1", "b2", "b3", "b4"},
          "button_hitted", "allbuttons_hitted", AfterSet::PlayFrom2),
      set(Effect::Set, {"i20", "i19"}, "zoom26", "puzzleMc2", "ihit", {"i1", "i2"}, "item_hitted",
          "allitems_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level02
