/*
 * Turns items, views and rooms into symbols in the library it is given. An item's icon is resized
 * and loses its caption, becomes a still picture, and that picture can be nested in a slot played
 * by a target rule. Symbol names come from the caller's strings and numbers.
 */
#include "engine/props/level_art.h"

#include "engine/game_mc.h"
#include "engine/symbols.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

PropArt withHit(PropArt a, const std::string& hit) {
  a.hitName = hit;
  return a;
}

Look itemPicture(const Item& item, double size) {
  Look l = itemIcon(item, true);
  l.w = l.h = size;
  l.caption = "";
  return l;
}

void addItemPicture(Library& lib, const std::string& symbol, const Item& item, double size) {
  lib.add(symbol, stillShape(itemPicture(item, size)));
}

void addItemPart(Library& lib, const std::string& symbol, const Item& item, TargetRow row, double size) {
  PropArt a;
  a.look = panelPicture(size, size, "", Picture::Slot);
  std::string pic = symbol + ".in";
  // At the default size of 70 the picture is 56 wide, so the slot shows around it.
  addItemPicture(lib, pic, item, size * 0.8);
  a.extra.push_back(place(pic, "in", 0, 0, 2, row.rest, 4));
  addTarget(lib, symbol, std::move(row), a);
}

void addViewButton(Library& lib, const std::string& view, const std::string& caption, Picture picture) {
  addSceneButton(lib, "Spot_" + view, pictured(hotspot(104, 80, caption), picture));
}

void addRoomButtons(Library& lib, int rooms) {
  for (int n = 1; n <= rooms; ++n)
    addSceneButton(lib, "RoomButton" + std::to_string(n),
                   button(100, 44, "Room " + std::to_string(n), {}, kButtonFace));
}

}  // namespace engine
