// The holes of a panel that takes items.
#include "engine/props/panel_slots.h"

#include "engine/props/kinds.h"
#include "engine/tables.h"
#include "platform/symbols.h"

namespace engine {

// Each slot's `item` is used directly as an index into `items`, so it must name an existing row.
void addPanelSlots(platform::Library& lib, PropArt& panel, const std::vector<Item>& items,
                   const std::vector<PanelSlot>& slots, const std::string& family, char letter, int from,
                   int to) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const PanelSlot& s = slots[k];
    // Names count from 1: the first slot, with family `used` and letter `s`, gets flag `used1` and
    // child `s1`.
    std::string n = std::to_string(k + 1);
    addSlot(lib, s.symbol, family + n, s.release, s.rest, items[static_cast<std::size_t>(s.item)]);
    panel.extra.push_back(platform::place(s.symbol, std::string(1, letter) + n, s.at.x, s.at.y, from, to, 3));
  }
}

}  // namespace engine
