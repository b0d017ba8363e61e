// Level 29 in the built module: the ring puzzle of "zoom24" (taps that move
// nothing, the shortest solution, a fresh start at every showing), the
// Chisel on either eye first, the skeleton lock's wrapping bones and the
// symbol assembly with one piece owned.
#include "support/built_level.h"

namespace {

class Level29 : public enginetest::BuiltLevel {
 protected:
  Level29() : BuiltLevel(29) {}
  void play() {
    open();
    tap("playbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  void drag(const std::string& item, const std::string& target) {
    platform::DisplayObject* from = probe_->itemHolder(item);
    platform::DisplayObject* to = game_->at(target);
    ASSERT_NE(from, nullptr) << item;
    ASSERT_NE(to, nullptr) << target;
    platform::Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  void take(const std::string& scene, const std::string& holder) {
    go(scene);
    tap(holder + ".ob");
    runtime_->advance(800);
  }
  std::vector<int> ring() {
    std::vector<int> faces;
    for (int p = 1; p <= 9; ++p) faces.push_back(frame("ring_puzzlesolved1.L" + std::to_string(p)));
    return faces;
  }
  bool shown(platform::DisplayObject* d) { return d && d->visible; }
  void tapItem(const std::string& id) {
    platform::DisplayObject* h = probe_->itemHolder(id);
    ASSERT_NE(h, nullptr) << id;
    platform::Point p = h->bounds().centre();
    runtime_->stage().pointerMove(p.x, p.y);
    runtime_->stage().pointerDown(p.x, p.y);
    runtime_->stage().pointerUp(p.x, p.y);
  }
};

TEST_F(Level29, TheRingMovesOnlyAPieceBesideTheEmptyPlaceAndOpensOnItsGoal) {
  const std::vector<int> start = {1, 3, 5, 7, 9, 2, 4, 6, 8};
  struct Case {
    const char* what;
    std::vector<int> taps;
    std::vector<int> faces;
    bool solved;
  };
  const Case cases[] = {
      {"the empty centre", {1}, start, false},
      {"a ring piece into the centre", {2}, {3, 1, 5, 7, 9, 2, 4, 6, 8}, false},
      {"a place that does not border the empty one", {2, 6}, {3, 1, 5, 7, 9, 2, 4, 6, 8}, false},
      {"a ring neighbour into the ring", {2, 3}, {3, 5, 1, 7, 9, 2, 4, 6, 8}, false},
      {"the shortest solution",
       {5, 4, 3, 2, 1, 6, 7, 8, 9, 2, 1, 5, 6, 7, 1, 4, 5, 1},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       true},
  };
  for (auto& c : cases) {
    play();
    go("zoom24");
    ASSERT_EQ(ring(), start);
    for (int p : c.taps) tap("ring_puzzlesolved1.L" + std::to_string(p));
    EXPECT_EQ(ring(), c.faces) << c.what;
    EXPECT_EQ(flag("puzzlesolved1"), c.solved ? "true" : "false") << c.what;
    // Solved, the places take no more taps; 400 ms later it opens and offers the Scroll.
    if (c.solved) {
      tap("ring_puzzlesolved1.L2");
      EXPECT_EQ(ring(), c.faces);
    }
    runtime_->advance(1200);
    EXPECT_EQ(frame("ring_puzzlesolved1"), c.solved ? 15 : 1) << c.what;
    EXPECT_EQ(flag("locked"), "false");
    // Every showing lays the start out again, solved or not.
    go("zoom23");
    go("zoom24");
    EXPECT_EQ(ring(), start) << c.what;
  }
}

// Either eye may be struck first: the first gives the Chisel back in the same
// slot, the second takes it out and sends the game to "main1"; the stand then
// plays its second stage on the next showing.
TEST_F(Level29, TheChiselWorksEitherEyeFirst) {
  for (const char* first : {"eye1", "eye2"}) {
    std::string second = std::string(first) == "eye1" ? "eye2" : "eye1";
    play();
    take("zoom2", "holder_stand_taken1");
    take("zoom8", "holder_chisel_taken1");
    go("zoom5");
    drag("i3", first);
    EXPECT_EQ(flag("chisel_hit1"), "false") << "before the stand";
    go("zoom3");
    drag("i1", "stand");
    runtime_->advance(3000);
    go("zoom5");
    platform::DisplayObject* chisel = probe_->itemHolder("i3");
    drag("i3", first);
    EXPECT_EQ(flag(std::string("chisel_hit") + first[3]), "true") << first;
    EXPECT_EQ(flag(std::string("chisel_hit") + second[3]), "false") << first;
    EXPECT_FALSE(shown(chisel));
    runtime_->advance(3000);
    EXPECT_EQ(probe_->itemHolder("i3"), chisel) << first;
    EXPECT_TRUE(shown(chisel));
    EXPECT_EQ(probe_->sceneLabel(), "zoom5");
    drag("i3", second);
    runtime_->advance(3000);
    EXPECT_EQ(probe_->sceneLabel(), "main1") << first;
    EXPECT_FALSE(shown(probe_->itemHolder("i3")));
    go("zoom3");
    runtime_->advance(3000);
    EXPECT_EQ(frame("stand"), 110) << first;
    EXPECT_EQ(flag("animation_play1"), "true");
  }
}

// The bones have four positions and turn from the last back to the first;
// the lock opens on all three at their second position, once the Clue
// paper has been read.
TEST_F(Level29, TheSkeletonLockWrapsItsBonesAndWaitsForTheCluePaper) {
  struct Case {
    bool read;
    std::vector<int> taps;
    bool opens;
  };
  const Case cases[] = {
      {false, {1, 1, 1}, false},
      {true, {1, 1, 1}, true},
      {true, {5, 1, 1}, true},   // once round: the fourth tap shows the first position again
      {true, {4, 1, 1}, false},  // on its first position
  };
  for (auto& c : cases) {
    play();
    if (c.read) go("iner3");
    go("main4");
    for (int b = 1; b <= 3; ++b)
      for (int t = 0; t < c.taps[static_cast<std::size_t>(b - 1)]; ++t)
        tap("dial_clickNum1_Corrected.L" + std::to_string(b));
    EXPECT_EQ(flag("clickNum1_Corrected"), c.opens ? "true" : "false");
    runtime_->advance(1500);
    EXPECT_EQ(frame("dial_clickNum1_Corrected"), c.opens ? 17 : 1);
    EXPECT_EQ(flag("locked"), "false");
  }
}

// With one Symbol piece owned the assembly shows that half only and offers
// nothing; closing it keeps the piece.
TEST_F(Level29, TheSymbolAssemblyShowsOnlyThePieceOwned) {
  play();
  take("zoom2", "holder_stand_taken1");
  take("zoom8", "holder_chisel_taken1");
  go("zoom3");
  drag("i1", "stand");
  runtime_->advance(3000);
  go("zoom5");
  drag("i3", "eye1");
  runtime_->advance(3000);
  drag("i3", "eye2");
  runtime_->advance(3000);
  go("zoom3");
  runtime_->advance(3000);
  tap("stand.ob");
  runtime_->advance(800);
  ASSERT_EQ(flag("doorpiece_taken1"), "true");
  go("zoom10");
  tapItem("i2");
  runtime_->advance(100);
  ASSERT_EQ(probe_->sceneLabel(), "iner1");
  EXPECT_EQ(frame("assembly_doorpiece_taken1"), 1);
  EXPECT_TRUE(shown(game_->at("assembly_doorpiece_taken1.c1")));
  EXPECT_FALSE(shown(game_->at("assembly_doorpiece_taken1.c2")));
  tap("closeBtn");
  runtime_->advance(100);
  EXPECT_EQ(probe_->sceneLabel(), "zoom10");
  EXPECT_TRUE(shown(probe_->itemHolder("i2")));
}

}  // namespace
