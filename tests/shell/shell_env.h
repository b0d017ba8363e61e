#pragma once
// A headless runtime on the virtual clock with a fresh store, the shipped
// settings (with overrides), and the shell on its stage.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "shell/level_slot.h"
#include "shell/main.h"
#include "shell/main_app.h"

namespace shelltest {

inline std::string freshFolder() {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("roomescape-shell-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A level of the test's own: a root with a game clip "gameMc" whose frames
// carry the scene labels given, in order ("" for a frame without a label).
class FakeSlot : public shell::LevelSlot {
 public:
  struct Options {
    std::vector<std::string> scenes = {"start", "main1", "main2", "zoom1", "", "cong", "gover", "end"};
    bool withGameMc = true;
    bool gameMcIsClip = true;
    bool fails = false;
  };
  explicit FakeSlot(Options o, int* loads = nullptr) : options_(std::move(o)), loads_(loads) {}

  void load(int level, platform::DisplayObject& container, Done done, Failed failed) override {
    unload();
    unsigned ticket = ++ticket_;
    auto where = container.weak_from_this();
    platform::rt().loop().post([this, ticket, level, where, done, failed] {
      auto box = where.lock();
      if (ticket != ticket_ || !box) return;
      if (options_.fails || level < 1 || level > 30) {
        if (failed) failed("no such level");
        return;
      }
      if (loads_) ++*loads_;
      auto root = platform::make<platform::Clip>();
      root->name = "fakeRoot";
      if (options_.withGameMc) {
        platform::DisplayPtr game;
        if (options_.gameMcIsClip) {
          auto clip = platform::make<platform::Clip>();
          platform::Timeline t;
          t.totalFrames = static_cast<int>(options_.scenes.size());
          for (std::size_t i = 0; i < options_.scenes.size(); ++i)
            if (!options_.scenes[i].empty()) t.labels[static_cast<int>(i) + 1] = options_.scenes[i];
          clip->setTimeline(t);
          clip->stop();
          clip->start();
          game = clip;
        } else {
          game = platform::make<platform::DisplayObject>();
        }
        game->name = "gameMc";
        root->addChild(game);
      }
      root_ = root;
      box->addChild(root);
      if (done) done(root);
    });
  }
  void unload() override {
    ++ticket_;
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
  }
  platform::DisplayObject* root() const override { return root_.get(); }

 private:
  Options options_;
  int* loads_;
  unsigned ticket_ = 0;
  platform::DisplayPtr root_;
};

class ShellEnv {
 public:
  using Overrides = std::initializer_list<std::pair<std::string, std::string>>;
  // A folder given by the test stays when the environment goes: the test may
  // start another application on it.
  explicit ShellEnv(Overrides overrides = {}, std::string dataFolder = "")
      : data_(dataFolder.empty() ? freshFolder() : dataFolder), ownFolder_(dataFolder.empty()) {
    platform::RuntimeOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.settingsFile = std::string(ROOMESCAPE_SOURCE_DIR) + "/data/settings.json";
    o.overrides = {{"network", "on"}, {"adverts", "off"}};
    for (auto& [k, v] : overrides) o.overrides[k] = v;
    if (o.overrides.count("network") && o.overrides["network"] == "absent") o.overrides.erase("network");
    o.overrides["dataFolder"] = data_;
    runtime_ = std::make_unique<platform::Runtime>(o);
  }
  ~ShellEnv() {
    runtime_.reset();
    std::error_code ec;
    if (ownFolder_) std::filesystem::remove_all(data_, ec);
  }

  platform::Runtime& rt() { return *runtime_; }
  platform::Record& record() { return runtime_->store().record("room1"); }

  // The shell on the stage, on its splash; `slot` replaces the loader.
  shell::Main& start(std::unique_ptr<shell::LevelSlot> slot = nullptr) {
    auto root = shell::makeMain();
    main_ = static_cast<shell::Main*>(root.get());
    if (slot) main_->setLevelSlot(std::move(slot));
    runtime_->stage().setRoot(root);
    main_->start();
    advance(platform::kFramePeriodMs);
    return *main_;
  }
  // Through the splash to the main page.
  shell::Main& toMainPage(std::unique_ptr<shell::LevelSlot> slot = nullptr) {
    start(std::move(slot));
    advance(5000);
    return *main_;
  }
  shell::Main& toLevelSelect(std::unique_ptr<shell::LevelSlot> slot = nullptr) {
    toMainPage(std::move(slot));
    main_->gotoAndStop("level");
    advance(platform::kFramePeriodMs);
    return *main_;
  }
  // Into the host with a level, as an open level button does.
  shell::Main& toLevel(int level, FakeSlot::Options options = {}) {
    toLevelSelect(std::make_unique<FakeSlot>(options));
    main_->setLev(level);
    main_->gotoAndStop("game");
    advance(platform::kFramePeriodMs * 2);
    return *main_;
  }
  platform::Clip* game() { return dynamic_cast<platform::Clip*>(main_->gameClip()); }
  void advance(double ms) { runtime_->advance(ms); }
  // Press, release and click as the player's finger would, if it reaches.
  // A path from the shell's root, or else from the service layer above it.
  platform::DisplayObject* find(const std::string& path) {
    if (platform::DisplayObject* d = main_->at(path)) return d;
    return runtime_->stage().overlay().at(path);
  }
  bool tap(const std::string& path) {
    platform::DisplayObject* d = find(path);
    if (!d || !d->shownOnStage()) return false;
    platform::Point c = d->bounds().centre();
    auto& stage = runtime_->stage();
    if (!d->contains(stage.hitTarget(c.x, c.y))) return false;
    stage.pointerDown(c.x, c.y);
    stage.pointerUp(c.x, c.y);
    advance(platform::kFramePeriodMs);
    return true;
  }
  bool shown(const std::string& path) {
    platform::DisplayObject* d = find(path);
    return d && d->shownOnStage() &&
           d->bounds().intersects({0, 0, platform::kStageWidth, platform::kStageHeight});
  }
  int frameOf(const std::string& path) {
    auto* c = main_->as<platform::Clip>(path);
    return c ? c->currentFrame() : 0;
  }
  std::string text(const std::string& path) {
    auto* t = main_->as<platform::TextField>(path);
    return t ? t->text : "<none>";
  }

 private:
  std::string data_;
  bool ownFolder_;
  std::unique_ptr<platform::Runtime> runtime_;
  shell::Main* main_ = nullptr;
};

}  // namespace shelltest
