// Level 9 as the shell loads it, continued from a record seeded with the
// flags and items a case needs: the needle gauge's handler lives exactly as
// long as its clip, and the five dial locks open on their codes and gates only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "support/tap.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

constexpr int kLevel = 9;

class Level09 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-9.so"))
      GTEST_SKIP() << "level 9 is not built";
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
    runtime_.reset();
  }
  // A fresh start on a record holding `keys`, continued into its scene.
  void resume(const std::map<std::string, Json>& keys) {
    TearDown();
    std::string dir = testsupport::freshFolder("level9-test");
    runtime_ = std::make_unique<Runtime>(
        RuntimeOptions{.headless = true,
                       .virtualClock = true,
                       .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir}}});
    Record& r = runtime_->store().record("abcd@" + std::to_string(kLevel));
    r.clear();
    r.set("saved", "saved");
    for (auto& [k, v] : keys) r.set(k, v);
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    DisplayObject* root = nullptr;
    runtime_->loader().load(kLevel, *host_, [&](DisplayPtr d) { root = d.get(); }, {});
    runtime_->advance(1700);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    ASSERT_TRUE(tap(game_->getChildByName("continuebtn")));
    advance(300);
  }
  void advance(double ms) { runtime_->advance(ms); }
  bool tap(DisplayObject* d) { return testsupport::tapCentre(*runtime_, d, 20); }
  DisplayObject* at(const std::string& path) const { return game_->at(path); }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }
  // Everything on the stage that runs the gauge's per-frame handler.
  int needleHandlers() const {
    int n = 0;
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& d) {
      n += d.hasListener(Ev::EnterFrame, "moveneedlefun");
      for (auto& c : d.children()) walk(*c);
    };
    walk(runtime_->stage());
    return n;
  }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level09, TheNeedleGaugesHandlerGoesWithItsClip) {
  resume({{"labelname", "zoom3"}});
  ASSERT_EQ(probe_->sceneLabel(), "zoom3");
  DisplayObject* gauge = at("gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(gauge->hasListener(Ev::EnterFrame, "moveneedlefun"));
  EXPECT_EQ(needleHandlers(), 1);
  std::weak_ptr<DisplayObject> first = gauge->weak_from_this();
  // Into the room, out to the first room, back to the view, and again: never
  // more than the one gauge on show runs a handler.
  const char* route[] = {"downbtn", "main1", "main3", "zoom3", "downbtn", "main2", "main3", "zoom3"};
  const int gauges[] = {1, 0, 1, 1, 1, 0, 1, 1};
  for (std::size_t i = 0; i < std::size(route); ++i) {
    SCOPED_TRACE(route[i]);
    ASSERT_TRUE(tap(at(route[i])));
    advance(200);
    EXPECT_EQ(needleHandlers(), gauges[i]);
  }
  // The first clip is gone, and with it its handler.
  if (auto old = first.lock()) {
    EXPECT_FALSE(old->onStage());
    EXPECT_FALSE(old->hasListener(Ev::EnterFrame, "moveneedlefun"));
  }
  // The one on show reads its own needle: one lamp for each stretch, none
  // changed on the stretches' edges or past the last.
  auto* needle = dynamic_cast<Clip*>(at("gauge.needle"));
  ASSERT_NE(needle, nullptr);
  struct Step {
    int frame;
    int lit;  // the one lamp lit afterwards
  };
  const Step steps[] = {{30, 4},  {51, 4},  {60, 2},  {97, 2},  {120, 1},
                        {145, 1}, {150, 3}, {200, 3}, {230, 3}, {10, 4}};
  for (auto& s : steps) {
    SCOPED_TRACE(s.frame);
    needle->gotoAndStop(s.frame);
    advance(1000.0 / 24);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(dynamic_cast<Clip*>(at("gauge.b" + std::to_string(k)))->currentFrame(), k == s.lit ? 2 : 1)
          << k;
  }
}

TEST_F(Level09, APressSparksAtThePointerAndTheButtonBeneathStillWorks) {
  resume({{"labelname", "zoom3"}});
  ASSERT_EQ(probe_->sceneLabel(), "zoom3");
  DisplayObject* back = at("downbtn");
  ASSERT_NE(back, nullptr);
  Point c = back->bounds().centre();
  ASSERT_TRUE(tap(back));  // the spark takes no input
  advance(200);
  EXPECT_NE(probe_->sceneLabel(), "zoom3");
  auto* spark = dynamic_cast<Clip*>(at("effect_mc"));
  ASSERT_NE(spark, nullptr);
  EXPECT_TRUE(spark->isPlaying());
  Point p = game_->localToGlobal({spark->x, spark->y});
  EXPECT_NEAR(p.x, c.x, 0.5);
  EXPECT_NEAR(p.y, c.y, 0.5);
}

TEST_F(Level09, OnlyTheStandThatTookTheLastSkullOffersTheBoneUntilItIsTaken) {
  struct Case {
    const char* view;
    const char* stand;
    bool taken;
    bool offered;
  };
  // The third stand took the last skull.
  const Case cases[] = {{"zoom13", "smc3", false, true},
                        {"zoom13", "smc3", true, false},
                        {"zoom11", "smc1", false, false},
                        {"zoom14", "smc4", false, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.stand) + (c.taken ? " taken" : ""));
    std::map<std::string, Json> keys{{"labelname", c.view}, {"success3", true}, {"bone_taken4", c.taken}};
    for (int i = 1; i <= 4; ++i) keys["skull_hitted" + std::to_string(i)] = true;
    resume(keys);
    ASSERT_EQ(probe_->sceneLabel(), c.view);
    EXPECT_EQ(dynamic_cast<Clip*>(at(c.stand))->currentFrame(), 10);
    DisplayObject* bone = at(std::string(c.stand) + ".pt8");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->shownOnStage(), c.offered);
    tap(bone);
    advance(800);
    EXPECT_EQ(probe_->itemHolder("i8") != nullptr, c.offered);
  }
}

