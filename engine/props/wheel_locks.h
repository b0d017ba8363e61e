#pragma once
// Wheel locks: dials L1.. that a silent tap turns one number on, from the
// last back to the first, each lock drawn as its picture with its caption on
// the face and lines under it telling its frames.
#include <string>
#include <vector>

#include "engine/props/kinds.h"
#include "engine/props/prop.h"

namespace engine {

// The lock opens from frame 2 to `release` and rests on release + 1, offering `reward`.
struct WheelLock {
  const char* symbol;
  const char* caption;
  std::vector<int> targets;
  std::vector<std::string> gates;
  const char* solved;
  int numbers = 10;  // on each wheel
  int release = 0;
  Reward reward = {};
  int removesAtRest = 0;  // taken out of the column whenever the open lock shows
  platform::Picture picture = platform::Picture::Padlock;
  double faceDialW = 56;         // the face is drawn for dials this wide
  std::vector<Span> steps = {};  // the lines under it; none: the caption on every frame
  double stepsW = 240;
  std::string sceneAtRelease;  // the game clip goes there as the opening ends ("" stays)
  char display = 0;            // buttons L1.. turn dials `display`1.. (0: the wheels are tapped)
};

// One lock's art and dial row, for a level that adds to them before `addDialLock`.
PropArt wheelLockArt(platform::Library& lib, const WheelLock& r);
DialLockRow wheelLockRow(const WheelLock& r);
void addWheelLocks(platform::Library& lib, const std::vector<WheelLock>& rows);

}  // namespace engine
