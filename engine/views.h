#pragma once
// Levels laid out from a table of zoom views: rooms "main" + n, zoom views
// "zoom" + z and close-ups "iner" + n, each on the frame its level gives.
// Each view has a clip button in its room (unless it has no spot); each room
// has the buttons of the other rooms.
#include <functional>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/look.h"
#include "platform/place_view.h"

namespace engine {

struct ZoomView {
  int zoom;
  int room;  // the room it has its button in and its back arrow returns to
  std::string caption;
  platform::Picture picture;  // what its button shows
  std::vector<Child> children;
  int pickup = 0;               // the game clip pickup "pt" + N it arms
  std::string clue;             // set and stored on every showing ("" none)
  bool spot = true;             // false: no button in its room leads to it
  platform::Colour colour = 0;  // what its button's picture is painted in (0: its own colours)
};

// A view on the frame its level gives it, for tables read by frames.
struct FramedView {
  int frame;
  ZoomView view;
};
// The views of such a table, in its order.
std::vector<ZoomView> viewsOf(const std::vector<FramedView>& rows);

inline constexpr double kViewMidX = 340, kViewMidY = 255;

Child childAt(const std::string& symbol, const std::string& name, double x = kViewMidX, double y = kViewMidY);
// The game clip pickup of `item` in a view.
Child pickupChild(int item, double x = kViewMidX, double y = kViewMidY);
// The view's scenery "Decor", under its middle.
Child decor(double y = kViewMidY + 110);

// Room n on `frame` composed from its views' buttons, each drawn as the piece
// it looks at, and the pictures of what every view of the room holds (hidden
// once taken), on the piece of that view or of the view it opens from. The
// first room stores its label without "saved"; the third stores nothing.
Scene viewSpots(int frame, int n, const std::vector<ZoomView>& views);
// The same with the buttons of the other rooms of `rooms` (those that `leads`
// (from, to) allows, where a level gives it).
Scene viewRoom(int frame, int n, const std::vector<ZoomView>& views, int rooms = 3,
               const std::function<bool(int, int)>& leads = {});
// Stands a room's pieces (Scene::pieces) again, clear of what the level stands
// in it itself (`taken`, on the stage, where the room can help it) and of its
// buttons to other rooms: their children's places and sizes.
void standPieces(Scene& s, const std::vector<platform::Rect>& taken = {},
                 const std::vector<platform::Rect>& buttons = {});
// A view of `picture` holding `children` shows its place under them unless
// one of them, a prop of its own (a lock, a cupboard that opens, a clue
// card), is itself what the view looks at.
bool showsPlace(platform::Picture picture, const std::vector<Child>& children);
// Where the place stands in a view of the play area.
platform::PlaceView placeIn(platform::Picture picture);
// The children of such a view: the place "place" (drawn by `symbol`) first,
// under everything, then theirs, the things left in the view's middle set on
// the place's rest area side by side.
std::vector<Child> onItsPlace(platform::Picture picture, const std::string& symbol,
                              std::vector<Child> children);

// A zoom view: its place drawn large under everything ("place", unless a
// prop of its own is the place), and the things the view holds in its middle
// set on the place's rest area, side by side.
Scene viewZoom(int frame, const ZoomView& v);
Scene viewCloseup(int frame, int n, const std::string& caption, std::vector<Child> children,
                  const std::string& clue = "");

// The button "Spot_zoom" + z of a view, `w` x `h`: its picture under its
// caption. For a view without a spot in its room, whose button a level places itself.
void addSpotButton(platform::Library& lib, const ZoomView& v, double w = 104, double h = 80);
// The places of the views that show one, "Place_zoom" + z.
void addPlaces(platform::Library& lib, const std::vector<ZoomView>& views);
// The places, the views' buttons "Spot_zoom" + z, the room buttons "RoomButton" + n and
// the pickups' pictures "pic" + item.
void addViewButtons(platform::Library& lib, const std::vector<ZoomView>& views,
                    const std::vector<Item>& items, int rooms = 3);

}  // namespace engine
