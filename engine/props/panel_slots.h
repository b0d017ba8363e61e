#pragma once
// The holes of a panel that takes items, each into a slot of its own.
#include <string>
#include <vector>

#include "engine/props/prop.h"

namespace engine {

struct Item;

// Slot k (1..) of a panel: a slot clip (addSlot) that shows `item` once a
// rule plays it, standing at `at` on the panel.
struct PanelSlot {
  const char* symbol;
  int release, rest, item;
  platform::Point at;
};
// Adds each slot, held by the used flag `family` + k, and stands it on the
// panel as the child `letter` + k on the panel's frames [from, to].
void addPanelSlots(platform::Library& lib, PropArt& panel, const std::vector<Item>& items,
                   const std::vector<PanelSlot>& slots, const std::string& family, char letter, int from,
                   int to);

}  // namespace engine
