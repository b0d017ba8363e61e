#pragma once
// Short-hands for the rows of a level's rule table.
#include <string>
#include <utility>
#include <vector>

#include "engine/tables.h"

namespace engine {

// Item `item` dropped on `target`'s `hit` child in `scene` while `flag` is unset:
// the item is used up, `flag` set and stored, the target plays from frame 2.
UseRule useRule(int item, const std::string& scene, const std::string& target, const std::string& hit,
                const std::string& flag);

// Items into the parts of `target`: a Counter fills them in order, a Set puts
// items[k] into parts[k]; each part sets its own flag of `family`, and the full
// set stores `complete` and takes `after` 300 ms later.
UseRule partsRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                  const std::string& target, const std::string& hit, std::vector<std::string> parts,
                  const std::string& family, const std::string& complete, AfterSet after);

// Items used up once a flag is set: each leaves when its close-up is closed
// and at every start of play. Pairs of (item, flag).
void addUsedUp(LevelTables& t, const std::vector<std::pair<int, std::string>>& items);

}  // namespace engine
