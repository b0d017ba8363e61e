#pragma once
// A built level module as the shell loads it, continued from a record that
// holds the flags and items a case needs; taps and drags through the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "support/tap.h"
#include "support/temp_folder.h"

namespace testsupport {

class ResumedLevel : public ::testing::Test {
 protected:
  explicit ResumedLevel(int level) : level_(level) {}
  std::string module() const {
    std::string n = std::to_string(level_);
    return "level-" + std::string(n.size() < 2 ? "0" : "") + n;
  }
  void SetUp() override {
    folder_ = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder_ + "/" + module() + ".so"))
      GTEST_SKIP() << module() << " is not built";
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
    root_ = nullptr;
    host_.reset();
    runtime_.reset();
  }

  // A game left in `scene` with `flags` set and `items` in the column, continued;
  // 300 ms on, it shows `shows` (default `scene`).
  void resume(const std::string& scene, const std::vector<std::string>& flags, const std::vector<int>& items,
              std::string shows = "") {
    TearDown();
    std::string data = freshFolder(module() + "-test");
    runtime_ = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{.headless = true,
                                 .virtualClock = true,
                                 .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
                                 .overrides = {{"levelFolder", folder_}, {"dataFolder", data}}});
    platform::Record& r = runtime_->sharedObject("abcd@" + std::to_string(level_));
    r.set("saved", "saved");
    r.set("labelname", scene);
    for (auto& f : flags) r.set(f, true);
    for (std::size_t k = 0; k < items.size(); ++k)
      r.set("inven" + std::to_string(k + 1),
            platform::Json::array({true, true, items[k], "i" + std::to_string(items[k])}));
    host_ = platform::make<platform::Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(level_, *host_, [&](platform::DisplayPtr d) { root_ = d.get(); }, {});
    advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<platform::Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<platform::LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    advance(1600);
    ASSERT_TRUE(tap(at("continuebtn")));
    advance(300);
    ASSERT_EQ(probe_->sceneLabel(), shows.empty() ? scene : shows);
  }

  void advance(double ms) { runtime_->advance(ms); }
  platform::DisplayObject* at(const std::string& path) const {
    platform::DisplayObject* d = game_;
    std::stringstream parts(path);
    for (std::string p; d && std::getline(parts, p, '.');) d = d->getChildByName(p);
    return d;
  }
  platform::Clip* clip(const std::string& path) const { return dynamic_cast<platform::Clip*>(at(path)); }
  bool tap(platform::DisplayObject* d) { return tapCentre(*runtime_, d, 20); }
  void drag(int item, const std::string& onto) {
    platform::DisplayObject* from = probe_->itemHolder("i" + std::to_string(item));
    ASSERT_NE(from, nullptr);
    ASSERT_NE(at(onto), nullptr) << onto;
    auto a = from->bounds().centre(), b = at(onto)->bounds().centre();
    auto& st = runtime_->stage();
    st.pointerMove(a.x, a.y);
    st.pointerDown(a.x, a.y);
    st.pointerMove(b.x, b.y);
    st.pointerUp(b.x, b.y);
    advance(20);
  }
  bool flag(const std::string& name) const { return probe_->flag(name).value_or("") == "true"; }
  // The items in the column, in slot order.
  std::vector<int> held() const {
    std::vector<int> out;
    for (platform::DisplayObject* h : probe_->heldItems())
      if (auto* c = dynamic_cast<platform::Clip*>(h)) out.push_back(c->currentFrame());
    return out;
  }

  int level_;
  std::string folder_;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::DisplayPtr host_;
  platform::DisplayObject* root_ = nullptr;
  platform::Clip* game_ = nullptr;
  platform::LevelProbe* probe_ = nullptr;
};

}  // namespace testsupport
