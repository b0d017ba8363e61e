// Play again through a new game clip on the root's frame 2, and the rows of
// the fresh-start levels: a lock that takes an item out whenever it shows
// open, and the quiet one-tap openable.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& freshTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.form = freshStartForm();
    l.form.playAgainAtRoot = true;
    l.form.newGameAtRoot = true;
    return l;
  }();
  return t;
}

class FreshRows : public EngineTest {
 protected:
  // Leaves the shared flags as a freshly loaded level movie has them.
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  GameMc& open(std::shared_ptr<Library> lib = miniLibrary(freshTables())) {
    if (root_) host_->removeChild(root_.get());
    Data::resets();  // as a freshly loaded level movie has them
    lib_ = std::move(lib);
    root_ = makeLevelRoot(lib_, "", "", true);
    host_->addChild(root_);
    advance(50);
    return game();
  }
  GameMc& playFresh(std::shared_ptr<Library> lib = miniLibrary(freshTables())) {
    GameMc& g = open(std::move(lib));
    tap(g.at("playbtn"));
    advance(300);
    return game();
  }
};

TEST_F(FreshRows, PlayAgainStartsANewGameClipOnItsTitle) {
  record().clear();
  GameMc* first = &playFresh();
  for (int round = 1; round <= 2; ++round) {
    GameMc& g = game();
    g.storeFlag("gate");
    g.goScene("end");
    advance(50);
    tap(g.at("playagnbtn"));
    advance(50);
    auto* root = dynamic_cast<Clip*>(root_.get());
    EXPECT_EQ(root->currentFrame(), 2);
    GameMc& now = game();
    // A new clip on the first play again; the second sends that one back to its title.
    if (round == 1) {
      EXPECT_NE(&now, first);
    }
    EXPECT_EQ(now.currentLabel(), "start");
    EXPECT_FALSE(Data::flag("gate"));
    EXPECT_FALSE(record().has("gate"));
    tap(now.at("playbtn"));
    advance(300);
    EXPECT_EQ(now.currentLabel(), "main1");
  }
}

// The mini level's lock of "zoom1" as a row says.
std::shared_ptr<Library> withLock(DialLockRow row) {
  auto lib = miniLibrary(freshTables());
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addDialLock(*lib, "Lock2", std::move(row), box);
  return lib;
}

TEST_F(FreshRows, AnOpenLockTakesItsItemOutEachTimeItShows) {
  record().clear();
  GameMc& g = playFresh(withLock(
      {.letter = 'L', .targets = {2}, .solved = "solved1", .release = 4, .rest = 5, .removesAtRest = 3}));
  pick(3);
  g.goScene("zoom1");
  tap(g.at("lock.L1"));
  EXPECT_TRUE(Data::flag("solved1"));
  EXPECT_EQ(shownItems(), std::vector<int>{3});  // still held while it opens
  advance(1000);
  EXPECT_TRUE(shownItems().empty());
  // Shown open again with the item given back: it goes again; without it nothing happens.
  g.goScene("main1");
  pick(3);
  g.goScene("zoom1");
  EXPECT_TRUE(shownItems().empty());
  g.goScene("main1");
  g.goScene("zoom1");
  EXPECT_TRUE(shownItems().empty());
  EXPECT_FALSE(Data::locked());
}

TEST_F(FreshRows, AQuietOpenableTapsOnceAndKeepsItsFlagOutOfTheRecord) {
  record().clear();
  auto lib = miniLibrary(freshTables());
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addOpenable(*lib, "Lock2",
              {.flag = "solved1", .release = 3, .rest = 4, .item = 6, .itemFlag = "taken6", .quietTap = true},
              box);
  GameMc& g = playFresh(lib);
  g.goScene("zoom1");
  tap(g.at("lock.mv"));
  EXPECT_TRUE(Data::flag("solved1"));
  EXPECT_FALSE(record().has("solved1"));
  EXPECT_FALSE(g.at("lock.mv")->hasListener(Ev::Click, "mvfunc"));
  advance(500);
  EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 4);
  EXPECT_FALSE(Data::locked());
}

}  // namespace
}  // namespace enginetest
