#pragma once
// A built flag-table level module, loaded as the shell loads it, for tests
// that reach its clips by name and touch them through the real hit testing.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "flagtable/game.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/tap.h"
#include "support/temp_folder.h"

namespace fttest {

class LevelModule : public ::testing::Test {
 protected:
  explicit LevelModule(int level) : level_(level) {}
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR, n = std::to_string(level_);
    if (!std::filesystem::exists(folder + "/level-" + n + ".so"))
      GTEST_SKIP() << "level " << n << " is not built";
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
        .overrides = {{"levelFolder", folder},
                      {"dataFolder", testsupport::freshFolder("level" + n + "-test")}}});
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(level_, *host_, [&](platform::DisplayPtr r) { root_ = r.get(); }, {});
    runtime_->advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<platform::Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<platform::LevelProbe*>(game_);
    ft_ = dynamic_cast<flagtable::FlagTableGame*>(game_);
    ASSERT_NE(probe_, nullptr);
    ASSERT_NE(ft_, nullptr);
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  // A fresh copy of the level on its title screen, as a new visit loads it.
  void reload() {
    TearDown();
    runtime_.reset();
    root_ = nullptr;
    game_ = nullptr;
    probe_ = nullptr;
    ft_ = nullptr;
    LevelModule::SetUp();
  }

  void advance(double ms) { runtime_->advance(ms); }
  // Press and release at the centre of `d`, then `after` ms; false when
  // something else (or nothing) would take the press.
  bool tap(platform::DisplayObject* d, double after = 50) {
    return testsupport::tapCentre(*runtime_, d, after);
  }
  // Press on `from`, move to the centre of `to`, release there.
  void drag(platform::DisplayObject* from, platform::DisplayObject* to) {
    auto a = from->bounds().centre(), b = to->bounds().centre();
    auto& st = runtime_->stage();
    st.pointerMove(a.x, a.y);
    st.pointerDown(a.x, a.y);
    advance(50);
    st.pointerMove(b.x, b.y);
    advance(50);
    st.pointerUp(b.x, b.y);
    advance(1);
  }
  platform::DisplayObject* child(const std::string& name) const { return game_->getChildByName(name); }
  // Title -> instructions -> the first room.
  void play() {
    ASSERT_TRUE(tap(child("playbtn")));
    ASSERT_TRUE(tap(child("nextbtn")));
    ASSERT_EQ(probe_->sceneLabel(), "p1");
  }
  // A jump no player makes, then until the scene's own animations let go.
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    advance(100);
    for (int i = 0; i < 100 && ft_->inputLocked(); ++i) advance(50);
  }
  // From "p1", taps every link of the navigation map in every scene reached and
  // checks that it leads where the map says; the scenes reached, the links in `links`.
  std::set<std::string> walkMap(int& links) {
    std::set<std::string> seen{"p1"};
    std::deque<std::string> todo{"p1"};
    links = 0;
    while (!todo.empty()) {
      std::string scene = todo.front();
      todo.pop_front();
      for (auto& link : probe_->navigation(scene)) {
        SCOPED_TRACE(scene + " " + link.path);
        go(scene);
        EXPECT_TRUE(tap(child(link.path)));
        EXPECT_EQ(probe_->sceneLabel(), link.scene);
        ++links;
        if (seen.insert(link.scene).second) todo.push_back(link.scene);
      }
    }
    return seen;
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }

  int level_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::DisplayPtr host_;
  platform::DisplayObject* root_ = nullptr;
  platform::Clip* game_ = nullptr;
  platform::LevelProbe* probe_ = nullptr;
  flagtable::FlagTableGame* ft_ = nullptr;
};

}  // namespace fttest
