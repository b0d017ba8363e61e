// Row options of the kinds: a lock checked only by its OK button, a flag a
// lock stores on every arrival at its last frame, a kept tool that the
// target hands to a game-clip operation, and item-set parts of their own.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class RowOptions : public EngineTest {
 protected:
  // The mini level with its lock on zoom1 and its kept tool's target replaced.
  GameMc& playWith(DialLockRow lock,
                   TargetRow tool = {.release = 5, .rest = 6, .giveBackFrame = 5, .giveBackItem = 4}) {
    auto lib = miniLibrary();
    PropArt box;
    box.look = panel(120, 120, "box", {}, kPanelFace);
    addDialLock(*lib, "Lock2", std::move(lock), box);
    addTarget(*lib, "Tool1", std::move(tool), box);
    return playLibrary(lib);
  }
  int lockFrame() { return game().as<Clip>("lock")->currentFrame(); }
};

const DialLockRow kOkLock = {.targets = {3},
                             .gate = "gate",
                             .usesItem = 3,
                             .solved = "solved1",
                             .release = 4,
                             .rest = 5,
                             .okBut = true};

TEST_F(RowOptions, TheOkLockIsCheckedOnlyByOkAndComesBackClosed) {
  struct Case {
    int taps;  // on the dial
    bool gate, ok, opens;
  };
  const Case cases[] = {
      {2, true, false, false},  // right, but OK not pressed
      {2, false, true, false},  // OK without the gate
      {1, true, true, false},   // OK on the wrong face
      {2, true, true, true},
  };
  for (auto& c : cases) {
    GameMc& g = playWith(kOkLock);
    pick(3);
    if (c.gate) g.storeFlag("gate");
    g.goScene("zoom1");
    for (int i = 0; i < c.taps; ++i) tap(g.at("lock.N1"));
    EXPECT_FALSE(Data::flag("solved1"));
    if (c.ok) tap(g.at("lock.okBut"));
    EXPECT_EQ(Data::flag("solved1"), c.opens);
    EXPECT_EQ(shownItems().empty(), c.opens);
    advance(800);
    EXPECT_EQ(lockFrame(), c.opens ? 5 : 1);
    EXPECT_FALSE(Data::locked());
    // Shown again, solved or not, it stands closed with its dial on frame 1.
    g.goScene("main1");
    g.goScene("zoom1");
    advance(50);
    EXPECT_EQ(lockFrame(), 1);
    EXPECT_EQ(g.as<Clip>("lock.N1")->currentFrame(), 1);
  }
}

TEST_F(RowOptions, ASecondOkWithinTheDelayStartsTheOpeningAgain) {
  DialLockRow row = kOkLock;
  row.release = 30;
  row.rest = 31;
  GameMc& g = playWith(row);
  g.storeFlag("gate");
  g.goScene("zoom1");
  tap(g.at("lock.N1"));
  tap(g.at("lock.N1"));
  tap(g.at("lock.okBut"));
  advance(200);
  tap(g.at("lock.okBut"));
  advance(350);  // the first timer has started the opening, under the lock
  EXPECT_TRUE(Data::locked());
  int before = lockFrame();
  EXPECT_GT(before, 2);
  advance(100);  // the second timer starts it over from frame 2
  EXPECT_LT(lockFrame(), before);
  advance(3000);
  EXPECT_EQ(lockFrame(), 31);
  EXPECT_FALSE(Data::locked());
}

TEST_F(RowOptions, ALockStoresItsLastFrameFlagOnEveryArrival) {
  DialLockRow row = {.targets = {2, 3}, .solved = "solved1", .release = 4, .rest = 5, .sets = "solved3"};
  GameMc& g = playWith(row);
  g.goScene("zoom1");
  tap(g.at("lock.N1"));
  tap(g.at("lock.N2"));
  tap(g.at("lock.N2"));
  EXPECT_FALSE(Data::flag("solved3"));  // not before the last frame
  advance(800);
  EXPECT_TRUE(Data::flag("solved3"));
  EXPECT_EQ(record().get("solved3"), Json(true));
  // Through the guard of a lock shown again open.
  g.storeFlag("solved3", false);
  g.goScene("main1");
  g.goScene("zoom1");
  advance(50);
  EXPECT_EQ(lockFrame(), 5);
  EXPECT_TRUE(Data::flag("solved3"));
}

TEST_F(RowOptions, AKeptToolGoesToTheTargetsOperationInPlaceOfComingBack) {
  int calls = 0;
  TargetRow tool = {
      .release = 5, .rest = 6, .giveBackFrame = 5, .giveBackItem = 4, .atGiveBack = [&calls](GameMc&) {
        ++calls;
      }};
  GameMc& g = playWith({.targets = {2}, .solved = "solved1", .release = 4, .rest = 5}, tool);
  pick(4);
  drop(4, "tool");
  EXPECT_TRUE(Data::flag("used4"));
  advance(1000);
  EXPECT_EQ(calls, 1);
  // The operation did not give it back: the holder stays hidden in its kept slot.
  EXPECT_FALSE(g.holderOf("i4")->visible);
  EXPECT_EQ(shownItems(), std::vector<int>{4});
  EXPECT_FALSE(Data::locked());
}

TEST_F(RowOptions, AnItemSetsPartsMayEachHaveASymbolOfTheirOwn) {
  auto lib = miniLibrary();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addItemSet(*lib, "Coins",
             {.partSymbols = {"Hole", "Spot"},
              .parts = {{-30, 20}, {30, 20}},
              .partFlags = "coin",
              .complete = "allcoins",
              .release = 4,
              .rest = 5,
              .hit = {-60, -60, 120, 40}},
             box);
  GameMc& g = playLibrary(lib);
  g.goScene("main2");
  EXPECT_EQ(g.at("coins.b1")->symbol, "Hole");
  EXPECT_EQ(g.at("coins.b2")->symbol, "Spot");
}

}  // namespace
}  // namespace enginetest
