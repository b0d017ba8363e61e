// Level 16's item-use rules, in testing order. One drop fires one rule.
#include "levels/level16/level16.h"

namespace level16 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

std::vector<UseRule> rules() {
  using engine::itemNames;
  using engine::stageRule;
  using engine::useRule;
  // Either key into the exit lock: the first while it rests on frame 1, the
  // second while it rests on "a2"; it plays on from where it stands.
  UseRule firstKey = stageRule(itemNames({kKey2, kKey3}), "zoom24", "doorMc", "khit", "key_hitted2");
  UseRule secondKey = stageRule(itemNames({kKey2, kKey3}), "zoom24", "doorMc", "khit", "key_hitted3", "a2");
  // The ladder is set up against the game clip's own place `lhit`: its picture shows, nothing plays.
  UseRule ladder = useRule(kLadder, "main2", "", "lhit", "ladder_hitted");
  ladder.shows = "lmc";
  // Each piece on its own outline, met in drawn pixels.
  UseRule pieces =
      engine::setRule(Effect::Set, itemNames({kPuzzle1, kPuzzle2, kPuzzle3, kPuzzle4}), "zoom15", "puzzleMc",
                      "", {"p1", "p2", "p3", "p4"}, "puzzle_hitted", "allpuzzle_hitted", AfterSet::PlayFrom2);
  pieces.hits = {"phit1", "phit2", "phit3", "phit4"};
  pieces.exact = true;
  // Either dice into the first empty place.
  UseRule dice = engine::setRule(Effect::Counter, itemNames({kDice1, kDice2}), "zoom16", "drawMc", "dhit",
                                 {"d1", "d2"}, "dice_hitted", "alldice_hitted", AfterSet::PlayFrom2);
  return {
      useRule(kFood, "zoom2", "dmc", "nhit", "noodles_hitted"),
      useRule(kPinkCluePaper, "iner6", "cmc", "chit", "clue_hitted"),
      firstKey,
      secondKey,
      ladder,
      useRule(kCloth, "iner1", "plateMc", "chit", "cloth_hitted"),
      useRule(kNeedle, "iner5", "balloonMc", "nhit", "needle_hitted"),
      useRule(kKey1, "iner3", "boxMc", "khit", "key_hitted1"),
      useRule(kHammer, "zoom5", "hmc", "hhit", "hammer_hitted"),
      useRule(kHandle, "zoom6", "dmc", "hhit", "handle_hitted"),
      pieces,
      dice,
  };
}

}  // namespace level16
