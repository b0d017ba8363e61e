#include "engine/views.h"

#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "platform/symbols.h"

namespace engine {

namespace {

std::string room(int n) { return "main" + std::to_string(n); }
std::string zoomLabel(int n) { return "zoom" + std::to_string(n); }

platform::Point spotAt(std::size_t i, int perRow) {
  auto row = static_cast<std::size_t>(perRow);
  return {75 + static_cast<double>(i % row) * 112, 108 + static_cast<double>(i / row) * 92};
}

}  // namespace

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
  std::size_t i = 0;
  for (auto& v : views) {
    if (v.room != n || !v.spot) continue;
    auto p = spotAt(i++, perRow);
    s.children.push_back(childAt("Spot_" + zoomLabel(v.zoom), zoomLabel(v.zoom), p.x, p.y));
    if (v.pickup) {
      // The room shows what the view holds, until it is taken.
      s.children.push_back(
          childAt("pic" + std::to_string(v.pickup), "pt" + std::to_string(v.pickup), p.x + 32, p.y + 23));
      s.hides.push_back(v.pickup);
    }
  }
  return s;
}

Scene viewRoom(int frame, int n, const std::vector<ZoomView>& views, int rooms, int perRow) {
  Scene s = viewSpots(frame, n, views, perRow);
  // Side by side, the last ending 10 short of the play area's right edge
  // (x 680), however many rooms: none reaches over the inventory column.
  double x = Layout{}.scene.w - 60 - 100.0 * std::max(0, rooms - 2);
  for (int other = 1; other <= rooms; ++other)
    if (other != n) {
      s.children.push_back(childAt("RoomButton" + std::to_string(other), room(other), x, 440));
      x += 100;
    }
  return s;
}

Scene viewZoom(int frame, const ZoomView& v) {
  Scene s = makeScene(frame, zoomLabel(v.zoom), SceneKind::Zoom, v.caption, v.children);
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

void addViewButtons(platform::Library& lib, const std::vector<ZoomView>& views,
                    const std::vector<Item>& items, int rooms) {
  using namespace platform;
  for (auto& v : views)
    if (v.spot)
      addSceneButton(lib, "Spot_" + zoomLabel(v.zoom), pictured(hotspot(104, 80, v.caption), v.picture));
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
