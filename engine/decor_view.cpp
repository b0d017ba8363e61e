/*
 * Fills in a ZoomView with the scenery as its only child and with spot off.
 */
#include "engine/decor_view.h"

namespace engine {

ZoomView decorView(int zoom, int room, const std::string& caption, platform::Picture picture) {
  return {.zoom = zoom,
          .room = room,
          .caption = caption,
          .picture = picture,
          .children = {decor()},
          .spot = false};
}

}  // namespace engine
