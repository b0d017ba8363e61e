#pragma once
// Where a level is: indoors a back wall and a floor, outdoors a sky over a
// horizon and the ground. A level picks one of the named settings below (and
// may tint it); its rooms' backdrops and its views are drawn from it.
#include <cstdint>

namespace platform {

using Colour = std::uint32_t;  // 0xRRGGBB

enum class Place : std::uint8_t { Indoors, Outdoors };
// The back wall's pattern, indoors.
enum class Wall : std::uint8_t { Plain, Stripes, Brick, Panels, Tiles, Stone, Logs, Planks };
// The band below the floor line: a floor indoors (boards, tiles, carpet,
// stone), the ground outdoors (grass, sand, earth, mud); a shed or a
// cellar may stand on earth.
enum class Floor : std::uint8_t { Boards, Tiles, Carpet, Stone, Grass, Sand, Earth, Mud };
// What stands on the horizon, outdoors: hills, a line of trees, the sea, a jungle with palms.
enum class Horizon : std::uint8_t { Hills, Trees, Sea, Palms };

struct Setting {
  Place place = Place::Indoors;
  Wall wall = Wall::Stripes;
  Floor floor = Floor::Boards;
  Horizon horizon = Horizon::Hills;
  Colour wallColour = 0xD9C8A9;   // indoors
  Colour floorColour = 0x8B5A2B;  // the floor or the ground
  Colour sky = 0x9CCBEB;          // outdoors, overhead
  Colour far = 0x6E8B5A;          // outdoors: the hills, trees or sea

  bool outdoors() const { return place == Place::Outdoors; }
  bool operator==(const Setting&) const = default;
};

// Held whole in the key of a drawn look: no padding between its members.
static_assert(sizeof(Setting) == 4 + 4 * sizeof(Colour));

// The same setting with another wall colour (or, outdoors, another sky).
constexpr Setting tinted(Setting s, Colour c) {
  (s.place == Place::Outdoors ? s.sky : s.wallColour) = c;
  return s;
}

namespace settings {
constexpr Setting indoors(Wall wall, Colour wallColour, Floor floor, Colour floorColour) {
  return {.wall = wall, .floor = floor, .wallColour = wallColour, .floorColour = floorColour};
}
constexpr Setting outdoors(Colour sky, Horizon horizon, Colour far, Floor ground, Colour groundColour) {
  return {.place = Place::Outdoors,
          .floor = ground,
          .horizon = horizon,
          .floorColour = groundColour,
          .sky = sky,
          .far = far};
}

inline constexpr Setting kHouse = indoors(Wall::Stripes, 0xD9C8A9, Floor::Boards, 0x8B5A2B);
inline constexpr Setting kHall = indoors(Wall::Panels, 0xC9B28A, Floor::Tiles, 0x9C9184);
inline constexpr Setting kLounge = indoors(Wall::Plain, 0xC99A86, Floor::Boards, 0x6E4524);
inline constexpr Setting kStudy = indoors(Wall::Stripes, 0x7E9677, Floor::Carpet, 0x8A3434);
inline constexpr Setting kLibrary = indoors(Wall::Panels, 0x8E6B4B, Floor::Carpet, 0x3F517D);
inline constexpr Setting kBedroom = indoors(Wall::Plain, 0xAFC3D8, Floor::Carpet, 0xB99E80);
inline constexpr Setting kKitchen = indoors(Wall::Tiles, 0xE4E0D0, Floor::Tiles, 0xB0623F);
inline constexpr Setting kWorkshop = indoors(Wall::Brick, 0xA65E44, Floor::Stone, 0x7F7C76);
inline constexpr Setting kAttic = indoors(Wall::Planks, 0xB38E60, Floor::Boards, 0x7A5230);
inline constexpr Setting kCabin = indoors(Wall::Logs, 0x9B6B3F, Floor::Boards, 0x6B4423);
inline constexpr Setting kShed = indoors(Wall::Planks, 0x8F806A, Floor::Earth, 0x6B5238);
inline constexpr Setting kCellar = indoors(Wall::Stone, 0x8A8175, Floor::Earth, 0x5A4A3A);
inline constexpr Setting kCastle = indoors(Wall::Stone, 0x8E8C86, Floor::Stone, 0x67625A);
inline constexpr Setting kTemple = indoors(Wall::Stone, 0xC6A878, Floor::Tiles, 0xA68A5E);
inline constexpr Setting kCrypt = indoors(Wall::Brick, 0x6A6A70, Floor::Earth, 0x4E4032);
inline constexpr Setting kGarden = outdoors(0x9CCBEB, Horizon::Trees, 0x4E7F45, Floor::Grass, 0x6FA04A);
inline constexpr Setting kJungleCamp = outdoors(0xB9DCCB, Horizon::Palms, 0x2C5A30, Floor::Earth, 0x7A5A36);
inline constexpr Setting kBeach = outdoors(0x8FC7EE, Horizon::Sea, 0x2F7FB0, Floor::Sand, 0xE3C98F);
inline constexpr Setting kLakeside = outdoors(0xAFCFE4, Horizon::Sea, 0x5B93A6, Floor::Mud, 0x6E5A3E);
}  // namespace settings

}  // namespace platform
