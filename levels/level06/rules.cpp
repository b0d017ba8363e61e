// Level 6's item-use rules, in testing order. One drop fires one rule.
#include "levels/level06/level06.h"

namespace level06 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule use(int item, int zoom, int target, const std::string& flag) {
  UseRule r;
  r.items = {"i" + std::to_string(item)};
  r.scene = "zoom" + std::to_string(zoom);
  r.guard = r.used = flag;
  r.target = "phit" + std::to_string(target);
  return r;
}

// A set or counter: items into the parts `parts`, with the used-flag family and the complete flag.
UseRule set(Effect effect, std::vector<std::string> items, int zoom, int target, const std::string& hit,
            std::vector<std::string> parts, const std::string& family, const std::string& complete,
            AfterSet after) {
  UseRule r;
  r.items = std::move(items);
  r.scene = "zoom" + std::to_string(zoom);
  r.target = "phit" + std::to_string(target);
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
  // The symbol panel fills its slots in its own order: b1, b2, b4, b3, b5.
  UseRule symbols =
      set(Effect::Counter, {"i1", "i4", "i5", "i6", "i9"}, 12, 9, "chit", {"b1", "b2", "b3", "b4", "b5"},
          "button_hitted", "allbuttons_hitted", AfterSet::PlayOn);
  symbols.order = {1, 2, 4, 3, 5};
  symbols.onFrame = 0;
  symbols.onLabel = "a2";
  return {
      use(3, 4, 1, "syringe_hitted"),
      use(26, 5, 2, "lighter_hitted"),
      use(12, 18, 3, "cloth_hitted"),
      use(15, 22, 4, "cutter_hitted"),
      use(19, 32, 5, "zip_hitted"),
      use(21, 36, 6, "key_hitted1"),
      use(22, 37, 7, "key_hitted2"),
      use(23, 43, 8, "key_hitted3"),
      symbols,
      set(Effect::Set, {"i18", "i14"}, 31, 10, "bhit", {"b1", "b2"}, "coin_hitted", "allcoins_hitted",
          AfterSet::GoTo2),
      set(Effect::Set, {"i7", "i2", "i13"}, 44, 11, "ihit", {"i1", "i2", "i3"}, "item_hitted",
          "allitems_hitted", AfterSet::Nothing),
  };
}

}  // namespace level06
