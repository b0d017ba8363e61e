#pragma once
// Pickups of levels whose holders all look alike, and an item's row by its id.
#include <vector>

#include "engine/props/kinds.h"
#include "engine/props/prop.h"
#include "engine/tables.h"

namespace engine {

// Item `id` of a level's item table (`LevelTables::items`).
const Item& itemOf(const std::vector<Item>& items, int id);

// Told holders drawn alike: a 200 x 150 look showing the row's caption and
// picture, its pickup "ob" 10 under the middle.
void addPickupHolders(platform::Library& lib, const std::vector<Item>& items,
                      const std::vector<ToldHolder>& rows);

}  // namespace engine
