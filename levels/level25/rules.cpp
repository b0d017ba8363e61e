// Level 25's item-use rules, in testing order. Every hit is the whole target
// clip; no rule tests the holder's visibility. The sticks on the ground and
// the planks on the path are chains: one drop fires the first stage that waits.
#include "levels/level25/level25.h"

namespace level25 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule box(std::vector<std::string> items, const char* scene, const char* family, const char* complete) {
  UseRule r = engine::setRule(Effect::Set, std::move(items), scene, "box", "", {"i1", "i2", "i3"}, family,
                              complete, AfterSet::PlayFrom2);
  r.showPart = true;
  return r;
}

// The stages of a staged target: `items` at rest label `at` set `flag`.
struct Stage {
  std::vector<std::string> items;
  const char* at;
  const char* flag;
};

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  all.push_back(box({"i2", "i3", "i4"}, "zoom5", "flower_hit", "flowerhitsolved"));
  const std::vector<std::string> sticks = {"i9", "i10", "i11"}, woods = {"i5", "i15", "i22"};
  const Stage ground[] = {
      {{"i6"}, "", "spade_hit1"},        {sticks, "s3", "plantstick_hit1"}, {sticks, "s5", "plantstick_hit2"},
      {sticks, "s7", "plantstick_hit3"}, {{"i12"}, "s9", "leafs_hit1"},     {{"i7"}, "s11", "stone_hit1"},
      {{"i30"}, "s13", "nut_hit1"},
  };
  for (auto& s : ground) all.push_back(engine::stageRule(s.items, "zoom14", "ground", "", s.flag, s.at));
  struct One {
    int item;
    const char* scene;
    const char* target;
    const char* flag;
  };
  const One before[] = {
      {31, "zoom15", "wood", "nut_hit2"},
      {16, "zoom17", "bug", "frog_hit1"},
      {17, "zoom18", "bird", "bug_hit1"},
      {19, "zoom20", "bird", "worm_hit1"},
  };
  for (auto& r : before) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  all.push_back(box({"i18", "i20", "i21"}, "zoom22", "feather_hit", "featherhitsolved"));
  const Stage path[] = {{woods, "", "wood_hit1"}, {woods, "s3", "wood_hit2"}, {woods, "s5", "wood_hit3"}};
  for (auto& s : path) all.push_back(engine::stageRule(s.items, "zoom23", "path", "", s.flag, s.at));
  const One after[] = {
      {23, "zoom26", "grass", "cutter_hit1"}, {32, "zoom28", "water", "hook_hit1"},
      {1, "zoom30", "pot", "hammer_hit1"},    {29, "zoom32", "boat", "boatpart_hit1"},
      {13, "iner1", "nut", "stick_hit1"},     {24, "iner3", "hook", "hook_hit2"},
      {27, "iner4", "shoe", "knife_hit1"},    {33, "iner5", "cluepaper", "cluepiece_hit1"},
  };
  for (auto& r : after) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  return all;
}

}  // namespace level25
