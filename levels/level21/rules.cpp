// Level 21's item-use rules, in testing order. One drop fires one rule.
#include "levels/level21/level21.h"

namespace level21 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

std::vector<std::string> ids(std::initializer_list<int> items) {
  std::vector<std::string> out;
  for (int i : items) out.push_back("i" + std::to_string(i));
  return out;
}

// Items dropped on `target`.`hit` in `scene` while it rests on frame 1, or
// on the stage label `at`, playing on from there.
UseRule use(std::initializer_list<int> items, const std::string& scene, const std::string& target,
            const std::string& hit, const std::string& flag, const std::string& at = "") {
  UseRule r = engine::stageRule(ids(items), scene, target, hit, flag, at);
  if (at.empty()) r.playFrom = 2;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all = {
      use({1}, "zoom2", "mudMc", "thit", "tool_hitted"),
      use({31}, "zoom3a", "sharkMc", "mhit", "meat_hitted"),
      use({30}, "zoom3a", "sharkMc", "ghit", "gun_hitted", "a2"),
      use({26}, "zoom3a", "sharkMc", "bhit", "bomb_hitted", "a5"),
      // Either Bullet for either stage, the first stage tried first.
      use({28, 29}, "iner5", "gunMc", "bhit", "bullet_hitted1", "a2"),
      use({28, 29}, "iner5", "gunMc", "bhit", "bullet_hitted2", "a3"),
  };
  // The Axe digs and comes back: the hole shows it again as its animation ends.
  UseRule axe = use({17}, "zoom17", "holeMc", "ahit", "axe_hitted");
  axe.effect = Effect::KeepSlot;
  all.push_back(axe);
  for (UseRule r : {
           use({27}, "zoom27", "fmc", "khit", "key_hitted2", "a2"),
           use({18}, "zoom18", "chestMc", "whit", "worm_hitted"),
           use({4}, "zoom6", "treeMc", "hhit", "hacksaw_hitted"),
           use({7}, "zoom9", "waterMc", "whit", "watertin_hitted"),
           use({8}, "zoom10", "rmc", "fhit", "readywater_hitted"),
           use({6}, "zoom10", "rmc", "shit", "scissor_hitted", "a2"),
           use({20}, "zoom20", "doorMc", "khit", "key_hitted1"),
       })
    all.push_back(r);
  // The last two objects go onto the game clip's own drop area, once the shark is dealt with.
  UseRule objects = engine::setRule(Effect::Set, ids({2, 17}), "zoom3a", "", "ohit", {"o1", "o2"},
                                    "object_hitted", "allobject_hitted", AfterSet::GoScene);
  objects.afterScene = "zoom31";
  objects.needs = {"success"};
  all.push_back(objects);
  all.push_back(engine::setRule(Effect::Set, ids({9, 10, 11, 12}), "zoom11", "woodMc", "fhit",
                                {"f1", "f2", "f3", "f4"}, "flower_hitted", "allflower_hitted",
                                AfterSet::PlayFrom2));
  all.push_back(engine::setRule(Effect::Counter, ids({3, 5, 14}), "zoom12", "bugMc", "bhit",
                                {"b1", "b2", "b3"}, "bug_hitted", "allbug_hitted", AfterSet::PlayFrom2));
  all.push_back(engine::setRule(Effect::Counter, ids({13, 15, 16, 19}), "zoom19", "eggMc", "ehit",
                                {"e1", "e2", "e3", "e4"}, "egg_hitted", "allegg_hitted",
                                AfterSet::PlayFrom2));
  return all;
}

}  // namespace level21
