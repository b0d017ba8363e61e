/*
 * Loads one built level module into a headless runtime and gives tests the means to play it by
 * pointer input. A test calls load first and goes on only if it returns true, since the other
 * helpers use the pointers it fills in. Time moves only through advance on the virtual clock,
 * which tap, drag and waitUnlocked call themselves.
 */
#pragma once
// A built flag-table level module, loaded into a headless runtime and played
// by taps through the real hit testing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "flagtable/game.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace fttest {

class LevelModule {
 protected:
  // False (and the test skipped) when the module is not built.
  bool load(int level) {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-" + std::to_string(level) + ".so")) return false;
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
        .overrides = {{"levelFolder", folder},
                      {"dataFolder", ::testing::TempDir() + "/level" + std::to_string(level) + "-test"}}});
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
    // The callback hands over the level root, kept here as a plain pointer. It is checked only
    // after the clock has advanced.
    runtime_->loader().load(level, *host_, [&](platform::DisplayPtr r) { root_ = r.get(); }, {});
    runtime_->advance(100);
    if (!root_) return false;
    game_ = dynamic_cast<platform::Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<platform::LevelProbe*>(game_);
    return probe_ != nullptr;
  }
  void unload() {
    // The runtime is null when load found no module, and a skipped test still runs its TearDown.
    if (runtime_) runtime_->loader().unload();
  }
  bool tap(platform::DisplayObject* d) {
    if (!d || !d->shownOnStage()) return false;
    auto c = d->bounds().centre();
    platform::DisplayObject* hit = runtime_->stage().hitTarget(c.x, c.y);
    // Hit testing comes before the press, because the press may change the scene. The press is
    // sent even when something covers the target; the result is then false.
    bool reached = hit && d->contains(hit);
    runtime_->stage().pointerDown(c.x, c.y);
    runtime_->stage().pointerUp(c.x, c.y);
    runtime_->advance(50);
    return reached;
  }
  void drag(platform::DisplayObject* from, platform::DisplayObject* to) {
    // Both centres are taken before the press, so the drop point doesn't depend on what the press
    // changes.
    auto a = from->bounds().centre(), b = to->bounds().centre();
    auto& st = runtime_->stage();
    st.pointerMove(a.x, a.y);
    st.pointerDown(a.x, a.y);
    st.pointerMove(b.x, b.y);
    st.pointerUp(b.x, b.y);
    runtime_->advance(1);
  }
  // Title, instructions, the first room.
  void play() {
    ASSERT_TRUE(tap(game_->getChildByName("playbtn")));
    ASSERT_TRUE(tap(game_->getChildByName("nextbtn")));
    ASSERT_EQ(probe_->sceneLabel(), "p1");
  }
  flagtable::FlagTableGame* ft() const { return dynamic_cast<flagtable::FlagTableGame*>(game_); }
  platform::Clip* clipAt(const std::string& path) const {
    return dynamic_cast<platform::Clip*>(game_->at(path));
  }
  void waitUnlocked() {
    // Gives up after 200 steps of 50 ms, 10 s in all, without reporting a lock that remains.
    for (int i = 0; i < 200 && ft()->inputLocked(); ++i) runtime_->advance(50);
  }

  std::unique_ptr<platform::Runtime> runtime_;
  platform::DisplayPtr host_;
  platform::DisplayObject* root_ = nullptr;
  platform::Clip* game_ = nullptr;
  platform::LevelProbe* probe_ = nullptr;
};

}  // namespace fttest
