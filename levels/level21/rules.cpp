// Level 21's item-use rules, in testing order. One drop fires one rule.
#include "levels/level21/level21.h"

namespace level21 {

using engine::AfterSet;
using engine::Effect;
using engine::itemName;
using engine::itemNames;
using engine::stageRule;
using engine::UseRule;
using engine::useRule;

std::vector<UseRule> rules() {
  std::vector<UseRule> all = {
      useRule(kDigger, "zoom2", "mudMc", "thit", "tool_hitted"),
      useRule(kMeat, "zoom3a", "sharkMc", "mhit", "meat_hitted"),
      stageRule({itemName(kLoadedGun)}, "zoom3a", "sharkMc", "ghit", "gun_hitted", "a2"),
      stageRule({itemName(kBomb)}, "zoom3a", "sharkMc", "bhit", "bomb_hitted", "a5"),
      // Either Bullet for either stage, the first stage tried first.
      stageRule(itemNames({kBullet1, kBullet2}), "iner5", "gunMc", "bhit", "bullet_hitted1", "a2"),
      stageRule(itemNames({kBullet1, kBullet2}), "iner5", "gunMc", "bhit", "bullet_hitted2", "a3"),
  };
  // The Axe digs and comes back: the hole shows it again as its animation ends.
  UseRule axe = useRule(kAxe, "zoom17", "holeMc", "ahit", "axe_hitted");
  axe.effect = Effect::KeepSlot;
  all.push_back(axe);
  for (UseRule r : {
           stageRule({itemName(kKey2)}, "zoom27", "fmc", "khit", "key_hitted2", "a2"),
           useRule(kWorm, "zoom18", "chestMc", "whit", "worm_hitted"),
           useRule(kHacksaw, "zoom6", "treeMc", "hhit", "hacksaw_hitted"),
           useRule(kEmptyCan, "zoom9", "waterMc", "whit", "watertin_hitted"),
           useRule(kWaterFilledCan, "zoom10", "rmc", "fhit", "readywater_hitted"),
           stageRule({itemName(kScissor)}, "zoom10", "rmc", "shit", "scissor_hitted", "a2"),
           useRule(kKey1, "zoom20", "doorMc", "khit", "key_hitted1"),
       })
    all.push_back(r);
  // The last two objects go onto the game clip's own drop area, once the shark is dealt with.
  UseRule objects = engine::setRule(Effect::Set, itemNames({kPaddle, kAxe}), "zoom3a", "", "ohit",
                                    {"o1", "o2"}, "object_hitted", "allobject_hitted", AfterSet::GoScene);
  objects.afterScene = "zoom31";
  objects.needs = {"success"};
  all.push_back(objects);
  all.push_back(engine::setRule(Effect::Set, itemNames({kFlower1, kFlower2, kFlower3, kFlower4}), "zoom11",
                                "woodMc", "fhit", {"f1", "f2", "f3", "f4"}, "flower_hitted",
                                "allflower_hitted", AfterSet::PlayFrom2));
  all.push_back(engine::setRule(Effect::Counter, itemNames({kBug1, kBug2, kBug3}), "zoom12", "bugMc", "bhit",
                                {"b1", "b2", "b3"}, "bug_hitted", "allbug_hitted", AfterSet::PlayFrom2));
  all.push_back(engine::setRule(Effect::Counter, itemNames({kEgg1, kEgg2, kEgg3, kEgg4}), "zoom19", "eggMc",
                                "ehit", {"e1", "e2", "e3", "e4"}, "egg_hitted", "allegg_hitted",
                                AfterSet::PlayFrom2));
  return all;
}

}  // namespace level21
