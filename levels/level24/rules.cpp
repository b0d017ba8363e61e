// Level 24's twenty item-use rules, in testing order. Every rule tests the
// whole target; one drop fires the first rule that matches, no more. The
// staged targets wait at their rest labels "s3" and "s5" and play on from
// there; the yellow symbols fill the tree of "zoom11" part by part.
#include "levels/level24/level24.h"

namespace level24 {

using engine::UseRule;

std::vector<UseRule> rules() {
  using engine::stageRule;
  struct Stage {
    std::vector<std::string> items;
    const char* scene;
    const char* target;
    const char* flag;
    const char* at;
  };
  // Rules 1 to 5: the ground, then the tree of "zoom5" (either Symbol first).
  const Stage staged[] = {
      {{"i1"}, "zoom3", "ground", "water_hit1", ""},
      {{"i2"}, "zoom3", "ground", "spade_hit1", "s3"},
      {{"i6", "i7"}, "zoom5", "tree", "symbol_hit1", ""},
      {{"i6", "i7"}, "zoom5", "tree", "symbol_hit2", "s3"},
      {{"i22"}, "zoom5", "tree", "screwdriver_hit1", "s5"},
  };
  std::vector<UseRule> all;
  for (auto& s : staged) all.push_back(stageRule(s.items, s.scene, s.target, "", s.flag, s.at));
  struct Use {
    int item;
    const char* scene;
    const char* target;
    const char* flag;
  };
  auto add = [&](std::initializer_list<Use> rows) {
    for (auto& u : rows) all.push_back(engine::useRule(u.item, u.scene, u.target, "", u.flag));
  };
  add({{5, "zoom8", "door", "key_hit1"}, {8, "zoom9", "statue", "arrow_hit1"}});
  // Rules 8 to 10: each yellow symbol shows its own part; the third starts the tree 300 ms later.
  UseRule set =
      engine::setRule(engine::Effect::Set, {"i10", "i11", "i12"}, "zoom11", "tree", "", {"s1", "s2", "s3"},
                      "yellowsymbol_hit", "yellowsymbolhitsolved", engine::AfterSet::PlayFrom2);
  set.showPart = true;
  all.push_back(set);
  all.push_back(stageRule({"i13"}, "zoom11", "tree", "", "cloth_hit1", "s3"));
  add({{24, "zoom15", "magic", "pot_hit1"},
       {14, "zoom16", "frog", "egg_hit1"},
       {27, "zoom17", "box", "key_hit2"},
       {20, "zoom18", "statue", "chain_hit1"},
       {21, "iner2", "bag", "knife_hit1"},
       {15, "iner3", "leaf", "bug_hit1"},
       {17, "iner4", "pot", "stick_hit1"},
       {23, "iner5", "pot", "bugegg_hit1"},
       {25, "iner6", "frog", "pot_hit2"}});
  return all;
}

}  // namespace level24
