/*
 * Finds an item's row by its id and registers plain pickup holders through addToldHolders, with
 * one look for all rows.
 */
#include "engine/props/pickups.h"

namespace engine {

const Item& itemOf(const std::vector<Item>& items, int id) { return items[static_cast<std::size_t>(id)]; }

void addPickupHolders(platform::Library& lib, const std::vector<Item>& items,
                      const std::vector<ToldHolder>& rows) {
  addToldHolders(lib, items, rows, {"", platform::Picture::Shelf, 1, {}, 200, 150, {0, 10}}, "ob");
}

}  // namespace engine
