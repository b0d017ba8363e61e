// Level 3: the rotation puzzle's board and clip, the book locks, the exit
// door, and the module's map, flags and hint pages.
#include <set>

#include "levels/level03/rotation.h"
#include "module.h"
#include "shell/hint_pages.h"

namespace {

using level03::RotationBoard;

// The shortest known solution from the start layout.
const std::vector<int> kSolution = {1, 3, 5, 2, 4, 4, 5, 1, 2, 2, 5, 3, 5, 4, 2, 5, 3, 1, 5};

RotationBoard boardAfter(const std::vector<int>& presses) {
  RotationBoard b;
  b.reset();
  for (int n : presses) b.turn(n);
  return b;
}

std::vector<int> firstPresses(std::size_t n) { return {kSolution.begin(), kSolution.begin() + n}; }

int quadrantOf(int place) { return RotationBoard::aansArr[static_cast<std::size_t>(place)]; }

TEST(RotationBoard, CornerTurnsKeepEveryTileInItsQuadrant) {
  for (std::size_t prefix : {0u, 3u, 7u, 12u, 18u}) {
    for (int corner = 1; corner <= 4; ++corner) {
      SCOPED_TRACE("after " + std::to_string(prefix) + " presses, c" + std::to_string(corner));
      RotationBoard before = boardAfter(firstPresses(prefix)), after = before;
      after.turn(corner);
      int moved = 0;
      for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(quadrantOf(after.num[k]), quadrantOf(before.num[k])) << "b" << k;
        moved += after.num[k] != before.num[k];
      }
      EXPECT_EQ(moved, 4);
    }
  }
  // The centre block is the only way between quadrants: 6 -> 7 -> 11 -> 10 -> 6.
  RotationBoard centre = boardAfter({5});
  for (auto [tile, to] : {std::pair{6, 7}, {7, 11}, {11, 10}, {10, 6}}) EXPECT_EQ(centre.num[tile], to);
}

TEST(RotationBoard, TheSolutionSolvesOnItsLastPressAndNotBefore) {
  RotationBoard b;
  b.reset();
  EXPECT_FALSE(b.solved());
  for (std::size_t i = 0; i < kSolution.size(); ++i) {
    b.turn(kSolution[i]);
    EXPECT_EQ(b.solved(), i + 1 == kSolution.size()) << "press " << i + 1;
  }
  // Solved means every tile lies in the quadrant it belongs in.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(quadrantOf(b.num[k]), RotationBoard::ansArr[k]) << "b" << k;
}

// A tile that has never moved counts with its start value, not with the
// quadrant it stands in; once moved, with the quadrant of its place.
TEST(RotationBoard, AnUnmovedTileIsJudgedByItsStartValue) {
  struct Case {
    std::vector<int> presses;
    int tile;
    bool right;
  };
  const Case cases[] = {
      {{}, 3, true},              // stands in the top right, counts as top left: its answer
      {{2, 2, 2, 2}, 3, false},   // back on its place after a full turn, now judged by it
      {{}, 7, false},             // starts wrong: belongs bottom right
      {{}, 4, true},              // start value and place agree
      {{2, 2, 2, 2}, 4, true},    // and still agree after a full turn
      {{5, 5, 5, 5}, 11, false},  // belongs top left; the centre turns bring it home only on the way
      {{5, 5, 5}, 11, false},     // on place 7: top right
      {{5}, 11, false},           // on place 10: bottom left
      {{5, 5}, 11, true},         // on place 6: top left, where it belongs
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.presses) + " b" + std::to_string(c.tile));
    RotationBoard b = boardAfter(c.presses);
    EXPECT_EQ(b.ans[c.tile] == RotationBoard::ansArr[c.tile], c.right);
  }
}

class Level03 : public fttest::LevelModule {
 protected:
  Level03() : LevelModule(3) {}
  platform::Point at(platform::DisplayObject* d) const { return {d->x, d->y}; }
};

