#pragma once
// The one runtime a process has: loop, stage, tweens, store, sound, services,
// settings and the level loader. Game code reaches it through rt().
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/loop.h"

namespace platform {

class Stage;
class Tweener;
class Store;
class Sound;
class Services;
class Settings;
class Loader;
class Record;
class FolderLock;

struct RuntimeOptions {
  bool headless = false;                         // silent sound, no window; the driver and tests
  bool virtualClock = false;                     // the clock moves only by Loop::advance
  std::string settingsFile;                      // empty: the file shipped beside the program
  std::string userSettingsFile;                  // the player's own, read over it ("" none)
  std::map<std::string, std::string> overrides;  // settings that win over the file
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const RuntimeOptions& options() const { return options_; }
  Loop& loop() { return *loop_; }
  Stage& stage() { return *stage_; }
  Tweener& tweens() { return *tweens_; }
  Store& store() { return *store_; }
  Sound& sound() { return *sound_; }
  Services& services() { return *services_; }
  Settings& settings() { return *settings_; }
  Loader& loader() { return *loader_; }

  // Another copy of the game holds the data folder: this one must leave its
  // store alone. False too when the folder cannot be locked at all.
  bool alreadyRunning() const;

  // A level's record of this name is its own: owner N reads and writes "name@N".
  Record& sharedObject(const std::string& name);

  // The window's front end opens the audio device once its first frame is
  // shown: until then a silent stand-in keeps track of the sounds.
  void openAudio();

  // One frame: stage tick (enter-frame, timelines, tweens), then store flush.
  void frame();
  // Virtual clock: advance by ms, running frames and timers on the way.
  void advance(double ms) { loop_->advance(ms); }

  // Ends the application at the next turn (the front end stops its loop).
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  RuntimeOptions options_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Loop> loop_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<Tweener> tweens_;
  std::unique_ptr<FolderLock> lock_;  // outlives the store, so it is released after the last write
  std::unique_ptr<Store> store_;
  std::unique_ptr<Sound> sound_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Loader> loader_;
  bool quit_ = false;
  bool audioOpen_ = false;
};

Runtime& rt();
bool hasRuntime();
// Who is running now: the level number while a level's code runs, else 0.
Owner currentOwner();

// Runs code on behalf of an owner; works with or without a runtime.
class ScopedOwner {
 public:
  explicit ScopedOwner(Owner o);
  ~ScopedOwner();
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;

 private:
  Owner saved_;
};

// Debug trace; never shown to the player.
void trace(const std::string& line);

}  // namespace platform
