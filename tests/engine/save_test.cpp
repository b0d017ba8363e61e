// The save record's round trip: what a game wrote comes back on continue.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

using Json = nlohmann::json;

TEST_F(EngineTest, ContinueRestoresFlagsSceneSecondsAndInventory) {
  GameMc& g = play();
  // The picking order is deliberately not numeric: slot 1 gets i1, slot 2 gets i3 and slot 3 gets
  // i2. A restore that sorted by item number would fail below.
  pick(1);
  pick(3);
  pick(2);
  g.goScene("zoom1");
  // storeFlag also writes to the record, while Data::set below changes only the running game,
  // which is why "lost" does not survive the load.
  g.storeFlag("used6");
  g.storeFlag("wc2", 4);
  Data::set("lost", true);  // a flag the record never holds
  advance(3000);
  int seconds = Data::timeCount;
  ASSERT_GT(seconds, 0);
  // The argument of holder is a slot, not an item, so this presses i2. The close-up opens on the
  // release that follows.
  g.downFun(g.holder(3));  // leave inside the note's close-up
  stage().pointerUp(0, 0);
  advance(50);
  ASSERT_EQ(g.currentLabel(), "iner1");

  GameMc& again = load();
  EXPECT_TRUE(again.at("continuebtn")->visible);
  // The saved scene is the view beneath the close-up, zoom1, and not "iner1". These values are
  // back after the load itself; the scene and inventory are checked after continuefun.
  EXPECT_EQ(Data::currentlabel, "zoom1");
  EXPECT_EQ(Data::timeCount, seconds);
  EXPECT_TRUE(Data::flag("used6"));
  EXPECT_EQ(Data::number("wc2"), 4);
  EXPECT_EQ(Data::number("wc1"), 0);  // never written: a number reads back as 0
  EXPECT_FALSE(Data::flag("lost"));
  again.continuefun();
  advance(300);
  EXPECT_EQ(again.currentLabel(), "zoom1");
  EXPECT_EQ(shownItems(), (std::vector<int>{1, 3, 2}));
  // The item that was being read is back in its slot.
  EXPECT_TRUE(again.holder(3)->visible);
  EXPECT_EQ(again.holder(2)->strName, "i3");
  again.zoomFun("downbtn");
  EXPECT_EQ(again.currentLabel(), "main1");
}

TEST_F(EngineTest, HoldersComeBackFromTheRecordAsWritten) {
  struct Case {
    // An entry holds, in order, placed, visible, frame and item name. Anything malformed must
    // leave the slot empty and hidden without stopping the continue.
    Json entry;
    bool placed, visible;
    int frame;
  };
  const Case cases[] = {
      {Json::array({true, true, 4, "i4"}), true, true, 4},
      {Json::array({true, false, 2, "i2"}), true, false, 2},
      {Json::array(), false, false, 1},
      {Json::array({true, true}), false, false, 1},             // too short
      {Json::array({true, true, 99, "i99"}), false, false, 1},  // no such item
      {Json("garbage"), false, false, 1},
  };
  for (auto& c : cases) {
    load();
    // The record is cleared and filled by hand between two loads, so the second game starts from
    // these three entries alone.
    record().clear();
    record().set("saved", "saved");
    record().set("labelname", "main2");
    record().set("inven1", c.entry);
    GameMc& g = load();
    g.continuefun();
    advance(300);
    EXPECT_EQ(g.currentLabel(), "main2");
    EXPECT_EQ(bool(g.placed[1]), c.placed) << c.entry.dump();
    EXPECT_EQ(g.holder(1)->visible, c.visible) << c.entry.dump();
    if (c.placed) {
      EXPECT_EQ(g.holder(1)->currentFrame(), c.frame);
    }
  }
}

TEST_F(EngineTest, ResumeRemovalsRunAtEveryStartOfPlay) {
  GameMc& g = play();
  pick(3);
  pick(1);
  // The flag is set directly in both places, so no rule runs that could take item 3 during play;
  // its removal must come from the continue.
  Data::set("solved1", true);
  record().set("solved1", true);
  GameMc& again = load();
  (void)g;
  again.continuefun();
  advance(300);
  EXPECT_EQ(shownItems(), (std::vector<int>{1}));
}

TEST_F(EngineTest, NoContinueBeforeAnythingSavesAndNoneAfterTheEnd) {
  GameMc& g = play();
  // The first room writes no "saved"; the first tick does.
  EXPECT_FALSE(record().has("saved"));
  advance(1000);
  EXPECT_TRUE(record().has("saved"));
  g.endLevel();
  advance(100);
  EXPECT_EQ(g.currentLabel(), "end");
  GameMc& again = load();
  EXPECT_FALSE(again.at("continuebtn")->visible);
}

TEST_F(EngineTest, PlayOverASaveStartsAfresh) {
  play();
  pick(1);
  Data::set("used5", true);
  record().set("used5", true);
  GameMc& g = load();
  EXPECT_TRUE(Data::flag("used5"));
  g.playfn();
  EXPECT_FALSE(Data::flag("used5"));
  EXPECT_FALSE(record().has("used5"));
  // The fresh start wipes the old record but leaves "langvar" in it as 1, so the record is not
  // empty afterwards.
  EXPECT_EQ(record().getNum("langvar"), 1);
  g.backfn();
  advance(300);
  EXPECT_EQ(g.currentLabel(), "main1");
  EXPECT_TRUE(shownItems().empty());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(EngineTest, AViewThatKeepsItsBackTargetStillLeadsOutAfterAContinue) {
  GameMc& g = play();
  g.goScene("zoom1");
  g.goScene("zoom2");
  g.zoomFun("downbtn");
  EXPECT_EQ(g.currentLabel(), "main1");  // kept from the view it was opened from
  g.goScene("zoom2");
  // A second of play lets the tick save zoom2 as the scene to continue in.
  advance(1000);
  GameMc& again = load();
  again.continuefun();
  advance(300);
  ASSERT_EQ(again.currentLabel(), "zoom2");
  auto links = again.navigation("zoom2");
  ASSERT_EQ(links.size(), 1u);
  // The way back kept during play is not restored. Before the load zoom2 led out to main1; after
  // it, its one link leads to main2.
  EXPECT_EQ(links[0].scene, "main2");
  again.zoomFun("downbtn");
  EXPECT_EQ(again.currentLabel(), "main2");
}

}  // namespace
}  // namespace enginetest