TEST_F(Level03, EveryViewIsReachableAndEveryPropStandsInItsScene) {
  play();
  int links = 0;
  std::set<std::string> seen = walkMap(links);
  // Three rooms and eighteen zoom views; the three close-ups open from items.
  EXPECT_EQ(seen.size(), 21u);
  EXPECT_EQ(seen.count("p7") + seen.count("p15") + seen.count("p17"), 0u);
  EXPECT_EQ(links, 18 + 18 + 4);  // hotspots, back buttons, arrows
  const std::pair<const char*, const char*> props[] = {
      {"GHFGHFHHH_10", "p5"},   {"jhjjj_95", "p7"},
      {"VCZXZCCX_87", "p11"},   {"kjtkjtkjtj_103", "p11"},
      {"CCCC_77", "p18"},       {"XCZCX_104", "p18"},
      {"ZXCCZC_15", "p20"},     {"Symbol15copy3_102", "p16"},
      {"cxvbgfdb_21", "p22"},   {"xzcc_80", "p8"},
      {"cZxcc_13", "p9"},       {"cc_73", "p10"},
      {"xxxxxxxx_83", "p12"},   {"ZXX_85", "p14"},
      {"XZCCCC_18", "p23"},     {"Symbol1copy26_7", "p24"},
      {"Symbol97_101", "p13"},  {"Symbol101_105", "p21"},
      {"Symbol102_107", "p22"}, {"asdfsecs_76", "p1"},
      {"asdfa_79", "p2"},       {"asdfWEDf_94", "p3"},
  };
  for (auto [symbol, scene] : props) EXPECT_EQ(probe_->sceneHolding(symbol), scene) << symbol;
}

TEST_F(Level03, VarHoldsTheLevelsFlagsAllClear) {
  std::vector<std::string> names;
  for (auto* suffix : {"_taken", "_hitted"})
    for (auto* item : {"box1", "coin1", "key1", "pin1", "flower1", "flower2", "flower3", "knife", "book1",
                       "book2", "gem1", "gem2", "gem3", "gem4", "bird1"})
      names.push_back(std::string(item) + suffix);
  for (int k = 1; k <= 9; ++k) names.push_back("check" + std::to_string(k));
  names.insert(names.end(), {"anim_played1", "anim_played2"});
  ASSERT_EQ(names.size() + 3, 44u);  // with Pause, gameScore and cframe
  for (auto& n : names) EXPECT_EQ(flag(n), "false") << n;
  EXPECT_EQ(flag("Pause"), "false");
  EXPECT_EQ(flag("gameScore"), "0");
  EXPECT_EQ(flag("cframe"), "0");
  for (auto* n : {"check10", "anim_played3", "flower4_hitted", "gem5_taken", "piece1_taken"})
    EXPECT_EQ(flag(n), "(none)") << n;
}

