/*
 * Turns each WheelLock row into the dial row and the art that addDialLock takes, and adds them
 * under the row's symbol. Both halves work out the rest frame on their own as release + 1, so a
 * change to one has to be made in the other.
 */
#include "engine/props/wheel_locks.h"

namespace engine {

PropArt wheelLockArt(platform::Library& lib, const WheelLock& r) {
  int rest = r.release + 1;
  PropArt art = lockArt(r.caption, static_cast<int>(r.targets.size()), r.picture, r.faceDialW, 230);
  std::vector<Span> steps = r.steps;
  // A lock without steps shows its caption throughout: release 9 gives the single span 1 to 10.
  if (steps.empty()) steps = {{1, rest, r.caption}};
  tellSteps(lib, art, r.symbol, steps, r.stepsW, 140, rest);
  return art;
}

DialLockRow wheelLockRow(const WheelLock& r) {
  return {.letter = 'L',
          .targets = r.targets,
          .dialFrames = r.numbers,
          .gates = r.gates,
          .solved = r.solved,
          .release = r.release,
          .rest = r.release + 1,
          .item = r.reward.item,
          .itemFlag = r.reward.flag,
          .sceneAtRelease = r.sceneAtRelease,
          .display = r.display,
          .silent = true,
          .wrap = true,
          .removesAtRest = r.removesAtRest,
          .rewardChild = r.reward.child};
}

void addWheelLocks(platform::Library& lib, const std::vector<WheelLock>& rows) {
  for (auto& r : rows) addDialLock(lib, r.symbol, wheelLockRow(r), wheelLockArt(lib, r));
}

}  // namespace engine
