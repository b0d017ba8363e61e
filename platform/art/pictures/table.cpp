// The table from picture to drawing, and the names of the pictures.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Picture::Count);

// In the order of the enumeration.
constexpr std::array<const char*, kCount> kNames = {
    "None",     "Door",        "Cupboard",  "Chest",     "Drawer",    "Box",      "Safe",      "Shelf",
    "Bookcase", "Table",       "Desk",      "Chair",     "Sofa",      "Bed",      "Cabinet",   "Fridge",
    "Cart",     "Bench",       "Rug",       "Mirror",    "Window",    "Curtain",  "Lamp",      "Clock",
    "Painting", "Poster",      "Plant",     "FlowerPot", "Vase",      "Basket",   "Fireplace", "Crate",
    "Barrel",   "Toolbox",     "Altar",     "Board",     "Pipe",      "Fan",      "Pillar",    "Cage",
    "Tv",       "Computer",    "Phone",     "Wardrobe",  "Sink",      "Bathtub",  "Stairs",    "Hatch",
    "Tree",     "Fence",       "Car",       "Tent",      "Statue",    "Aquarium", "Easel",     "DisplayCase",
    "Calendar", "Speaker",     "Coffin",    "House",     "Rack",      "Key",      "Coin",      "Book",
    "Note",     "Card",        "Letter",    "Stone",     "Tomato",    "Fruit",    "Pot",       "Axe",
    "Hammer",   "Screwdriver", "Knife",     "Spade",     "Stick",     "Leaf",     "Feather",   "Candle",
    "SprayCan", "Magnet",      "Battery",   "Fuse",      "Bulb",      "Button",   "Gem",       "Skull",
    "Weight",   "Flower",      "Bird",      "Ball",      "Dice",      "Rope",     "Bottle",    "Cup",
    "Glove",    "Scissors",    "Match",     "Torch",     "Ladder",    "Bucket",   "Shell",     "Egg",
    "Fish",     "Bone",        "Ring",      "Crown",     "Star",      "Heart",    "Puzzle",    "Piece",
    "Tile",     "Gear",        "Wrench",    "Pliers",    "Saw",       "Brush",    "Paint",     "Shoe",
    "Hat",      "Dress",       "Umbrella",  "Watch",     "Glasses",   "Map",      "Photo",     "Remote",
    "Disc",     "Cheese",      "Bread",     "Carrot",    "Mushroom",  "Seed",     "Water",     "Toy",
    "Doll",     "Teddy",       "Butterfly", "Pin",       "Plate",     "Soap",     "Lens",      "Knob",
    "Hook",     "Syringe",     "Lighter",   "SimCard",   "ZipOpener", "Handbag",  "Cloth",     "Figure",
    "Cutter",   "Hand",        "Bag",       "Plank",     "Wire",      "Dial",      "Lever",    "Switch",    "PushButton",
    "Wheel",    "Keypad",      "Padlock",   "Keyhole",   "Slot",      "Handle",    "Joystick",
};
static_assert(kNames.back() != nullptr, "one name per picture");

std::array<PictureEntry, kCount> makeTable() {
  std::array<PictureEntry, kCount> t{};
  for (auto group : {furniturePictures(), itemPictures(), controlPictures()})
    for (const PictureEntry& e : group)
      if (e.draw) t[static_cast<std::size_t>(e.picture)] = e;
  return t;
}

const PictureEntry* entryFor(Picture p) {
  static const std::array<PictureEntry, kCount> table = makeTable();
  auto i = static_cast<std::size_t>(p);
  return i < kCount && table[i].draw ? &table[i] : nullptr;
}

}  // namespace

PictureFn pictureDrawing(Picture p) {
  const PictureEntry* e = entryFor(p);
  return e ? e->draw : nullptr;
}

int pictureStates(Picture p) {
  const PictureEntry* e = entryFor(p);
  return e ? std::max(1, e->states) : 1;
}

const char* pictureName(Picture p) {
  auto i = static_cast<std::size_t>(p);
  return i < kCount ? kNames[i] : "";
}

Rect fit(Rect box, double aspect) {
  if (box.empty() || !(aspect > 0)) return box;
  double w = box.w, h = box.w / aspect;
  if (h > box.h) h = box.h, w = box.h * aspect;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace platform::art
