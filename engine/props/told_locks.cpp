// Dial locks told by a table: each drawn as what it locks, saying on its
// front where its code is.
#include "engine/props/kinds.h"

namespace engine {

void addToldLocks(platform::Library& lib, const std::vector<ToldLock>& rows) {
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    double w = n > 5 ? 52 : 60;
    int rest = r.release + 1;
    PropArt art = lockArt(r.caption, n, r.picture, w, n > 5 ? 200 : 230);
    if (!r.code.empty())
      art.extra.push_back(
          codeCard(lib, std::string(r.symbol) + ".code", r.codeFor, r.code, rest, rest, {0, 10}));
    addDialLock(lib, r.symbol,
                {.targets = r.targets,
                 .gates = r.gates,
                 .usesItem = r.usesItem,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = rest,
                 .item = r.reward.item,
                 .itemFlag = r.reward.flag,
                 .dialW = w},
                art);
  }
}

}  // namespace engine
