#pragma once
// A built flag-table level module, loaded as the shell loads it, with taps and
// drags through the real hit testing.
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

namespace fttest {

class LevelModule : public ::testing::Test {
 protected:
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  // A fresh copy of level `n`, on its title screen; skips when it is not built.
  void load(int n) {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    std::string name = "level-" + std::to_string(n);
    if (!std::filesystem::exists(folder + "/" + name + ".so")) GTEST_SKIP() << name << " is not built";
    TearDown();
    runtime_.reset();
    root_ = nullptr;
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/" + name + "-test"}}});
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(n, *host_, [&](platform::DisplayPtr r) { root_ = r.get(); }, {});
    runtime_->advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<flagtable::FlagTableGame*>(root_->getChildByName("gameMc"));
    probe_ = game_;
    ASSERT_NE(game_, nullptr);
  }
  // A press and release at the centre of `d`; false when something else (or
  // nothing) would take it.
  bool tap(platform::DisplayObject* d) {
    if (!d || !d->shownOnStage()) return false;
    auto c = d->bounds().centre();
    platform::DisplayObject* hit = runtime_->stage().hitTarget(c.x, c.y);
    bool reached = hit && d->contains(hit);
    runtime_->stage().pointerDown(c.x, c.y);
    runtime_->stage().pointerUp(c.x, c.y);
    runtime_->advance(50);
    return reached;
  }
  void drag(platform::DisplayObject* from, platform::DisplayObject* to) {
    auto a = from->bounds().centre(), b = to->bounds().centre();
    auto& st = runtime_->stage();
    st.pointerMove(a.x, a.y);
    st.pointerDown(a.x, a.y);
    runtime_->advance(50);
    st.pointerMove(b.x, b.y);
    runtime_->advance(50);
    st.pointerUp(b.x, b.y);
    runtime_->advance(1);
  }

  // Walks the navigation map from the current scene, tapping every link it
  // lists: each must lead where the map says. Returns the scenes reached; `links`
  // counts the taps.
  std::set<std::string> exploreNavigation(int& links) {
    std::string first = probe_->sceneLabel();
    std::set<std::string> seen{first};
    std::deque<std::string> todo{first};
    links = 0;
    while (!todo.empty()) {
      std::string scene = todo.front();
      todo.pop_front();
      for (auto& link : probe_->navigation(scene)) {
        SCOPED_TRACE(scene + " " + link.path);
        game_->gotoAndStop(scene);
        // A jump no player can make may cut an animation short; its lock goes on the next frame.
        runtime_->advance(100);
        for (int i = 0; i < 100 && game_->inputLocked(); ++i)
          runtime_->advance(50);  // a scene's own animation
        EXPECT_TRUE(tap(game_->getChildByName(link.path)));
        EXPECT_EQ(probe_->sceneLabel(), link.scene);
        ++links;
        if (seen.insert(link.scene).second) todo.push_back(link.scene);
      }
    }
    return seen;
  }

  std::unique_ptr<platform::Runtime> runtime_;
  platform::DisplayPtr host_;
  platform::DisplayObject* root_ = nullptr;
  flagtable::FlagTableGame* game_ = nullptr;
  platform::LevelProbe* probe_ = nullptr;
};

}  // namespace fttest
