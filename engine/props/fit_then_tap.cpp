/*
 * Fills two stage rows so that the second starts where the first rests: rests of 10 and 20 lock
 * frames 2 to 9, then 11 to 19.
 */
#include "engine/props/fit_then_tap.h"

namespace engine {

std::vector<StagedStep> fitThenTap(const std::string& fitted, int fittedRest, const std::string& tapped,
                                   int rest) {
  return {{.flag = fitted, .lockOn = 2, .lockOff = fittedRest - 1, .rest = fittedRest, .label = "a2"},
          {.flag = tapped, .lockOn = fittedRest + 1, .lockOff = rest - 1, .rest = rest, .tap = true}};
}

}  // namespace engine
