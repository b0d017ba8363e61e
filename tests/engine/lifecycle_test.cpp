// Title, instructions, set-up, navigation, the end of play.
#include "platform/services.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Follows a level from its loading and title through the clock, navigation and saved position to
// the score and back to the title. Tests that call load() look at the title, while those that call
// play() start inside the game. The level's state is read from Data, which holds the running
// values, and from record(), which holds what is saved, and timed effects appear once advance()
// moves the clock. The share button test at the end builds its own clip and loads no level.
TEST_F(EngineTest, TheRootHidesTheLoadingAnimationWhenAdded) {
  auto anim = makeShape("LoaderAnim", panel(800, 480, "Loading", {}, kSheetFace));
  host_->addChild(anim);
  load();
  EXPECT_FALSE(anim->visible);
  EXPECT_EQ(dynamic_cast<LevelRoot*>(root_.get())->theParent, host_.get());
}

TEST_F(EngineTest, TheTitleButtonsArriveAfterTwoSeconds) {
  GameMc& g = load();
  DisplayObject* play = g.at("playbtn");
  // The buttons wait below the stage's lower edge. They are still there at 1900 ms and in place by
  // 3100 ms, which allows for the two-second delay and the slide.
  EXPECT_GT(play->y, kStageHeight);
  advance(1900);
  EXPECT_GT(play->y, kStageHeight);
  advance(1200);
  EXPECT_NEAR(play->x, 292.65, 0.01);
  EXPECT_NEAR(play->y, 428.7, 0.01);
  EXPECT_NEAR(g.at("mbut")->x, 719.6, 0.01);
  EXPECT_FALSE(g.at("continuebtn")->visible);
}

TEST_F(EngineTest, TheClockCountsSecondsAndShowsThem) {
  GameMc& g = play();
  // Before the first tick the text is unpadded; the padded form appears with the first counted
  // second, which is also written to the record.
  EXPECT_EQ(g.as<TextField>("timeText")->text, "0:0");
  advance(1000);
  EXPECT_EQ(g.as<TextField>("timeText")->text, "00:01");
  EXPECT_EQ(record().getNum("timeCount"), 1);
}

TEST_F(EngineTest, TheEndShowsTheScoreAndClearsTheRecord) {
  struct Case {
    int seconds;
    const char* score;
  };
  // A count of zero must still give a plain "0" as its score.
  const Case cases[] = {{2000, "500"}, {0, "0"}};
  for (auto& c : cases) {
    GameMc& g = play();
    Data::timeCount = c.seconds;
    g.endLevel();
    advance(50);
    EXPECT_EQ(g.currentLabel(), "end");
    EXPECT_EQ(g.as<TextField>("score")->text, c.score);
    EXPECT_TRUE(record().values().empty());
    // Read after the end scene is up; a clock still running would add about three to it in the
    // next 3000 ms.
    int ticks = Data::timeCount;
    advance(3000);
    EXPECT_EQ(Data::timeCount, ticks);  // the clock has stopped
    g.playagnfn();
    EXPECT_EQ(g.currentLabel(), "start");
  }
}

TEST_F(EngineTest, NavigationFollowsTheTappedName) {
  struct Case {
    const char* from;
    const char* name;
    const char* to;
  };
  // A name may be a scene or a button whose link the current scene defines, such as downbtn in
  // zoom1. A name that matches neither, or a scene that does not exist, leaves the player in
  // place.
  const Case cases[] = {
      {"main1", "zoom1", "zoom1"}, {"zoom1", "downbtn", "main1"}, {"main1", "main2", "main2"},
      {"main2", "main1", "main1"}, {"main1", "nothing", "main1"}, {"main1", "zoom99", "main1"},
  };
  GameMc& g = play();
  for (auto& c : cases) {
    // Each case sets its own starting scene, so the rows do not depend on each other.
    g.goScene(c.from);
    g.zoomFun(c.name);
    EXPECT_EQ(g.currentLabel(), c.to) << c.from << " " << c.name;
  }
}

TEST_F(EngineTest, RoomsAndZoomViewsRecordWhereToResume) {
  GameMc& g = play();
  g.goScene("zoom1");
  EXPECT_EQ(Data::currentlabel, "zoom1");
  EXPECT_EQ(record().getStr("labelname"), "zoom1");
  // An iner scene is not a place to resume: the label stays on the zoom view it was opened from.
  g.goScene("iner1");
  EXPECT_EQ(Data::currentlabel, "zoom1");
}

TEST_F(EngineTest, TheNavigationMapComesFromTheSceneTable) {
  GameMc& g = play();
  auto links = g.navigation("main1");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].path, "zoom1");
  EXPECT_EQ(links[0].scene, "zoom1");
  auto back = g.navigation("zoom1");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].path, "downbtn");
  EXPECT_EQ(back[0].scene, "main1");
  EXPECT_EQ(g.sceneHolding("Lock2"), "zoom1");
  EXPECT_EQ(g.sceneHolding("pt1"), "main1");
  EXPECT_EQ(g.sceneOfFrame(17), "zoom2");  // an unlabelled frame: the label before it
  EXPECT_EQ(g.flag("wc1"), "1");
  // Text values come back in quotation marks and numbers without them; an unknown name gives no
  // value at all.
  EXPECT_EQ(g.flag("currentlabel"), "\"main1\"");
  EXPECT_FALSE(g.flag("nothing").has_value());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(EngineTest, ShareButtonsSendTheRootsValuesEncoded) {
  auto lib = std::make_shared<Library>();
  // No value is set under this setting name, so the address given last is the one used.
  addShareButton(*lib, "share", button(100, 40, "Share", {}, kButtonFace), Share::Url, "noSuchSetting",
                 "https://network.example/share");
  auto root = make<Clip>();
  root->fields.set("Game_url", std::string("https://game.example/level 1?a=b&c"));
  root->fields.set("Game_Name", std::string("Level 1"));
  host_->addChild(root);
  DisplayObject* button = root->addChild(lib->create("share"));
  button->x = 300;
  button->y = 200;
  tap(button);
  ASSERT_EQ(runtime_->services().opened().size(), 1u);
  // The space becomes %20 and the inner & becomes %26; left as it was, that & would end the url
  // value and start another parameter. Game_Name is set too but does not appear in this kind of
  // share.
  EXPECT_EQ(runtime_->services().opened()[0],
            "https://network.example/share?url=https%3A%2F%2Fgame.example%2Flevel%201%3Fa%3Db%26c");
}

}  // namespace
}  // namespace enginetest
