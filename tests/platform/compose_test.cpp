// The room composer: floor pieces on the floor line at one scale, wall pieces
// at eye height, small things on a surface or on the floor in front, a full
// room seen from further back; hot spots a finger can take, apart, inside.
#include "platform/compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/art/pictures.h"

using namespace platform;
using P = Picture;

namespace {

constexpr Rect kRoom{0, 45, 680, 435};  // the room's backdrop in the play area

double overlap(Rect a, Rect b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return std::min(w, h);
}

double bottom(Rect r) { return r.y + r.h; }

// What holds in every composed room.
void expectSound(const std::vector<P>& pieces, const RoomLayout& l) {
  RoomSpace sp = roomSpace(kRoom);
  ASSERT_EQ(l.pieces.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Rect b = l.pieces[i].box;
    SCOPED_TRACE(art::pictureName(pieces[i]));
    EXPECT_GE(b.w, kSpotMin);
    EXPECT_GE(b.h, kSpotMin);
    EXPECT_GE(b.x, sp.left - 1e-6);
    EXPECT_LE(b.x + b.w, sp.right + 1e-6);
    EXPECT_GE(b.y, sp.top - 1e-6);
    EXPECT_LE(bottom(b), sp.front + 1e-6);
    art::Life life = art::lifeOf(pieces[i]);
    if (life.stand == art::Stand::Wall) {
      EXPECT_LT(bottom(b), sp.floor) << "on the wall, above the floor";
    }
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_LE(overlap(b, l.pieces[j].box), kSpotOverlap) << "with " << art::pictureName(pieces[j]);
  }
}

bool onFloorLine(Rect b) {
  double floor = roomSpace(kRoom).floor;
  return bottom(b) >= floor - 1 && bottom(b) <= floor + 6;
}

struct RoomCase {
  const char* name;
  std::vector<P> pieces;
};

const RoomCase kRooms[] = {
    {"a door and a chest", {P::Door, P::Chest}},
    {"a bedroom", {P::Bed, P::Wardrobe, P::Clock, P::Window, P::Lamp, P::Rug}},
    {"a study with things on its desk", {P::Desk, P::Bookcase, P::Painting, P::Key, P::Book, P::Candle}},
    {"small things and no surface", {P::Door, P::Key, P::Coin, P::Gem}},
    {"a shelf holds the vase", {P::Shelf, P::Vase, P::Door}},
    {"a room too full",
     {P::Door, P::Wardrobe, P::Cupboard, P::Bookcase, P::Table, P::Chest, P::Safe, P::Fridge, P::Bed, P::Sofa,
      P::Clock, P::Painting, P::Window, P::Mirror, P::Key, P::Vase, P::Candle, P::Box}},
    {"a garden", {P::Tree, P::Fence, P::House, P::Mud, P::Stone}},
    {"only wall pieces", {P::Painting, P::Clock, P::Switch, P::Calendar}},
};

TEST(Compose, EveryRoomIsTappableApartAndInside) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(c.name);
    expectSound(c.pieces, composeRoom(kRoom, c.pieces));
  }
}

TEST(Compose, FloorPiecesStandOnTheFloorLineAtOneScale) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(c.name);
    RoomLayout l = composeRoom(kRoom, c.pieces);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      art::Life a = art::lifeOf(c.pieces[i]);
      if (a.stand != art::Stand::Floor && a.stand != art::Stand::Ground) continue;
      EXPECT_TRUE(onFloorLine(l.pieces[i].box)) << art::pictureName(c.pieces[i]);
      for (std::size_t j = 0; j < c.pieces.size(); ++j) {
        art::Life b = art::lifeOf(c.pieces[j]);
        if ((b.stand != art::Stand::Floor && b.stand != art::Stand::Ground) || a.height <= b.height ||
            a.height * l.scale < kSpotMin)
          continue;
        EXPECT_GT(l.pieces[i].box.h, l.pieces[j].box.h)
            << art::pictureName(c.pieces[i]) << " is taller in life than " << art::pictureName(c.pieces[j]);
      }
    }
  }
}

TEST(Compose, ADoorIsTallerThanAChestAndAClockSmallerThanAWardrobe) {
  RoomLayout l = composeRoom(kRoom, {P::Door, P::Chest, P::Wardrobe, P::Clock});
  EXPECT_GT(l.pieces[0].box.h, l.pieces[1].box.h * 2.5);
  EXPECT_GT(l.pieces[2].box.h, l.pieces[3].box.h * 3);
  EXPECT_GT(l.pieces[0].box.h, (roomSpace(kRoom).floor - roomSpace(kRoom).top) * 0.6) << "full height";
  EXPECT_LT(l.pieces[0].box.x, l.pieces[1].box.x) << "in the order given";
}

