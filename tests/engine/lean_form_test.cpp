// The lean form of the game clip: a title that reads nothing, Play always
// afresh, Continue restoring the record, no effects button, play again
// through the level root's frame 2.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& leanTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.form = leanForm();
    return l;
  }();
  return t;
}

class LeanForm : public EngineTest {
 protected:
  // What a game left in "main2" after 7 seconds, with `gate` set, leaves behind.
  void leaveASave() {
    record().set("saved", "saved");
    record().set("labelname", "main2");
    record().set("timeCount", 7);
    record().set("gate", true);
  }
  GameMc& open() { return load(leanTables()); }
};

TEST_F(LeanForm, TheTitleShowsContinueOnlyOverASaveAndRestoresNothing) {
  for (bool saved : {false, true}) {
    record().clear();
    if (saved)
      leaveASave();
    else
      record().set("gate", true);  // left without a game in progress
    GameMc& g = open();
    EXPECT_EQ(g.at("continuebtn")->visible, saved);
    EXPECT_EQ(g.at("mbut"), nullptr);
    // Standing where they belong from the first frame: nothing flies in.
    EXPECT_DOUBLE_EQ(g.at("playbtn")->y, leanTables().title.play.y);
    EXPECT_DOUBLE_EQ(g.at("continuebtn")->y, leanTables().title.cont.y);
    EXPECT_FALSE(Data::flag("gate"));
    EXPECT_EQ(Data::timeCount, 0);
    EXPECT_EQ(record().has("gate"), saved);  // a record without "saved" is cleared
  }
}

TEST_F(LeanForm, PlayAlwaysStartsAfreshAndContinueRestores) {
  struct Case {
    bool saved, play;
  };
  const Case cases[] = {{false, true}, {true, true}, {true, false}};
  for (auto& c : cases) {
    record().clear();
    if (c.saved) leaveASave();
    GameMc& g = open();
    if (c.play) {
      g.playfn();
      EXPECT_EQ(g.currentLabel(), "inst");
      EXPECT_FALSE(record().has("saved"));
      EXPECT_FALSE(record().has("gate"));
      EXPECT_FALSE(record().has("langvar"));  // the lean Play writes none
      EXPECT_FALSE(Data::flag("gate"));
      g.backfn();
    } else {
      g.continuefun();
      EXPECT_TRUE(Data::flag("gate"));
      EXPECT_EQ(Data::timeCount, 7);
    }
    advance(300);
    EXPECT_EQ(g.currentLabel(), c.play ? "main1" : "main2");
    EXPECT_EQ(g.at("effectsoundbtn"), nullptr);
    EXPECT_NE(g.at("btnMute"), nullptr);
  }
}

TEST_F(LeanForm, PlayAgainGoesThroughTheRootAndKeepsTheGameClip) {
  record().clear();
  GameMc& g = open();
  g.playfn();
  g.backfn();
  advance(300);
  for (int round = 1; round <= 2; ++round) {
    g.storeFlag("gate");
    g.goScene("end");
    advance(50);
    EXPECT_FALSE(record().has("gate"));
    tap(g.at("playagnbtn"));
    advance(50);
    auto* root = dynamic_cast<Clip*>(root_.get());
    EXPECT_EQ(root->currentFrame(), 2);
    ASSERT_EQ(root->getChildByName("gameMc"), &g);  // the shell's watch still finds it
    EXPECT_EQ(g.currentLabel(), "start");
    EXPECT_FALSE(g.at("continuebtn")->visible);
    EXPECT_FALSE(Data::flag("gate"));
    tap(g.at("playbtn"));
    tap(g.at("backbtn"));
    advance(300);
    EXPECT_EQ(g.currentLabel(), "main1");
  }
}

// The resumable form keeps its own edges: the same tables without the lean form.
TEST_F(LeanForm, TheResumableFormStillRestoresOnItsTitleAndPlaysAgainOnItsOwnTitle) {
  record().clear();
  leaveASave();
  GameMc& g = load();
  EXPECT_TRUE(Data::flag("gate"));
  EXPECT_NE(g.at("mbut"), nullptr);
  g.playfn();
  EXPECT_TRUE(record().has("langvar"));
  g.backfn();
  advance(300);
  EXPECT_NE(g.at("effectsoundbtn"), nullptr);
  g.goScene("end");
  advance(50);
  tap(g.at("playagnbtn"));
  advance(50);
  EXPECT_EQ(dynamic_cast<Clip*>(root_.get())->currentFrame(), 1);
  EXPECT_EQ(g.currentLabel(), "start");
}

}  // namespace
}  // namespace enginetest
