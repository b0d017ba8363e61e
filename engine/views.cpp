#include "engine/views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "platform/place_view.h"
#include "platform/symbols.h"

namespace engine {

namespace {

std::string room(int n) { return "main" + std::to_string(n); }
std::string zoomLabel(int n) { return "zoom" + std::to_string(n); }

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

platform::Point spotAt(std::size_t i, int perRow) {
  auto row = static_cast<std::size_t>(perRow);
  return {75 + static_cast<double>(i % row) * 112, 108 + static_cast<double>(i / row) * 92};
}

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

Scene viewSpots(int frame, int n, const std::vector<ZoomView>& views, int perRow) {
  Scene s = makeScene(frame, room(n), SceneKind::Room, "Room " + std::to_string(n));
  s.storesSaved = n != 1;
  s.stores = n != 3;  // the third room records no resume point
  // Where each view's button stands, by zoom number.
  std::map<int, platform::Point> spots;
  std::size_t i = 0;
  for (auto& v : views) {
    if (v.room != n || !v.spot) continue;
    auto p = spots[v.zoom] = spotAt(i++, perRow);
    s.children.push_back(childAt("Spot_" + zoomLabel(v.zoom), zoomLabel(v.zoom), p.x, p.y));
  }
  // The room shows what each of its views holds, until it is taken, in a
  // corner of the button of that view or, for a view opened from another
  // view, of that view's button; else in the next free place.
  const platform::Point corners[] = {{32, 23}, {-32, 23}, {32, -23}, {-32, -23}};
  std::map<int, std::size_t> taken;  // zoom number -> corners in use
  auto beside = [&](int zoom) -> std::optional<platform::Point> {
    auto it = spots.find(zoom);
    if (it == spots.end() || taken[zoom] == std::size(corners)) return std::nullopt;
    auto c = corners[taken[zoom]++];
    return platform::Point{it->second.x + c.x, it->second.y + c.y};
  };
  auto opener = [&](const ZoomView& v) {
    for (auto& from : views)
      for (auto& c : from.children)
        if (c.name == zoomLabel(v.zoom)) return from.zoom;
    return 0;
  };
  auto picture = [&](const ZoomView& v, std::optional<platform::Point> p) {
    if (!p) p = spotAt(i++, perRow);
    s.children.push_back(
        childAt("pic" + std::to_string(v.pickup), "pt" + std::to_string(v.pickup), p->x, p->y));
    s.hides.push_back(v.pickup);
  };
  for (auto& v : views)
    if (v.room == n && v.pickup && v.spot) picture(v, beside(v.zoom));
  for (auto& v : views)
    if (v.room == n && v.pickup && !v.spot) picture(v, beside(opener(v)));
  return s;
}

Scene viewRoom(int frame, int n, const std::vector<ZoomView>& views, int rooms, int perRow,
               const std::function<bool(int, int)>& leads) {
  Scene s = viewSpots(frame, n, views, perRow);
  auto shows = [&](int other) { return other != n && (!leads || leads(n, other)); };
  int count = 0;
  for (int other = 1; other <= rooms; ++other) count += shows(other);
  // Side by side, the last ending 10 short of the play area's right edge
  // (x 680), however many there are: none reaches over the inventory column.
  double x = Layout{}.scene.w - 60 - 100.0 * std::max(0, count - 1);
  for (int other = 1; other <= rooms; ++other)
    if (shows(other)) {
      s.children.push_back(childAt("RoomButton" + std::to_string(other), room(other), x, 440));
      x += 100;
    }
  return s;
}

Scene viewZoom(int frame, const ZoomView& v) {
  Scene s = makeScene(frame, zoomLabel(v.zoom), SceneKind::Zoom, v.caption,
                      onItsPlace(v.picture, placeOf(v.zoom), v.children));
  s.room = room(v.room);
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

void addSpotButton(platform::Library& lib, const ZoomView& v) {
  addSceneButton(lib, "Spot_" + zoomLabel(v.zoom),
                 platform::pictured(platform::hotspot(104, 80, v.caption), v.picture));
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
  for (auto& v : views)
    if (v.spot) addSpotButton(lib, v);
  for (int n = 1; n <= rooms; ++n)
    addSceneButton(lib, "RoomButton" + std::to_string(n),
                   button(100, 44, "Room " + std::to_string(n), {}, kButtonFace));
  for (auto& v : views) {
    if (!v.pickup) continue;
    lib.add("pic" + std::to_string(v.pickup),
            stillShape(itemPicture(items[static_cast<std::size_t>(v.pickup)], 36)));
  }
}

}  // namespace engine