TEST(Compose, WallPiecesHangAtEyeHeight) {
  RoomLayout l = composeRoom(kRoom, {P::Chest, P::Painting, P::Door});
  Rect painting = l.pieces[1].box;
  double eye = roomSpace(kRoom).floor - 150 * l.scale;
  EXPECT_NEAR(painting.y + painting.h / 2, eye, painting.h / 2);
  EXPECT_LT(bottom(painting), l.pieces[0].box.y) << "above the chest";
}

TEST(Compose, SmallThingsStandOnASurfaceWhenTheRoomHasOne) {
  struct Case {
    const char* name;
    std::vector<P> pieces;
    int holder;  // the index of the piece they stand on, -1: the floor in front
  };
  const Case cases[] = {
      {"on the table", {P::Door, P::Table, P::Key, P::Vase}, 1},
      {"on the desk before the chest", {P::Chest, P::Desk, P::Candle}, 1},
      {"on the shelf", {P::Shelf, P::Door, P::Book}, 0},
      {"on the chest", {P::Chest, P::Door, P::Coin}, 0},
      {"on the floor in front", {P::Door, P::Wardrobe, P::Key, P::Vase}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomLayout l = composeRoom(kRoom, c.pieces);
    expectSound(c.pieces, l);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      if (art::lifeOf(c.pieces[i]).stand != art::Stand::Surface) continue;
      Rect t = l.pieces[i].box;
      EXPECT_EQ(l.pieces[i].on, c.holder) << art::pictureName(c.pieces[i]);
      if (c.holder < 0) {
        EXPECT_GT(t.y, roomSpace(kRoom).floor) << "in front, on the floor";
        continue;
      }
      Rect h = l.pieces[static_cast<std::size_t>(c.holder)].box;
      EXPECT_NEAR(bottom(t), h.y + h.h * art::lifeOf(c.pieces[c.holder]).rest.y, h.h * 0.6)
          << "its foot on the holder's top";
      EXPECT_GT(t.x + t.w / 2, h.x);
      EXPECT_LT(t.x + t.w / 2, h.x + h.w);
    }
  }
}

TEST(Compose, AFullRoomIsSeenFromFurtherBackInTheSameLayout) {
  const std::vector<P> few = {P::Door, P::Table, P::Chest};
  std::vector<P> many = few;
  for (P p : {P::Wardrobe, P::Bookcase, P::Cupboard, P::Bed, P::Fridge, P::Sofa, P::Bookcase, P::Wardrobe})
    many.push_back(p);
  RoomLayout a = composeRoom(kRoom, few), b = composeRoom(kRoom, many);
  EXPECT_LT(b.scale, a.scale) << "everything smaller";
  expectSound(many, b);
  // Still one row on the floor line, in the order given: no grid.
  for (std::size_t i = 0; i + 1 < many.size(); ++i) {
    EXPECT_TRUE(onFloorLine(b.pieces[i].box)) << i;
    EXPECT_LT(b.pieces[i].box.x, b.pieces[i + 1].box.x) << i;
  }
}

TEST(Compose, PiecesKeepClearOfWhatTheLevelStandsInTheRoomItself) {
  struct Case {
    const char* name;
    std::vector<P> pieces;
    std::vector<Rect> taken;
  };
  const Case cases[] = {
      {"its own door on the right", {P::Chest, P::Painting, P::Wardrobe, P::Key}, {{520, 110, 110, 250}}},
      {"a lock in the middle and a thing on the floor",
       {P::Door, P::Table, P::Clock, P::Coin, P::Gem},
       {{300, 200, 80, 80}, {100, 370, 120, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomSpace space = roomSpace(kRoom);
    space.taken = c.taken;
    RoomLayout l = composeRoom(space, c.pieces);
    expectSound(c.pieces, l);
    for (std::size_t i = 0; i < c.pieces.size(); ++i)
      for (Rect r : c.taken) EXPECT_LE(overlap(l.pieces[i].box, r), 0) << art::pictureName(c.pieces[i]);
  }
}

TEST(Compose, ThingsLyingInAPieceAreDrawnOnItsRest) {
  Rect table{100, 200, 160, 100};
  art::Rest rest = art::lifeOf(P::Table).rest;
  for (int n : {1, 3}) {
    for (int k = 0; k < n; ++k) {
      Point p = restPoint(P::Table, table, k, n, 30);
      EXPECT_NEAR(p.y + 15, table.y + rest.y * table.h, 0.5) << "its foot on the table top";
      EXPECT_GE(p.x, table.x + rest.x0 * table.w);
      EXPECT_LE(p.x, table.x + rest.x1 * table.w);
    }
  }
  Point inDoor = restPoint(P::Door, {0, 0, 100, 200}, 0, 1, 30);
  EXPECT_GT(inDoor.y, 100) << "low in a piece that has no top to rest on";
  EXPECT_LT(inDoor.y + 15, 200.5);
}

}  // namespace