TEST_F(Level09, TheDialLocksOpenOnTheirCodeWithEveryGateSet) {
  struct Lock {
    const char* view;
    const char* name;
    std::vector<int> code;
    std::vector<const char*> gates;
    int usesItem;  // taken out of the column on opening; 0 none
    const char* solved;
    int reward;
  };
  const Lock locks[] = {
      {"zoom7", "drawerLock", {3, 2, 5, 4}, {"clue_seen2"}, 0, "puzzlesolved2", 2},
      {"zoom29", "boxLock", {3, 4, 1, 2}, {"clue_seen3"}, 0, "puzzlesolved3", 3},
      {"zoom5", "safeLock", {2, 3, 4, 1}, {"clue1", "clue2", "clue3", "clue4"}, 0, "puzzlesolved4", 15},
      {"zoom34", "deskLock", {4, 3, 1, 2}, {"clue_seen5"}, 16, "puzzlesolved5", 17},
      {"zoom35", "trunkLock", {4, 5, 7, 9}, {"open2"}, 18, "puzzlesolved6", 19},
  };
  for (auto& lock : locks) {
    // Every gate set, then each one missing in turn.
    for (int missing = -1; missing < static_cast<int>(lock.gates.size()); ++missing) {
      SCOPED_TRACE(std::string(lock.name) + " without gate " + std::to_string(missing));
      std::map<std::string, Json> keys{{"labelname", lock.view}};
      for (int g = 0; g < static_cast<int>(lock.gates.size()); ++g)
        if (g != missing) keys[lock.gates[static_cast<std::size_t>(g)]] = true;
      std::string other = "i1";  // a second item, to show the gap close
      if (lock.usesItem) {
        std::string id = "i" + std::to_string(lock.usesItem);
        keys["inven1"] = Json::array({true, true, lock.usesItem, id});
        keys["inven2"] = Json::array({true, true, 1, other});
      }
      resume(keys);
      ASSERT_EQ(probe_->sceneLabel(), lock.view);
      for (std::size_t d = 0; d < lock.code.size(); ++d)
        for (int t = 1; t < lock.code[d]; ++t)
          ASSERT_TRUE(tap(at(std::string(lock.name) + ".N" + std::to_string(d + 1))));
      bool opens = missing < 0;
      EXPECT_EQ(flag(lock.solved), opens ? "true" : "false");
      if (lock.usesItem) {
        DisplayObject* used = probe_->itemHolder("i" + std::to_string(lock.usesItem));
        EXPECT_EQ(used != nullptr && used->visible, !opens);
        EXPECT_EQ(probe_->heldItems().size(), opens ? 1u : 2u);
      }
      advance(1500);
      DisplayObject* reward = at(std::string(lock.name) + ".pt" + std::to_string(lock.reward));
      EXPECT_EQ(reward != nullptr && reward->shownOnStage(), opens);
      EXPECT_EQ(flag("locked"), "false");
    }
  }
}

}  // namespace

// The stand shows the state its caption names: empty until the crown is
// home, then the crown on top of it.
TEST_F(Level09, TheCrownStandsOnItsStandOnceItIsHome) {
  struct Case {
    int frame;
    bool crown;
  };
  const Case cases[] = {{1, false}, {2, true}, {75, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.frame);
    resume({{"labelname", "zoom33"}});
    ASSERT_EQ(probe_->sceneLabel(), "zoom33");
    auto* stand = dynamic_cast<Clip*>(at("crownMc"));
    ASSERT_NE(stand, nullptr);
    stand->gotoAndStop(c.frame);
    DisplayObject* crown = at("crownMc.crown");
    EXPECT_EQ(crown != nullptr && crown->shownOnStage(), c.crown);
    if (!crown) continue;
    // On top of the stand, inside the view.
    Rect s = stand->bounds(), k = crown->bounds();
    EXPECT_LT(k.y + k.h / 2, s.y + s.h / 2);
    EXPECT_GE(k.y, 45);
  }
}
