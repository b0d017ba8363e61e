/*
 * Makes a zoom scene that holds only the scenery, then ties it to its room by label.
 */
#include "engine/empty_zoom.h"

#include "engine/scene_labels.h"
#include "engine/views.h"

namespace engine {

Scene emptyZoom(int frame, int zoom, int room) {
  Scene s = makeScene(frame, zoomLabel(zoom), SceneKind::Zoom, "Nothing here", {decor()});
  s.room = roomLabel(room);
  return s;
}

}  // namespace engine
