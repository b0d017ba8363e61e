#pragma once
// A restless player for one level, on the real shell through the driver: it
// taps what takes presses, drags held items onto clips, opens and closes
// panels, pauses, presses Back, leaves and re-enters the level, restarts the
// game, and now and then taps anywhere. Waits between events are short, on
// the virtual clock.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/soak/report.h"

namespace platform {
class DisplayObject;
class LevelProbe;
class Store;
}  // namespace platform

namespace drive {
class Driver;
}

namespace soak {

class Player {
 public:
  // `levelFolder` "" plays the modules the shipped settings name.
  Player(int level, unsigned seed, std::string levelFolder = "");
  ~Player();

  // Plays `events` events; `progress` hears the report after each one. After
  // the last, checks the input lock and the store.
  LevelReport play(long events, const std::function<void(const LevelReport&)>& progress = {});

 private:
  void step();
  bool inLevel() const;
  void towardLevel();
  void observe();
  void finish();
  bool checkStore(const platform::Store& store, const std::string& when);

  // The moves inside the level.
  void tapPressable();
  void tapAnywhere();
  void dragItem();
  void togglePanel();
  void togglePause();
  void pressBack();
  void leaveLevel();
  void restartGame();
  void idle();

  bool tap(const std::string& path);
  void tapPoint(double x, double y);
  void pause(int maxMs);
  void settle();
  platform::LevelProbe* probe() const;

  int level_;
  std::string levelFolder_;
  std::mt19937 rng_;
  std::unique_ptr<drive::Driver> driver_;
  LevelReport report_;
  int outside_ = 0;  // events in a row spent on the way into the level
  bool over_ = false;
  // Coverage: scenes seen and every flag's first value, of every load.
  std::set<std::string> scenes_, scenesSeen_;
  std::map<std::string, std::string> firstValue_;
  std::set<std::string> flagsSet_;
  const void* counted_ = nullptr;  // the game clip whose names are counted
};

}  // namespace soak
