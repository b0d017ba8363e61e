// Level 24's twenty item-use rules, in testing order. Every rule tests the
// whole target; one drop fires the first rule that matches, no more. The
// staged targets wait at their rest labels "s3" and "s5" and play on from
// there; the yellow symbols fill the tree of "zoom11" part by part.
#include "levels/level24/level24.h"

namespace level24 {

using engine::itemNames;
using engine::UseRule;

std::vector<UseRule> rules() {
  using engine::stageRule;
  struct Stage {
    std::vector<int> items;
    const char* scene;
    const char* target;
    const char* flag;
    const char* at;
  };
  // Rules 1 to 5: the ground, then the tree of "zoom5" (either Symbol first).
  const Stage staged[] = {
      {.items = {kWater}, .scene = "zoom3", .target = "ground", .flag = "water_hit1", .at = ""},
      {.items = {kSpade}, .scene = "zoom3", .target = "ground", .flag = "spade_hit1", .at = "s3"},
      {.items = {kSymbol1, kSymbol2}, .scene = "zoom5", .target = "tree", .flag = "symbol_hit1", .at = ""},
      {.items = {kSymbol1, kSymbol2}, .scene = "zoom5", .target = "tree", .flag = "symbol_hit2", .at = "s3"},
      {.items = {kScrewdriver}, .scene = "zoom5", .target = "tree", .flag = "screwdriver_hit1", .at = "s5"},
  };
  std::vector<UseRule> all;
  for (auto& s : staged) all.push_back(stageRule(itemNames(s.items), s.scene, s.target, "", s.flag, s.at));
  struct Use {
    int item;
    const char* scene;
    const char* target;
    const char* flag;
  };
  auto add = [&](std::initializer_list<Use> rows) {
    for (auto& u : rows) all.push_back(engine::useRule(u.item, u.scene, u.target, "", u.flag));
  };
  add({{.item = kKey1, .scene = "zoom8", .target = "door", .flag = "key_hit1"},
       {.item = kStick1, .scene = "zoom9", .target = "statue", .flag = "arrow_hit1"}});
  // Rules 8 to 10: each yellow symbol shows its own part; the third starts the tree 300 ms later.
  UseRule set = engine::setRule(engine::Effect::Set, itemNames({kSymbol3, kSymbol4, kSymbol5}), "zoom11",
                                "tree", "", {"s1", "s2", "s3"}, "yellowsymbol_hit", "yellowsymbolhitsolved",
                                engine::AfterSet::PlayFrom2);
  set.showPart = true;
  all.push_back(set);
  all.push_back(stageRule(itemNames({kBush}), "zoom11", "tree", "", "cloth_hit1", "s3"));
  add({{.item = kMagicWater3, .scene = "zoom15", .target = "magic", .flag = "pot_hit1"},
       {.item = kEgg, .scene = "zoom16", .target = "frog", .flag = "egg_hit1"},
       {.item = kKey2, .scene = "zoom17", .target = "box", .flag = "key_hit2"},
       {.item = kChain, .scene = "zoom18", .target = "statue", .flag = "chain_hit1"},
       {.item = kKnife, .scene = "iner2", .target = "bag", .flag = "knife_hit1"},
       {.item = kBug, .scene = "iner3", .target = "leaf", .flag = "bug_hit1"},
       {.item = kStick2, .scene = "iner4", .target = "pot", .flag = "stick_hit1"},
       {.item = kBugEgg, .scene = "iner5", .target = "pot", .flag = "bugegg_hit1"},
       {.item = kMagicWater4, .scene = "iner6", .target = "frog", .flag = "pot_hit2"}});
  return all;
}

}  // namespace level24
