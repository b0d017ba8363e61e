#pragma once
// A built level module of the engine, loaded as the shell loads it, for tests
// that reach its clips by name and touch them through the real hit testing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace enginetest {

class BuiltLevel : public ::testing::Test {
 protected:
  // Level 0: a fixture for several levels, each chosen with use().
  explicit BuiltLevel(int level) : level_(level) {}
  void SetUp() override {
    if (level_ && !use(level_)) GTEST_SKIP() << "level " << level_ << " is not built";
  }
  static bool built(int level) {
    return std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(level) +
                                   ".so");
  }
  // A fresh runtime for `level`; false when its module is not built.
  bool use(int level) {
    if (runtime_) runtime_->loader().unload();
    game_ = nullptr;
    probe_ = nullptr;
    host_.reset();
    runtime_.reset();  // one runtime at a time
    level_ = level;
    if (!built(level)) return false;
    std::string n = std::to_string(level);
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR},
                      {"dataFolder", ::testing::TempDir() + "/level" + n + "-test"}}});
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
    return true;
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  // The level loaded afresh onto its title.
  void open() {
    runtime_->loader().unload();
    platform::DisplayObject* root = nullptr;
    runtime_->loader().load(level_, *host_, [&](platform::DisplayPtr r) { root = r.get(); }, {});
    runtime_->advance(500);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<platform::Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<platform::LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
  }
  // The level loaded afresh and played from its title into its first room.
  void play() {
    open();
    tap("playbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  // A press on `from` let go over `to`, through the stage's hit testing.
  void pointer(platform::DisplayObject* from, platform::DisplayObject* to) {
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    platform::Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  void tap(const std::string& path) {
    platform::DisplayObject* d = game_->at(path);
    ASSERT_NE(d, nullptr) << path;
    pointer(d, d);
  }
  void drag(const std::string& item, const std::string& target) {
    pointer(probe_->itemHolder(item), game_->at(target));
  }
  bool shown(const std::string& path) {
    platform::DisplayObject* d = game_->at(path);
    return d && d->visible;
  }
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  int frame(const std::string& path) {
    return dynamic_cast<platform::Clip*>(game_->at(path))->currentFrame();
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }
  platform::Record& record() { return runtime_->store().record("abcd@" + std::to_string(level_)); }

  int level_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::DisplayPtr host_;
  platform::Clip* game_ = nullptr;
  platform::LevelProbe* probe_ = nullptr;
};

}  // namespace enginetest
