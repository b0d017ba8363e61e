#pragma once
// A level as the shell loads it, resumed from a record that holds the flags
// and items a case needs: the fixture of the level tests that play a scene
// from a given state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "support/tap.h"
#include "support/temp_folder.h"

namespace testsupport {

using namespace platform;

class ResumedLevel : public ::testing::Test {
 protected:
  explicit ResumedLevel(int level) : level_(level) {}
  void SetUp() override {
    folder_ = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder_ + "/level-" + number() + ".so"))
      GTEST_SKIP() << "level " << level_ << " is not built";
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
    root_ = nullptr;
    host_.reset();
    runtime_.reset();
  }

  // A game left in `scene` with `flags` set and `items` in the column, continued;
  // 300 ms on, it shows `shows` (default `scene`: a clip may send it on at once).
  void resume(const std::string& scene, const std::vector<std::string>& flags, const std::vector<int>& items,
              const std::string& shows = "") {
    TearDown();
    // A folder of its own, empty: nothing from an earlier run is in it.
    std::string data = freshFolder("level" + number() + "-test");
    runtime_ = std::make_unique<Runtime>(
        RuntimeOptions{.headless = true,
                       .virtualClock = true,
                       .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
                       .overrides = {{"levelFolder", folder_}, {"dataFolder", data}}});
    Record& r = runtime_->sharedObject("abcd@" + std::to_string(level_));
    r.set("saved", "saved");
    r.set("labelname", scene);
    for (auto& f : flags) r.set(f, true);
    for (std::size_t k = 0; k < items.size(); ++k)
      r.set("inven" + std::to_string(k + 1),
            Json::array({true, true, items[k], "i" + std::to_string(items[k])}));
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(level_, *host_, [&](DisplayPtr d) { root_ = d.get(); }, {});
    advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    advance(1600);
    ASSERT_TRUE(tap(at("continuebtn")));
    advance(300);
    ASSERT_EQ(probe_->sceneLabel(), shows.empty() ? scene : shows);
  }

  void advance(double ms) { runtime_->advance(ms); }
  DisplayObject* at(const std::string& path) const {
    DisplayObject* d = game_;
    std::stringstream parts(path);
    for (std::string p; d && std::getline(parts, p, '.');) d = d->getChildByName(p);
    return d;
  }
  Clip* clip(const std::string& path) const { return dynamic_cast<Clip*>(at(path)); }
  bool tap(DisplayObject* d) { return tapCentre(*runtime_, d, 20); }
  void drag(int item, const std::string& onto) {
    DisplayObject* from = probe_->itemHolder("i" + std::to_string(item));
    ASSERT_NE(from, nullptr);
    auto a = from->bounds().centre(), b = at(onto)->bounds().centre();
    auto& st = runtime_->stage();
    st.pointerMove(a.x, a.y);
    st.pointerDown(a.x, a.y);
    st.pointerMove(b.x, b.y);
    st.pointerUp(b.x, b.y);
    advance(20);
  }
  // Turns each dial of `lock` from 1 to its value.
  void turn(const std::string& lock, const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      for (int f = 1; f < values[i]; ++f) tap(at(lock + ".N" + std::to_string(i + 1)));
  }
  bool flag(const std::string& name) const { return probe_->flag(name).value_or("") == "true"; }
  // The items in the column, in slot order.
  std::vector<int> held() const {
    std::vector<int> out;
    for (DisplayObject* h : probe_->heldItems())
      if (auto* c = dynamic_cast<Clip*>(h)) out.push_back(c->currentFrame());
    return out;
  }

  // The module's number as its file names it ("level-09").
  std::string number() const { return (level_ < 10 ? "0" : "") + std::to_string(level_); }

  int level_;
  std::string folder_;
  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  DisplayObject* root_ = nullptr;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

inline std::vector<std::string> family(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(prefix + std::to_string(k));
  return out;
}

}  // namespace testsupport
