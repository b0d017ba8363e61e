/*
 * Both buttons take symbol and child name from the same number, so a button's look and destination
 * cannot drift apart.
 */
#include "engine/view_buttons.h"

#include "engine/scene_labels.h"

namespace engine {

Child roomButton(int n, double x, double y) {
  return childAt("RoomButton" + std::to_string(n), roomLabel(n), x, y);
}

Child spotButton(int zoom, double x, double y) {
  return childAt("Spot_" + zoomLabel(zoom), zoomLabel(zoom), x, y);
}

}  // namespace engine
