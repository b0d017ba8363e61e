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
  explicit BuiltLevel(int level) : level_(level) {}
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR, n = std::to_string(level_);
    if (!std::filesystem::exists(folder + "/level-" + n + ".so"))
      GTEST_SKIP() << "level " << n << " is not built";
    runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder},
                      {"dataFolder", ::testing::TempDir() + "/level" + n + "-test"}}});
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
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
  void tap(const std::string& path) {
    platform::DisplayObject* d = game_->at(path);
    ASSERT_NE(d, nullptr) << path;
    platform::Point p = d->bounds().centre();
    runtime_->stage().pointerMove(p.x, p.y);
    runtime_->stage().pointerDown(p.x, p.y);
    runtime_->stage().pointerUp(p.x, p.y);
  }
  // Presses on `from`, moves to `to` and lets go there.
  void pointer(platform::DisplayObject* from, platform::DisplayObject* to) {
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    platform::Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  // Drags the column's holder of `item` ("i3") onto `target`.
  void drag(const std::string& item, const std::string& target) {
    pointer(probe_->itemHolder(item), game_->at(target));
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
