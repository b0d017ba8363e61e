// Random taps, drags and pointer exits: nothing crashes and the input lock
// always comes off again.
#include <functional>
#include <random>
#include <set>

#include "fixture.h"

namespace fttest {
namespace {

using SoakTest = Game;

// Everything drawn and shown: random taps aim at these more often than not.
std::vector<platform::DisplayObject*> shown(platform::DisplayObject* root) {
  std::vector<platform::DisplayObject*> out;
  std::function<void(platform::DisplayObject*)> walk = [&](platform::DisplayObject* d) {
    if (!d->visible) return;
    if (d->look.kind != LookKind::None && d->shownOnStage()) out.push_back(d);
    for (auto& c : d->children()) walk(c.get());
  };
  walk(root);
  return out;
}

TEST_F(SoakTest, RandomInputNeverLeavesTheInputLocked) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> px(0, platform::kStageWidth), py(0, platform::kStageHeight);
    std::uniform_int_distribution<int> kind(0, 9), pause(0, 300);
    auto somewhere = [&](bool aimed) {
      auto all = shown(game);
      if (!aimed || all.empty()) return platform::Point{px(rng), py(rng)};
      return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)]->bounds().centre();
    };
    double lockedFor = 0, longest = 0;
    std::set<std::string> seen;
    for (int event = 0; event < 4000; ++event) {
      int k = kind(rng);
      platform::Point p = somewhere(k > 2);
      stage().pointerMove(p.x, p.y);
      if (k == 0 || k == 9) {  // a drag to somewhere else
        stage().pointerDown(p.x, p.y);
        wait(30);
        platform::Point q = somewhere(true);
        stage().pointerMove(q.x, q.y);
        wait(30);
        stage().pointerUp(q.x, q.y);
      } else if (k == 1) {
        stage().pointerLeave();
      } else {
        stage().pointerDown(p.x, p.y);
        stage().pointerUp(p.x, p.y);
      }
      double ms = pause(rng);
      wait(ms);
      lockedFor = game->inputLocked() ? lockedFor + ms : 0;
      longest = std::max(longest, lockedFor);
      seen.insert(game->currentLabel());
    }
    wait(10000);
    EXPECT_FALSE(game->inputLocked());
    EXPECT_LT(longest, 5000);  // the longest animation here is well under two seconds
    EXPECT_GE(seen.size(), 6u) << "the taps should get around the level";
    restart();
  }
}

}  // namespace
}  // namespace fttest
