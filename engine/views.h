#pragma once
// Levels laid out from a table of zoom views: rooms "main" + n on frame
// 16 + n, zoom views "zoom" + z on frame 19 + z, close-ups "iner" + n on
// frame 57 + n. Each view has a clip button in its room; each room has the
// buttons of the other rooms.
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/clip.h"
#include "platform/look.h"

namespace engine {

struct ZoomView {
  int zoom;
  int room;  // the room it has its button in and its back arrow returns to
  std::string caption;
  platform::Picture picture;  // what its button shows
  std::vector<Child> children;
  int pickup = 0;    // the game clip pickup "pt" + N it arms
  std::string clue;  // set and stored on every showing ("" none)
  int frame = 0;     // its frame of the game clip; 0: 19 + zoom
};

inline constexpr double kViewMidX = 340, kViewMidY = 255;

Child childAt(const std::string& symbol, const std::string& name, double x = kViewMidX, double y = kViewMidY);
// The game clip pickup of `item` in a view.
Child pickupChild(int item, double x = kViewMidX, double y = kViewMidY);

// Room n of `rooms`: its views' buttons, the pictures of what they hold
// (hidden once taken) and the other rooms' buttons. The first room stores
// its label without "saved"; the third stores nothing.
Scene viewRoom(int n, const std::vector<ZoomView>& views, int rooms = 3);
Scene viewZoom(const ZoomView& v);
Scene viewCloseup(int n, const std::string& caption, std::vector<Child> children,
                  const std::string& clue = "");

// The views' buttons "Spot_zoom" + z, the room buttons and the pickup pictures.
void addViewButtons(platform::Library& lib, const std::vector<ZoomView>& views,
                    const std::vector<Item>& items, int rooms = 3);

}  // namespace engine
