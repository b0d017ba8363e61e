#pragma once
// Art short-hands the levels share: a drop area on a prop, an item's picture,
// a part clip that shows the item dropped into it, and the buttons of rooms and views.
#include <string>

#include "engine/props/kinds.h"
#include "engine/tables.h"

namespace engine {

// The same art with a drop area `hit` over its look.
PropArt withHit(PropArt a, const std::string& hit);

// Item `item`'s icon, `size` wide, without its caption.
platform::Look itemPicture(const Item& item, double size);
// ... added to `lib` as a still picture `symbol`.
void addItemPicture(platform::Library& lib, const std::string& symbol, const Item& item, double size);

// A slot or part clip played by a rule: empty on frame 1, showing `item` from
// frame 2 (the moment it drops in) to its rest frame.
void addItemPart(platform::Library& lib, const std::string& symbol, const Item& item, TargetRow row,
                 double size = 70);

// The button "Spot_" + `view` that opens a zoom view, drawn as `picture` with its caption.
void addViewButton(platform::Library& lib, const std::string& view, const std::string& caption,
                   platform::Picture picture);
// The buttons "RoomButton1".. "RoomButton" + `rooms`, each captioned "Room N".
void addRoomButtons(platform::Library& lib, int rooms);

}  // namespace engine
