// Level 8's dice box through its states: one step per transition of the box's
// state table, each followed by what the player sees.
#include "module.h"

namespace fttest {
namespace {

class Level08 : public LevelModule {
 protected:
  Level08() : LevelModule(8) {}
  void SetUp() override {
    LevelModule::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    play();
    // The four dice and the note, from where they lie.
    const std::pair<const char*, const char*> lying[] = {
        {"p1", "dice1"}, {"p3", "dice2"}, {"p4", "dice3"}, {"p6", "dice4"}, {"p3", "clue1"}};
    for (auto [scene, item] : lying) {
      go(scene);
      ASSERT_TRUE(tap(findShown(item))) << item;
      advance(400);
    }
    go("p1");
  }

  platform::DisplayObject* findShown(const std::string& name, platform::DisplayObject* in = nullptr) {
    if (!in) in = game_;
    for (auto& c : in->children()) {
      if (c->name == name && c->shownOnStage()) return c.get();
      if (auto* d = findShown(name, c.get())) return d;
    }
    return nullptr;
  }
  void act(const std::string& what) {
    auto space = what.find(' ');
    std::string verb = what.substr(0, space), item = space == std::string::npos ? "" : what.substr(space + 1);
    if (verb == "press") {
      ASSERT_TRUE(tap(ft_->itemHolder(item))) << what;
    }
    if (verb == "drop") drag(ft_->itemHolder(item), game_->at("board6.boxmc"));
    if (verb == "close") {
      ASSERT_TRUE(tap(game_->getChildByName("closebtn")));
    }
    if (verb == "wait") advance(std::stod(item));
    if (verb == "solve") {  // the note read, then the desk drawer's 2 9 7
      ASSERT_TRUE(tap(ft_->itemHolder("clue1")));
      ASSERT_TRUE(tap(game_->getChildByName("closebtn")));
      game_->gotoAndStop("p10");
      advance(100);
      for (auto [dial, n] : {std::pair{1, 1}, {2, 8}, {3, 6}})
        for (int i = 0; i < n; ++i) ASSERT_TRUE(tap(game_->at("drawer.b" + std::to_string(dial))));
    }
    advance(400);
  }
};

struct Step {
  std::string act;
  std::string scene;
  int carried;  // 0: no box in the strip, 1: shown there, 2: there but hidden
  bool seen1, boxmcTaken;
  std::string placed;  // the dice the board's box shows ("" when p9 is not open)
};

void check(const Step& s, platform::LevelProbe* probe, flagtable::FlagTableGame* ft,
           platform::DisplayObject* game) {
  EXPECT_EQ(probe->sceneLabel(), s.scene);
  auto* box = ft->itemHolder("boxmc");
  EXPECT_EQ(box ? (box->visible ? 1 : 2) : 0, s.carried);
  EXPECT_EQ(probe->flag("seen1"), s.seen1 ? "true" : "false");
  EXPECT_EQ(probe->flag("boxmcTaken"), s.boxmcTaken ? "true" : "false");
  EXPECT_FALSE(ft->draged);
  EXPECT_EQ(ft->tempMc, nullptr);
  if (s.scene != "p9") return;
  std::string shown;
  for (char k : std::string("1234"))
    if (auto* d = game->at(std::string("board6.boxmc.dice") + k); d && d->visible) shown += k;
  EXPECT_EQ(shown, s.placed);
}

TEST_F(Level08, DiceBoxWalksThroughItsStates) {
  const Step steps[] = {
      {"", "p1", 0, false, false, ""},               // unseen
      {"press dice3", "p9", 0, false, false, ""},    // -> on the board, not full
      {"drop dice3", "p9", 0, false, false, "3"},    // placed in the box
      {"close", "p1", 1, false, false, ""},          // -> carried, not full
      {"press dice1", "p9", 0, false, false, "3"},   // -> on the board: the box leaves the strip
      {"close", "p1", 1, false, false, ""},          // carried again
      {"press boxmc", "p9", 0, false, false, "3"},   // the box pressed: back on the board, the press ended
      {"drop dice1", "p9", 0, false, false, "13"},   // a later press is not refused
      {"drop dice2", "p9", 0, false, false, "123"},  //
      {"drop dice4", "p9", 0, true, false, "1234"},  // -> full on the board
      {"close", "p1", 1, true, true, ""},            // -> carried, full
      {"press boxmc", "p9", 2, true, true, "1234"},  // the finished board, the box hidden
      {"close", "p1", 1, true, true, ""},            // shown again
      {"solve", "p10", 0, true, true, ""},           // -> used
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.act);
    if (!s.act.empty()) act(s.act);
    check(s, probe_, ft_, game_);
  }
  EXPECT_EQ(ft_->itemHolder("clue1"), nullptr);  // used up after the box
}

// Closed while the board still plays its last dice in, the box is carried as
// not full; pressed, the board shows its end, and the next close carries it full.
TEST_F(Level08, BoxClosedWhileTheBoardPlaysIsFullOnTheNextOpening) {
  const Step steps[] = {
      {"press dice1", "p9", 0, false, false, ""},
      {"drop dice2", "p9", 0, false, false, "2"},
      {"drop dice3", "p9", 0, false, false, "23"},
      {"drop dice4", "p9", 0, false, false, "234"},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.act);
    act(s.act);
    check(s, probe_, ft_, game_);
  }
  drag(ft_->itemHolder("dice1"), game_->at("board6.boxmc"));
  ASSERT_TRUE(tap(game_->getChildByName("closebtn")));  // the board has not reached its last frame
  advance(400);
  check({"", "p1", 1, false, false, ""}, probe_, ft_, game_);
  act("press boxmc");
  check({"", "p9", 0, true, false, "1234"}, probe_, ft_, game_);
  act("close");
  check({"", "p1", 1, true, true, ""}, probe_, ft_, game_);
}

}  // namespace
}  // namespace fttest
