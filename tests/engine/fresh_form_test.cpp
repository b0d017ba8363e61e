// The fresh-start form of the game clip: a title with Play and Instructions
// that drops a game left in progress without resetting, Play writing
// "langvar" and going straight to "game", a record written but never read
// back, and play again back to the same game clip's title.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& freshTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.form = freshStartForm();
    l.form.playAgainAtRoot = false;   // as level 23 has it: play again on the same title
    l.scenes[4].storesSaved = false;  // "main2": rooms record their label only
    l.scenes[5].clue = "solved3";     // "zoom1" stores its clue
    l.scenes[7].clue = "lost";        // "zoom2" sets its clue without storing it
    l.scenes[7].clueStored = false;
    return l;
  }();
  return t;
}

class FreshForm : public EngineTest {
 protected:
  // Nothing in this form resets on the title: leave the flag table as a freshly loaded level has it.
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  GameMc& open() { return load(freshTables()); }
};

TEST_F(FreshForm, TheTitleDropsAGameInProgressAndResetsNothing) {
  struct Case {
    bool saved;
    bool kept;  // the record's other keys are still there
  };
  for (auto c : {Case{true, false}, Case{false, true}}) {
    GameMc& g = open();
    // Back on the title after a game: flags left set, the record as the game left it.
    record().clear();
    record().set("gate", true);
    if (c.saved) record().set("saved", "saved");
    Data::set("gate", true);
    g.instfn();
    g.backfn();  // the title's script runs again
    advance(20);
    EXPECT_EQ(record().has("gate"), c.kept);
    EXPECT_FALSE(record().has("saved"));
    EXPECT_TRUE(Data::flag("gate"));
    EXPECT_NE(g.at("playbtn"), nullptr);
    EXPECT_NE(g.at("instbtn"), nullptr);
    EXPECT_EQ(g.at("continuebtn"), nullptr);
    EXPECT_EQ(g.at("mbut"), nullptr);
    EXPECT_DOUBLE_EQ(g.at("playbtn")->y, freshTables().title.play.y);  // nothing flies in
  }
}

TEST_F(FreshForm, InstructionsAndBackReturnToTheTitleAndPlayGoesStraightToTheGame) {
  record().clear();
  GameMc& g = open();
  tap(g.at("instbtn"));
  advance(50);
  EXPECT_EQ(g.currentLabel(), "inst");
  tap(g.at("backbtn"));
  advance(50);
  EXPECT_EQ(g.currentLabel(), "start");
  EXPECT_FALSE(record().has("langvar"));
  tap(g.at("playbtn"));
  EXPECT_EQ(g.currentLabel(), "game");
  EXPECT_EQ(record().get("langvar"), Json(1));
  advance(300);
  EXPECT_EQ(g.currentLabel(), "main1");
  EXPECT_EQ(g.at("effectsoundbtn"), nullptr);
  EXPECT_EQ(g.at("timeText") ? dynamic_cast<TextField*>(g.at("timeText"))->text : "", "0:0");
}

TEST_F(FreshForm, TheRecordGetsItsKeysAtTheirMoments) {
  record().clear();
  GameMc& g = open();
  g.playfn();
  advance(300);
  EXPECT_EQ(record().get("inven1"), Json::array());
  struct Step {
    const char* scene;
    bool saved;  // "saved" written on entry
    const char* stored;
    const char* unstored;
  };
  const Step steps[] = {{"main2", false, "", ""},
                        {"main1", false, "", ""},
                        {"zoom1", true, "solved3", ""},
                        {"zoom2", true, "", "lost"}};
  for (auto& s : steps) {
    record().remove("saved");
    g.goScene(s.scene);
    advance(20);
    EXPECT_EQ(record().get("labelname"), Json(s.scene)) << s.scene;
    EXPECT_EQ(record().has("saved"), s.saved) << s.scene;
    if (*s.stored) {
      EXPECT_EQ(record().get(s.stored), Json(true)) << s.scene;
    }
    if (*s.unstored) {
      EXPECT_TRUE(Data::flag(s.unstored)) << s.scene;
      EXPECT_FALSE(record().has(s.unstored)) << s.scene;
    }
  }
  advance(1000);
  EXPECT_EQ(record().get("timeCount"), Json(1));
  EXPECT_TRUE(record().has("saved"));
}

TEST_F(FreshForm, PlayAgainResetsClearsAndStartsOverOnTheSameTitle) {
  record().clear();
  GameMc& g = open();
  g.playfn();
  advance(300);
  g.storeFlag("gate");
  g.goScene("end");
  advance(50);
  EXPECT_FALSE(record().has("gate"));
  tap(g.at("playagnbtn"));
  advance(50);
  EXPECT_EQ(dynamic_cast<Clip*>(root_.get())->currentFrame(), 1);
  ASSERT_EQ(root_->getChildByName("gameMc"), &g);
  EXPECT_EQ(g.currentLabel(), "start");
  EXPECT_FALSE(Data::flag("gate"));
  EXPECT_TRUE(record().values().empty());
  tap(g.at("playbtn"));
  advance(300);
  EXPECT_EQ(g.currentLabel(), "main1");
  EXPECT_EQ(Data::timeCount, 0);
}

}  // namespace
}  // namespace enginetest
