// Level 29's dig spots `mv1`..`mv3`: nine taps dig a Flower out. The spot
// keeps nothing of its own: every showing starts on frame 1, and the game
// clip's `c1`..`c3` decide whether it answers taps (its Flower not yet taken).
#include "engine/props/prop.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using namespace engine;

namespace {

class DigSpot : public Prop {
 public:
  explicit DigSpot(int k) : k_(k) {}
  void init() override {
    for (int rest : kDigRests)
      if (rest != kDigLast) addFrameScript(rest, [this] { stop(); });
    addFrameScript(kDigLast, [this] {
      stop();
      if (auto* g = dynamic_cast<level29::GameMc*>(game())) g->c(k_);
      offer("ob", kFlower1 + k_ - 1, "flower_taken" + std::to_string(k_));
    });
  }

 private:
  int k_;
};

}  // namespace

void addDigSpots(platform::Library& lib) {
  for (int k = 1; k <= 3; ++k) {
    std::string symbol = "Dig_spot" + std::to_string(k);
    std::vector<Span> lines = {{1, 1, "Soft soil. Tap it to dig: nine digs."}};
    for (int i = 1; i + 1 < static_cast<int>(std::size(kDigRests)); ++i) {
      lines.push_back({kDigRests[i - 1] + 1, kDigRests[i] - 1, "Digging..."});
      lines.push_back({kDigRests[i], kDigRests[i], "Dug " + std::to_string(i) + " of 9. Dig on."});
    }
    lines.push_back({kDigRests[8] + 1, kDigLast - 1, "Digging..."});
    lines.push_back({kDigLast, kDigLast, "A flower!"});
    PropArt art = told(lib, symbol, "Dig spot", platform::Picture::Mud, kDigLast, lines, 300, 200);
    addPropSymbol(
        lib, symbol, kDigLast, art, [k] { return platform::make<DigSpot>(k); },
        {pickupAt(kFlower1 + k - 1, art.rewardAt, kDigLast, kDigLast, "ob")}, true);
  }
}

}  // namespace level29
