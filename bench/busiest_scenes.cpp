// Tick + draw of the busiest scene of every built level, at the design size
// (800x480) and stretched to a 1920x1080 window. One row per level: a new
// level adds its row here.
#include <string>
#include <vector>

#include "level_scene.h"

namespace {

using platform::Clip;
using platform::Runtime;

// How a row reaches its scene and keeps it busy.
struct Row {
  const char* name;
  std::function<void(benchmark::State&, bench::Window)> run;
};

// The first `lines` lines of a walkthrough, played as a player would; `each`
// runs before each timed frame.
Row played(const char* name, const char* script, int lines, bench::EachFrame each = {}) {
  return {name, [=](benchmark::State& s, bench::Window w) {
            bench::playedSceneTickAndDraw(s, script, lines, each, w);
          }};
}

// A jump to `scene` of `level` from its title through "init".
Row jumped(const char* name, int level, const char* scene, std::function<void(Clip&)> setUp = {},
           bench::EachFrame each = {}) {
  return {name, [=](benchmark::State& s, bench::Window w) {
            bench::sceneTickAndDraw(s, level, scene, setUp, each, w);
          }};
}

const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      // Level 1, room 6, holding what the first six rooms give.
      played("Level01RoomSix", "level01.drive", 440),
      // Level 2, the floor board's path puzzle part-way through a path.
      played("Level02PathPuzzle", "level02.drive", 402),
      // Level 3, the tile board while its blocks turn; the corner blocks only
      // ever turn within their quadrants, so the board never solves.
      jumped("Level03TileBoardTurning", 3, "p16", {},
             [next = 0](Clip& game, Runtime& runtime) mutable {
               auto* tiles = game.getChildByName("tiles");
               if (tiles && game.mouseChildren)
                 bench::press(runtime, tiles->getChildByName("c" + std::to_string(1 + next++ % 4)));
             }),
      // Level 4, the ball box on its tile stage, with its six balls in and a tile picked.
      played("Level04BallBox", "level04.drive", 395),
      // Level 5, the button panel while its opening plays: the buttons, the
      // box and the input lock all change.
      jumped("Level05PanelFrame", 5, "p20", {},
             [](Clip& game, Runtime&) {
               auto* panel = dynamic_cast<Clip*>(game.getChildByName("panel"));
               if (panel && panel->currentFrame() >= panel->totalFrames() - 1) panel->gotoAndPlay(2);
             }),
      // Level 6, the swap panel's sixteen tiles part-way through the swaps, one tile marked.
      played("Level06SwapPanel", "level06.drive", 332),
      // Level 7, the flower box of p4 showing all eight flowers, as the last drop leaves it.
      jumped("Level07FlowerBox", 7, "p4",
             [](Clip& game) {
               if (auto* box = game.getChildByName("door1"))
                 for (int k = 1; k <= 8; ++k)
                   if (auto* flower = box->getChildByName("flower" + std::to_string(k)))
                     flower->visible = true;
             }),
      // Level 8, the sixteen-dial lock of p17.
      jumped("Level08BigLock", 8, "p17"),
      // Level 9, the needle gauge sweeping and lighting its lamps in "zoom3".
      played("Level09NeedleGauge", "level09.drive", 101),
      // Level 10, the picture puzzle in "zoom10" with a tile marked, part-way to the picture.
      played("Level10PicturePuzzle", "level10.drive", 213),
      // Level 11, the seed pot growing after the chemical; the growth starts
      // again whenever it ends, so every timed frame animates.
      played("Level11SeedPotGrowing", "level11.drive", 250,
             [](Clip& game, Runtime&) {
               auto* pot = dynamic_cast<Clip*>(game.getChildByName("potMc"));
               if (pot && pot->currentFrame() >= 171) pot->gotoAndPlay(44);
             }),
      // Level 12, room 3 with its eleven view buttons while the light plays
      // after the Rocket; the light starts again whenever it ends.
      played("Level12LightInRoomThree", "level12.drive", 317,
             [](Clip& game, Runtime&) {
               auto* light = dynamic_cast<Clip*>(game.getChildByName("lightMc"));
               if (light && light->currentFrame() >= 117) light->gotoAndPlay(2);
             }),
      // Level 13, the ring puzzle's forty tiles and five buttons, the rings part-turned.
      played("Level13RingPuzzle", "level13.drive", 184),
      // Level 14, the doll picture in "iner1" dressed in all six dresses, sliding aside.
      played("Level14DollPicture", "level14.drive", 141),
      // Level 15, the button panel of room 3 with its twelve dials and buttons, part-way through its code.
      played("Level15ButtonPanel", "level15.drive", 312),
      // Level 16, the puzzle board in "zoom15" with three of its four pieces in.
      played("Level16PuzzleBoard", "level16.drive", 205),
      // Level 17, the button board with its four buttons in and its dials part-way through the code.
      played("Level17ButtonBoard", "level17.drive", 170),
      // Level 18, the switch panel of room 3 with its cover open and twelve switches, part-way through its
      // pattern.
      played("Level18SwitchPanel", "level18.drive", 365),
      // Level 19, the picture frame with its pieces and lock box, the strip full.
      played("Level19PictureFrame", "level19.drive", 307),
      // Level 20, the two clue reveals of "zoom32" playing; each starts again whenever it ends.
      jumped("Level20ClueReveals", 20, "zoom32", {},
             [](Clip& game, Runtime&) {
               for (const char* name : {"reveal1", "reveal2"})
                 if (auto* reveal = dynamic_cast<Clip*>(game.getChildByName(name));
                     reveal && reveal->currentFrame() >= reveal->totalFrames())
                   reveal->gotoAndPlay(2);
             }),
      // Level 21, the shark pool of "zoom3a" with the gun laid in, the shark swimming its loop.
      played("Level21SharkPool", "level21.drive", 379),
      // Level 22, the sliding puzzle in a move: tile 3 slides up to the empty
      // place and back, glowing, whenever the last move has ended.
      played("Level22SlidingMove", "level22.drive", 308,
             [up = true](Clip& game, Runtime& runtime) mutable {
               auto* board = game.getChildByName("sliding_puzzlesolved10");
               if (!board || !board->mouseChildren) return;
               auto* tiles = board->getChildByName("puz1");
               bench::press(runtime, tiles ? tiles->getChildByName(up ? "i3" : "i19") : nullptr);
               up = !up;
             }),
      // Level 25, the ground's last stage: the plant grows, with the column
      // holding what the route gathers; the growth starts again at its end.
      played("Level25GroundGrowing", "level25.drive", 123,
             [](Clip& game, Runtime&) {
               auto* ground = dynamic_cast<Clip*>(game.getChildByName("ground"));
               if (ground && ground->currentFrame() >= 296) ground->gotoAndPlay(225);
             }),
      // Level 25, the finale of "main1" rowing home, kept short of its end.
      played("Level25Finale", "level25.drive", 313,
             [](Clip& game, Runtime&) {
               auto* finale = dynamic_cast<Clip*>(game.getChildByName("finale_boatpart_hit1"));
               if (finale && finale->currentFrame() >= 148) finale->gotoAndPlay(2);
             }),
      // Level 28, the button box's panel of 50 tiles: a tile of the current
      // colour lights on every frame, a tile of another colour puts them out.
      played("Level28TilePanel", "level28.drive", 362,
             [k = 0](Clip& game, Runtime& runtime) mutable {
               auto* box = game.getChildByName("box");
               if (!box) return;
               k = k % 15 + 1;
               bench::press(runtime, box->getChildByName(k < 15 ? "r" + std::to_string(k) : "b1"));
             }),
      // Level 24, room 3 with its six view buttons while the finale plays;
      // it starts again before its last frame, so the level never ends.
      played("Level24FinaleInRoomThree", "level24.drive", 295,
             [](Clip& game, Runtime&) {
               auto* finale = dynamic_cast<Clip*>(game.getChildByName("finale_chain_hit1"));
               if (finale && finale->currentFrame() >= 60) finale->gotoAndPlay(2);
             }),
      // Level 27, room 1 with its seven view buttons while the way out opens,
      // started again before its last frame would end the level.
      played("Level27ExitInRoomOne", "level27.drive", 280,
             [](Clip& game, Runtime&) {
               auto* exit = dynamic_cast<Clip*>(game.getChildByName("finale_key_hit1"));
               if (exit && exit->currentFrame() >= 48) exit->gotoAndPlay(2);
             }),
      // Level 23, the finale of "main1": the gate opening under the input lock,
      // started again before its last frame would end the level.
      played("Level23Finale", "level23.drive", 303,
             [](Clip& game, Runtime&) {
               auto* gate = dynamic_cast<Clip*>(game.getChildByName("finale_chain_hit1"));
               if (gate && gate->currentFrame() >= 220) gate->gotoAndPlay(2);
             }),
      // Level 26, the symbol door's swap panel under its four door symbols,
      // with the key and the symbols in the column.
      played("Level26SwapPanel", "level26.drive", 218),
      // Level 30, the swap board's twelve tiles with the goal beside them, one tile picked.
      played("Level30SwapBoard", "level30.drive", 98),
      // Level 29, the ring puzzle of "zoom24": a ring piece slid into the
      // centre and back, never reaching the goal.
      jumped("Level29Ring", 29, "zoom24", {},
             [next = 0](Clip& game, Runtime& runtime) mutable {
               auto* ring = game.getChildByName("ring_puzzlesolved1");
               if (ring && game.mouseChildren)
                 bench::press(runtime, ring->getChildByName(next++ % 2 ? "L1" : "L2"));
             }),
  };
  return all;
}

const bool registered = [] {
  for (const Row& row : rows())
    for (bench::Window w : {bench::Window{800, 480}, bench::Window{1920, 1080}})
      benchmark::RegisterBenchmark(
          (std::string("BusiestScene/") + row.name + "/" + std::to_string(w.w) + "x" + std::to_string(w.h))
              .c_str(),
          [&row, w](benchmark::State& s) { row.run(s, w); })
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
