#pragma once
// A restless player for one level, on the real shell through the driver: it
// taps what takes presses, drags held items onto clips, opens and closes
// panels, pauses, presses Back, leaves and re-enters the level, restarts the
// game, and now and then taps anywhere. Waits between events are short, on
// the virtual clock. A run is played in rounds, each on a fresh store from a
// cut point of the level's walkthrough, so that it plays the level's late
// scenes too.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/soak/report.h"
#include "app/soak/walkthrough.h"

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
  // `levelFolder` "" plays the modules the shipped settings name. `walkthrough`
  // is the level's script; without one the player starts from the main page.
  Player(int level, unsigned seed, std::string levelFolder = "", std::string walkthrough = "");
  ~Player();

  // Plays `events` random events in `rounds` rounds (below 1: as many as
  // suit the events; one without a walkthrough); `progress` hears the report
  // after each event and each replayed step. After each round, checks the
  // input lock and the store.
  LevelReport play(long events, int rounds = 0, const std::function<void(const LevelReport&)>& progress = {});

 private:
  bool begin(int round, int rounds);
  void step();
  bool inLevel() const;
  void towardLevel();
  void observe(bool reached);
  void watchFrames();
  void seeScene();
  void checkLock();
  void endRound();
  void problem(const std::string& what);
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
  Walkthrough walkthrough_;
  std::mt19937 rng_;
  std::unique_ptr<drive::Driver> driver_;
  LevelReport report_;
  std::function<void(const LevelReport&)> progress_;
  int outside_ = 0;  // events in a row spent on the way into the level
  bool over_ = false;
  // Coverage: scenes seen and every flag's first value, of every load.
  std::set<std::string> scenes_, scenesSeen_;
  std::map<std::string, std::string> firstValue_;
  std::set<std::string> flagsSet_;
  std::set<std::string> neverSet_;  // flags only filling out a family: not counted
  const void* counted_ = nullptr;   // the game clip whose names are counted
  bool watching_ = false;           // scenes count: in random play, not in a replay
};

}  // namespace soak
