#pragma once
// Rooms laid out as a grid of spots, one per zoom view, written once as a
// table of views: each view's button in its room, the picture of what the
// view offers beside it (hidden once taken), and buttons to the other rooms.
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/clip.h"
#include "platform/look.h"

namespace engine {

// A zoom view: its number ("zoom" + N), the room (N of "main" + N) its back
// arrow returns to, what its button shows, what stands in it and the game
// clip pickup it arms. `spot` false: no button in its room leads to it.
struct View {
  int zoom;
  int room;
  std::string caption;
  platform::Picture picture;
  std::vector<Child> children;
  int pickup = 0;
  bool spot = true;
};

Child childAt(const std::string& symbol, const std::string& name, double x, double y);
// The game clip pickup "pt" + item.
Child pickupChild(int item, double x, double y);

// Room `n` on `frame`: the spots of its views and the buttons of the other rooms (1..rooms).
Scene roomOfViews(int frame, int n, const std::vector<View>& views, int rooms);
// The zoom view's row on `frame`.
Scene viewScene(int frame, const View& v);
// The spots "Spot_zoomN", the room buttons "RoomButtonN" and the pickups' pictures "picN".
void addViewSymbols(platform::Library& lib, const std::vector<View>& views, const std::vector<Item>& items,
                    int rooms);

}  // namespace engine
