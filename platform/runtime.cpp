/*
 * Builds the process's one runtime, tears it down again and keeps track of whose code is running.
 * The constructor reads the settings before the data and level folders that come from them, and
 * hooks frame() to the loop last, when all that it uses exists. While a runtime exists the current
 * owner lives in its loop; without one, a file-local variable holds it.
 */
#include "platform/runtime.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/folder_lock.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/tween.h"

namespace platform {

namespace {
Runtime* current = nullptr;
Owner ownerWithoutRuntime = kAppOwner;
}  // namespace

LevelProbe::~LevelProbe() = default;
AppProbe::~AppProbe() = default;

Runtime& rt() {
  if (!current) {
    std::cerr << "roomescape: no runtime\n";
    std::abort();
  }
  return *current;
}
bool hasRuntime() { return current != nullptr; }
Owner currentOwner() { return current ? current->loop().currentOwner() : ownerWithoutRuntime; }

ScopedOwner::ScopedOwner(Owner o) : saved_(currentOwner()) {
  if (current)
    current->loop().setOwner(o);
  else
    ownerWithoutRuntime = o;
}
ScopedOwner::~ScopedOwner() {
  if (current)
    current->loop().setOwner(saved_);
  else
    ownerWithoutRuntime = saved_;
}

void trace(const std::string& line) {
  // Read once, on the first call: setting the variable later changes nothing, and an empty value
  // turns the trace on too.
  static const bool on = std::getenv("ROOMESCAPE_TRACE") != nullptr;
  if (on) std::cerr << line << '\n';
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (current) {
    std::cerr << "roomescape: a second runtime\n";
    std::abort();
  }
  // Set before the members exist, so code run by a constructor below can call rt(), but may use
  // only members made above it.
  current = this;
  std::string file = options_.settingsFile.empty() ? Settings::defaultFile() : options_.settingsFile;
  settings_ = std::make_unique<Settings>(file, options_.overrides, options_.userSettingsFile);
  loop_ = std::make_unique<Loop>(options_.virtualClock);
  stage_ = std::make_shared<Stage>();
  tweens_ = std::make_unique<Tweener>();
  std::filesystem::path data = settings_->get("dataFolder");
  // Taken before the store is ever opened, and held as long as the runtime.
  lock_ = std::make_unique<FolderLock>((data / "store.lock").string());
  if (!lock_->why().empty())
    trace("runtime: " + lock_->why() + "; a second copy of the game is not kept out");
  store_ = std::make_unique<Store>((data / "store.sqlite").string());
  sound_ = Sound::makeSilent();
  services_ = std::make_unique<Services>(*settings_);
  loader_ = std::make_unique<Loader>(settings_->get("levelFolder"), settings_->get("levelExtension", ".so"));
  loop_->setFrameHandler([this] { frame(); });
}

Runtime::~Runtime() {
  loader_->unload();
  store_->flushBeforeExit();
  stage_->setRoot(nullptr);
  stage_->overlay().removeChildren();
  tweens_->killAll();
  sound_->stopAll();
  loader_.reset();
  // Its destructor clears timers through rt().loop() and joins the network probes, so it goes
  // while `current` and the loop still stand.
  services_.reset();
  stage_.reset();
  current = nullptr;
}

bool Runtime::alreadyRunning() const { return lock_->state() == FolderLock::State::Taken; }

void Runtime::openAudio() {
  if (options_.headless || audioOpen_) return;
  audioOpen_ = true;
  std::unique_ptr<Sound> mixer = Sound::makeMixer();
  mixer->takeOver(*sound_);
  sound_ = std::move(mixer);
}

Record& Runtime::sharedObject(const std::string& name) {
  Owner o = currentOwner();
  // Owner 3 asking for "save" gets "save@3", the application plain "save".
  return store_->record(o == kAppOwner ? name : name + "@" + std::to_string(o));
}

void Runtime::frame() {
  stage_->tick();
  tweens_->step(loop_->now());
  store_->flushAll();
}

}  // namespace platform
