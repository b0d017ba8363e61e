// Level 26 in the built module: its dial locks (gates, wrapping dials, the
// buttons that turn another dial, the locks that send the game to a room),
// the door-symbol assemblies of "iner1" with the close that uses the halves
// up, and the symbol door's swap panel.
#include "support/built_level.h"

namespace enginetest {
namespace {

using namespace platform;

class Level26 : public BuiltLevel {
 protected:
  Level26() : BuiltLevel(26) {}
  void SetUp() override {
    BuiltLevel::SetUp();
    if (!IsSkipped()) fresh();
  }
  void fresh() { play(); }
  void tapItem(const std::string& item) { pointer(probe_->itemHolder(item), probe_->itemHolder(item)); }
  void take(const std::string& scene, const std::string& pickup) {
    go(scene);
    tap(pickup);
    runtime_->advance(800);
  }
  void taps(const std::string& path, int n) {
    for (int k = 0; k < n; ++k) tap(path);
  }
  // Symbol half 7: the niche's clue, then the chest's 4 10 7 5.
  void takeHalf7() {
    go("zoom14");
    tap("openable_open1.mv");
    runtime_->advance(1000);
    go("zoom15");
    const int turns[] = {3, 9, 6, 4};
    for (int d = 1; d <= 4; ++d) taps("dial_clickNum1_Corrected.L" + std::to_string(d), turns[d - 1]);
    runtime_->advance(1500);
    tap("dial_clickNum1_Corrected.ob");
    runtime_->advance(800);
  }
  void takeHalves() {
    const std::pair<const char*, int> at[] = {{"zoom1", 1},  {"zoom2", 2},  {"zoom6", 3}, {"zoom13", 4},
                                              {"zoom17", 5}, {"zoom19", 6}, {"zoom9", 8}};
    for (auto& [scene, k] : at) take(scene, "holder_symbol_taken" + std::to_string(k) + ".ob");
    takeHalf7();
  }
  // Every half taken and joined, the four door symbols in the door: its swap panel.
  void panel() {
    takeHalves();
    go("zoom9");
    tapItem("i1");
    runtime_->advance(100);
    for (int k = 1; k <= 7; k += 2) {
      tap("assembly_symbol_taken" + std::to_string(k) + ".ob");
      runtime_->advance(800);
    }
    tap("closeBtn");  // the halves are used up: the four symbols show in the column
    runtime_->advance(100);
    go("zoom16");
    for (int k = 15; k <= 18; ++k) drag("i" + std::to_string(k), "door");
    runtime_->advance(600);
    ASSERT_EQ(frame("door"), 2);
  }
  std::vector<int> tiles() {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(frame("door.D" + std::to_string(k)));
    return out;
  }
};

TEST_F(Level26, TheDialLocksWantTheirCodeAndTheirClueAndWrapFromTenToOne) {
  struct Case {
    const char* name;
    const char* clueView;  // seen first ("" none)
    const char* view;
    const char* lock;
    const char* taps;  // the buttons tapped, in turn, by number
    bool opens;
    const char* sentTo;  // where the game clip stands 600 ms on
  };
  const Case cases[] = {
      {"the main4 lock needs no clue", "", "zoom11", "dial_clickNum4_Corrected", "12223334", true, "main3"},
      {"the main3 lock's code before its clue", "", "zoom8", "dial_clickNum3_Corrected", "111112223333",
       false, "zoom8"},
      // Set before the clue is seen, a dial must go once round to stand on its code again.
      {"the main3 lock's code, then its clue", "zoom12", "zoom8", "dial_clickNum3_Corrected", "111112223333",
       true, "main2"},
      {"the buttons turn the other dials", "zoom10", "zoom3", "dial_clickNum2_Corrected", "22211", true,
       "main2"},
      {"the first dial one short", "zoom10", "zoom3", "dial_clickNum2_Corrected", "2221", false, "zoom3"},
  };
  for (auto& c : cases) {
    fresh();
    if (*c.clueView) go(c.clueView);
    go(c.view);
    std::string lock = c.lock;
    for (const char* t = c.taps; *t; ++t) tap(lock + ".L" + std::string(1, *t));
    EXPECT_EQ(flag(lock.substr(5)), c.opens ? "true" : "false") << c.name;
    runtime_->advance(600);
    EXPECT_EQ(probe_->sceneLabel(), c.sentTo) << c.name;
    // The lock itself holds no input lock; an opening shown in the room it sent to plays and lets go.
    runtime_->advance(5000);
    EXPECT_EQ(flag("locked"), "false") << c.name;
  }
  // The chest's code set before the niche is open stays shut; the dials wrap
  // from 10 to 1, so after the clue one more round opens it.
  fresh();
  go("zoom15");
  const std::string chest = "dial_clickNum1_Corrected";
  const int turns[] = {3, 9, 6, 4};
  for (int d = 1; d <= 4; ++d) taps(chest + ".L" + std::to_string(d), turns[d - 1]);
  EXPECT_EQ(frame(chest + ".L2"), 10);
  EXPECT_EQ(flag("clickNum1_Corrected"), "false");
  go("zoom14");
  tap("openable_open1.mv");
  runtime_->advance(1000);
  EXPECT_EQ(flag("Clue1_Saw"), "true");
  go("zoom15");
  EXPECT_EQ(frame(chest + ".L2"), 1);  // shown again, every dial starts on 1
  for (int d = 1; d <= 4; ++d) taps(chest + ".L" + std::to_string(d), turns[d - 1] + 10);
  EXPECT_EQ(flag("clickNum1_Corrected"), "true");
  runtime_->advance(1500);
  EXPECT_EQ(frame(chest), 15);
  EXPECT_TRUE(shown(chest + ".ob"));
}

// Nothing else hands out the door symbols: each joins in "iner1" from its two halves.
TEST_F(Level26, ADoorSymbolJoinsOnceBothItsHalvesAreTaken) {
  take("zoom1", "holder_symbol_taken1.ob");
  go("iner1");
  EXPECT_EQ(frame("assembly_symbol_taken1"), 1);
  EXPECT_TRUE(shown("assembly_symbol_taken1.c1"));
  EXPECT_FALSE(shown("assembly_symbol_taken1.c2"));
  EXPECT_FALSE(shown("assembly_symbol_taken3.c1"));
  take("zoom2", "holder_symbol_taken2.ob");
  go("iner1");
  ASSERT_EQ(frame("assembly_symbol_taken1"), 2);
  EXPECT_TRUE(shown("assembly_symbol_taken1.ob"));
  EXPECT_EQ(frame("assembly_symbol_taken3"), 1);
  tap("assembly_symbol_taken1.ob");
  tap("assembly_symbol_taken1.ob");  // a second tap during the flight takes nothing
  runtime_->advance(800);
  EXPECT_EQ(flag("doorsymbol_taken1"), "true");
  EXPECT_EQ(record().get("doorsymbol_taken1"), Json(true));
  EXPECT_EQ(probe_->heldItems().size(), 3u);
  go("main1");
  go("iner1");
  EXPECT_EQ(frame("assembly_symbol_taken1"), 2);
  EXPECT_FALSE(shown("assembly_symbol_taken1.ob"));
}

TEST_F(Level26, ClosingTheHalvesUsesThemUpOnlyOnceAllFourSymbolsAreTaken) {
  takeHalves();
  ASSERT_EQ(probe_->heldItems().size(), 8u);
  go("zoom9");
  for (int k = 1; k <= 7; k += 2) {
    tapItem("i1");  // any half opens the close-up
    runtime_->advance(100);
    ASSERT_EQ(probe_->sceneLabel(), "iner1");
    tap("assembly_symbol_taken" + std::to_string(k) + ".ob");
    runtime_->advance(800);
    tap("closeBtn");
    runtime_->advance(100);
    EXPECT_EQ(probe_->sceneLabel(), "zoom9");
    // Halves stay until the fourth symbol is in; then all eight go.
    std::size_t held = probe_->heldItems().size();
    EXPECT_EQ(held, k < 7 ? 8u + (k + 1) / 2 : 4u) << k;
  }
}

TEST_F(Level26, TheSwapPanelOpensOnTheOrderItsSymbolsShow) {
  panel();
  struct Case {
    std::vector<int> presses;
    std::vector<int> tiles;
    bool solved;
  };
  const Case cases[] = {
      {{2, 2}, {1, 2, 3, 4}, false},  // a tile pressed twice swaps with itself
      {{1, 2, 2, 3}, {2, 3, 1, 4}, false},
      {{1, 1, 1, 3}, {3, 2, 1, 4}, true},
      {{2, 4, 2, 4, 3, 1}, {3, 2, 1, 4}, true},
  };
  for (auto& c : cases) {
    go("zoom22");
    go("zoom16");
    ASSERT_EQ(frame("door"), 2);
    EXPECT_EQ(tiles(), (std::vector<int>{1, 2, 3, 4}));
    for (int k : c.presses) tap("door.D" + std::to_string(k));
    EXPECT_EQ(tiles(), c.tiles);
    EXPECT_EQ(flag("swap_puzdone"), c.solved ? "true" : "false");
    if (c.solved) break;
  }
  runtime_->advance(150);
  EXPECT_EQ(frame("door"), 2);
  runtime_->advance(2000);
  EXPECT_EQ(frame("door"), 17);
  EXPECT_TRUE(shown("door.main5"));
  EXPECT_EQ(flag("locked"), "false");
  go("main4");
  go("zoom16");
  EXPECT_EQ(frame("door"), 17);
}

TEST_F(Level26, AHalfDonePanelLeftStartsAfreshAndALeftOpeningStaysSolved) {
  panel();
  tap("door.D1");
  tap("door.D2");
  EXPECT_EQ(tiles(), (std::vector<int>{2, 1, 3, 4}));
  tap("door.D4");  // picked, then left
  go("main4");
  go("zoom16");
  EXPECT_EQ(tiles(), (std::vector<int>{1, 2, 3, 4}));
  tap("door.D3");  // the pick before leaving is gone: this one only picks
  EXPECT_EQ(tiles(), (std::vector<int>{1, 2, 3, 4}));
  tap("door.D1");
  EXPECT_EQ(flag("swap_puzdone"), "true");
  // Left before its 200 ms, the door opens nothing then, and stands open on the next visit.
  go("main4");
  runtime_->advance(500);
  EXPECT_EQ(probe_->sceneLabel(), "main4");
  go("zoom16");
  EXPECT_EQ(frame("door"), 17);
}

}  // namespace
}  // namespace enginetest
