#include "engine/views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "platform/compose.h"
#include "platform/place_view.h"
#include "platform/symbols.h"

namespace engine {

namespace {

// A room's backdrop on the stage.
platform::Rect roomBox() { return Layout{}.scene; }

constexpr double kPicture = 36;  // the size of the pickups' pictures in a room

// What a view's child is to its place: a thing resting on it (a pickup, an
// item's holder), scenery or a way on (a button to another view), or a prop
// of its own (a lock, a cupboard that opens, a clue card), which is itself
// what the view looks at.
enum class OnPlace { Thing, Aside, Prop };

OnPlace onPlace(const Child& c) {
  auto starts = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
  bool item = starts(c.symbol, "item") && c.symbol.size() > 4 &&
              std::isdigit(static_cast<unsigned char>(c.symbol[4]));
  if (item || starts(c.name, "holder_") || starts(c.name, "pickup_")) return OnPlace::Thing;
  if (c.symbol == "Decor" || starts(c.symbol, "Spot_") || starts(c.symbol, "Go_")) return OnPlace::Aside;
  return OnPlace::Prop;
}

std::string placeOf(int zoom) { return "Place_" + zoomLabel(zoom); }

}  // namespace

bool showsPlace(platform::Picture picture, const std::vector<Child>& children) {
  return picture != platform::Picture::None &&
         std::none_of(children.begin(), children.end(), [](auto& c) { return onPlace(c) == OnPlace::Prop; });
}

platform::PlaceView placeIn(platform::Picture picture) {
  return platform::placeView(picture, Layout{}.scene);
}

std::vector<Child> onItsPlace(platform::Picture picture, const std::string& symbol,
                              std::vector<Child> children) {
  if (!showsPlace(picture, children)) return children;
  platform::PlaceView pv = placeIn(picture);
  std::vector<Child> out = {childAt(symbol, "place", pv.place.x, pv.place.y)};
  // Things the level left in the view's middle rest on the place, side by side.
  auto resting = [](const Child& c) {
    return onPlace(c) == OnPlace::Thing && c.x == kViewMidX && std::abs(c.y - kViewMidY) <= 10;
  };
  int n = static_cast<int>(std::count_if(children.begin(), children.end(), resting)), k = 0;
  for (Child& c : children) {
    if (resting(c)) {
      auto p = platform::restPoint(pv, k++, n, platform::kThingSize);
      c.x = p.x, c.y = p.y;
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<ZoomView> viewsOf(const std::vector<FramedView>& rows) {
  std::vector<ZoomView> out;
  for (auto& r : rows) out.push_back(r.view);
  return out;
}

Child childAt(const std::string& symbol, const std::string& name, double x, double y) {
  return {symbol, name, x, y};
}

Child pickupChild(int item, double x, double y) {
  return childAt(itemSymbol(item), "pt" + std::to_string(item), x, y);
}

Child decor(double y) { return childAt("Decor", "decor", kViewMidX, y); }

namespace {

// Room n: its views' buttons standing as pieces, in the table's order, and
// the pictures of what every view of the room holds (hidden once taken),
// lying on the piece of that view or, for a view opened from another view,
// of that view's; else on the floor in front.
Scene roomOf(int frame, int n, const std::vector<ZoomView>& views) {
  Scene s = makeScene(frame, roomLabel(n), SceneKind::Room, "Room " + std::to_string(n));
  s.storesSaved = n != 1;
  s.stores = n != 3;            // the third room records no resume point
  std::map<int, int> standing;  // zoom number -> its piece
  for (auto& v : views) {
    if (v.room != n || !v.spot) continue;
    standing[v.zoom] = static_cast<int>(s.pieces.standing.size());
    s.pieces.standing.push_back({s.children.size(), v.picture});
    s.children.push_back(spotButton(v.zoom));
  }
  auto opener = [&](const ZoomView& v) {
    for (auto& from : views)
      for (auto& c : from.children)
        if (c.name == zoomLabel(v.zoom)) return from.zoom;
    return 0;
  };
  auto lies = [&](const ZoomView& v, int on) {
    auto it = standing.find(on);
    s.pieces.lying.push_back({s.children.size(), it == standing.end() ? -1 : it->second});
    s.children.push_back(childAt("pic" + std::to_string(v.pickup), "pt" + std::to_string(v.pickup)));
    s.hides.push_back(v.pickup);
  };
  for (auto& v : views)
    if (v.room == n && v.pickup && v.spot) lies(v, v.zoom);
  for (auto& v : views)
    if (v.room == n && v.pickup && !v.spot) lies(v, opener(v));
  return s;
}

}  // namespace

void standPieces(Scene& s, const std::vector<platform::Rect>& taken,
                 const std::vector<platform::Rect>& buttons) {
  RoomPieces& p = s.pieces;
  platform::RoomSpace space = platform::roomSpace(roomBox());
  space.taken = taken;
  space.buttons = buttons;
  std::vector<platform::Picture> pictures;
  for (auto& st : p.standing) pictures.push_back(st.picture);
  platform::RoomLayout layout = platform::composeRoom(space, pictures);
  for (std::size_t k = 0; k < p.standing.size(); ++k) {
    Child& c = s.children[p.standing[k].child];
    platform::Rect b = layout.pieces[k].box;
    c.x = b.x + b.w / 2;
    c.y = b.y + b.h / 2;
    c.w = b.w;
    c.h = b.h;
  }
  std::map<int, int> count, placed;
  for (auto& l : p.lying) ++count[l.on];
  for (auto& l : p.lying) {
    int k = placed[l.on]++;
    Child& c = s.children[l.child];
    platform::Point at =
        l.on >= 0
            ? platform::restPoint(p.standing[static_cast<std::size_t>(l.on)].picture,
                                  layout.pieces[static_cast<std::size_t>(l.on)].box, k, count[l.on], kPicture)
            : platform::Point{space.left + kPicture * (k + 0.5), space.front - kPicture / 2};
    c.x = at.x;
    c.y = at.y;
  }
}

Scene viewSpots(int frame, int n, const std::vector<ZoomView>& views) {
  Scene s = roomOf(frame, n, views);
  standPieces(s);
  return s;
}

Scene viewRoom(int frame, int n, const std::vector<ZoomView>& views, int rooms,
               const std::function<bool(int, int)>& leads) {
  Scene s = viewSpots(frame, n, views);
  auto shows = [&](int other) { return other != n && (!leads || leads(n, other)); };
  int count = 0;
  for (int other = 1; other <= rooms; ++other) count += shows(other);
  // Side by side, the last ending 10 short of the play area's right edge
  // (x 680), however many there are: none reaches over the inventory column.
  double x = Layout{}.scene.w - 60 - 100.0 * std::max(0, count - 1);
  for (int other = 1; other <= rooms; ++other)
    if (shows(other)) {
      s.children.push_back(roomButton(other, x));
      x += 100;
    }
  return s;
}

Scene viewZoom(int frame, const ZoomView& v) {
  Scene s = makeScene(frame, zoomLabel(v.zoom), SceneKind::Zoom, v.caption,
                      onItsPlace(v.picture, placeOf(v.zoom), v.children));
  s.room = roomLabel(v.room);
  s.clue = v.clue;
  if (v.pickup) s.pickups = {v.pickup};
  return s;
}

Scene viewCloseup(int frame, int n, const std::string& caption, std::vector<Child> children,
                  const std::string& clue) {
  Scene s = makeScene(frame, "iner" + std::to_string(n), SceneKind::Closeup, caption, std::move(children));
  s.clue = clue;
  return s;
}

void addSpotButton(platform::Library& lib, const ZoomView& v, double w, double h) {
  platform::Look look = platform::pictured(platform::hotspot(w, h, v.caption), v.picture);
  if (v.colour) look.fill = v.colour;
  addSceneButton(lib, "Spot_" + zoomLabel(v.zoom), look);
}

void addPlaces(platform::Library& lib, const std::vector<ZoomView>& views) {
  for (auto& v : views)
    if (showsPlace(v.picture, v.children))
      lib.add(placeOf(v.zoom), platform::placeSymbol(v.picture, placeIn(v.picture)));
}

void addViewButtons(platform::Library& lib, const std::vector<ZoomView>& views,
                    const std::vector<Item>& items, int rooms) {
  using namespace platform;
  addPlaces(lib, views);
  // Each button as large as its piece stands in its room.
  std::map<std::string, const Child*> sizes;
  std::map<int, Scene> built;
  for (auto& v : views) {
    if (!v.spot) continue;
    if (!built.count(v.room)) {
      Scene& s = built[v.room] = viewSpots(0, v.room, views);
      for (auto& st : s.pieces.standing) sizes[s.children[st.child].symbol] = &s.children[st.child];
    }
    const Child* c = sizes["Spot_" + zoomLabel(v.zoom)];
    addSpotButton(lib, v, c->w, c->h);
  }
  for (int n = 1; n <= rooms; ++n)
    addSceneButton(lib, "RoomButton" + std::to_string(n),
                   button(100, 44, "Room " + std::to_string(n), {}, kButtonFace));
  for (auto& v : views) {
    if (!v.pickup) continue;
    lib.add("pic" + std::to_string(v.pickup),
            stillShape(itemPicture(items[static_cast<std::size_t>(v.pickup)], kPicture)));
  }
}

}  // namespace engine