// Each press locks input for 301 ms; the board starts afresh on every visit;
// the solving press opens it, input comes back 301 ms later while the opening
// plays, and a press then leaves the finished board alone.
TEST_F(Level03, RotationPuzzleLocksEachPressAndOpensOnItsSolution) {
  play();
  go("p16");
  auto* tiles = dynamic_cast<platform::Clip*>(child("tiles"));
  ASSERT_NE(tiles, nullptr);
  std::vector<platform::Point> start;
  for (int k = 1; k <= 16; ++k) start.push_back(at(tiles->getChildByName("b" + std::to_string(k))));

  ASSERT_TRUE(tap(tiles->getChildByName("c1"), 0));
  EXPECT_TRUE(ft_->inputLocked());
  EXPECT_FALSE(tap(tiles->getChildByName("c2"), 300));  // locked: the press goes nowhere
  EXPECT_TRUE(ft_->inputLocked());
  advance(2);
  EXPECT_FALSE(ft_->inputLocked());
  EXPECT_NE(at(tiles->getChildByName("b1")).x, start[0].x);  // c1 moved b1 one place right

  go("p3");
  go("p16");
  tiles = dynamic_cast<platform::Clip*>(child("tiles"));
  for (int k = 1; k <= 16; ++k) {
    auto p = at(tiles->getChildByName("b" + std::to_string(k)));
    EXPECT_EQ(p.x, start[static_cast<std::size_t>(k - 1)].x) << "b" << k;
    EXPECT_EQ(p.y, start[static_cast<std::size_t>(k - 1)].y) << "b" << k;
  }

  for (std::size_t i = 0; i + 1 < kSolution.size(); ++i)
    ASSERT_TRUE(tap(tiles->getChildByName("c" + std::to_string(kSolution[i])), 320)) << i + 1;
  EXPECT_EQ(flag("check5"), "false");
  ASSERT_TRUE(tap(tiles->getChildByName("c" + std::to_string(kSolution.back())), 0));
  EXPECT_EQ(flag("check5"), "true");
  EXPECT_EQ(tiles->currentFrame(), 2);
  advance(302);
  EXPECT_FALSE(ft_->inputLocked());
  int frame = tiles->currentFrame();
  EXPECT_LT(frame, 13);  // the opening still plays
  auto b1 = at(tiles->getChildByName("b1"));
  ASSERT_TRUE(tap(tiles->getChildByName("c5"), 0));
  EXPECT_FALSE(ft_->inputLocked());
  advance(42);
  EXPECT_GT(tiles->currentFrame(), frame);  // not sent back to frame 2
  EXPECT_EQ(at(tiles->getChildByName("b1")).x, b1.x);
  advance(1000);
  EXPECT_EQ(tiles->currentFrame(), 14);
  ASSERT_TRUE(tap(tiles->getChildByName("flower3"), 400));
  EXPECT_EQ(flag("flower3_taken"), "true");

  // The copy in the mirror shows the finished board; its flower is the same one.
  go("p22");
  auto* copy = dynamic_cast<platform::Clip*>(child("copy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->currentFrame(), 14);
  EXPECT_FALSE(copy->getChildByName("flower3")->visible);
}

// A book lock stands in a zoom view, not in its book's close-up: opened and
// left before its reward is taken, it offers the reward again on return.
TEST_F(Level03, BookLocksOfferTheirRewardAgainWhenLeftOpen) {
  struct Case {
    std::string scene, lock, gate;
    std::vector<int> presses;  // per dial, from frame 1 to the code
    std::string solved, reward;
  };
  const Case cases[] = {
      {"p11", "bookcaselock", "anim_played1", {19, 8, 12, 4}, "check6", "book2"},
      {"p18", "cabinetlock", "anim_played2", {6, 4, 2}, "check7", "gem1"},
  };
  play();
  for (auto& c : cases) {
    SCOPED_TRACE(c.lock);
    go(c.scene);   // its cover rises on the first visit
    advance(100);  // its flag is set on the frame after the unlock
    EXPECT_EQ(flag(c.gate), "true");
    auto* lock = dynamic_cast<platform::Clip*>(child(c.lock));
    ASSERT_NE(lock, nullptr);
    for (std::size_t k = 0; k < c.presses.size(); ++k)
      for (int n = 0; n < c.presses[k]; ++n)
        ASSERT_TRUE(tap(lock->getChildByName("b" + std::to_string(k + 1)))) << k + 1 << " " << n;
    EXPECT_EQ(flag(c.solved), "true");
    advance(1000);
    go("p2");
    go(c.scene);
    lock = dynamic_cast<platform::Clip*>(child(c.lock));
    EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
    ASSERT_TRUE(tap(lock->getChildByName(c.reward), 400));
    EXPECT_EQ(flag(c.reward + "_taken"), "true");
    EXPECT_NE(ft_->itemHolder(c.reward), nullptr);
  }
}

// Before the bird is placed the exit door stays shut on every visit and ends nothing.
TEST_F(Level03, ExitDoorRestsShutUntilTheBirdIsPlaced) {
  play();
  for (int visit = 0; visit < 2; ++visit) {
    go("p24");
    auto* door = dynamic_cast<platform::Clip*>(child("door1"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->currentFrame(), 1);
    advance(3000);
    EXPECT_EQ(probe_->sceneLabel(), "p24");
    go("p1");
  }
}

TEST_F(Level03, HintPagesCoverEveryScene) {
  const auto& pages = shell::hintPages(3);
  std::set<std::string> scenes;
  for (auto& page : pages) {
    EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
    scenes.insert(page.scene);
  }
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(scenes.count("p" + std::to_string(k)), 1u) << "p" << k;
}

}  // namespace
