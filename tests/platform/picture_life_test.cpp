// Where each picture stands in life and how big it is there: every picture
// has a row that makes sense, pieces stand where they would in a house, their
// sizes compare as in life, and a floor piece's drawing stands on the bottom
// of its box so that a room can stand it on the floor line.
#include <gtest/gtest.h>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/symbols.h"
#include "tests/platform/drawing.h"

using namespace platform;
using art::Stand;

namespace {

std::vector<Picture> everyPicture() {
  std::vector<Picture> all;
  for (int i = 1; i < static_cast<int>(Picture::Count); ++i) all.push_back(static_cast<Picture>(i));
  return all;
}

TEST(PictureLife, EveryPictureHasARowThatMakesSense) {
  for (Picture p : everyPicture()) {
    SCOPED_TRACE(art::pictureName(p));
    art::Life life = art::lifeOf(p);
    EXPECT_GT(life.height, 0);
    EXPECT_GT(life.width, 0);
    EXPECT_LT(life.height, 1000) << "centimetres";
    EXPECT_TRUE(life.stand == Stand::Floor || life.stand == Stand::Wall || life.stand == Stand::Surface ||
                life.stand == Stand::Ground);
    if (life.rest.any()) {
      EXPECT_GE(life.rest.x0, 0);
      EXPECT_LE(life.rest.x1, 1);
      EXPECT_GE(life.rest.y, 0);
      EXPECT_LE(life.rest.y, 1);
    }
  }
  EXPECT_EQ(art::lifeOf(Picture::None).height, 0) << "nothing is drawn for no picture";
}

TEST(PictureLife, PiecesStandWhereTheyWouldInLife) {
  struct Case {
    Picture picture;
    Stand stand;
  };
  const Case cases[] = {
      {Picture::Door, Stand::Floor},     {Picture::Wardrobe, Stand::Floor}, {Picture::Chest, Stand::Floor},
      {Picture::Table, Stand::Floor},    {Picture::Plant, Stand::Floor},    {Picture::Painting, Stand::Wall},
      {Picture::Clock, Stand::Wall},     {Picture::Shelf, Stand::Wall},     {Picture::Switch, Stand::Wall},
      {Picture::Window, Stand::Wall},    {Picture::Vase, Stand::Surface},   {Picture::Key, Stand::Surface},
      {Picture::Candle, Stand::Surface}, {Picture::Basket, Stand::Surface}, {Picture::Tree, Stand::Ground},
      {Picture::Mud, Stand::Ground},
  };
  for (const Case& c : cases) EXPECT_EQ(art::lifeOf(c.picture).stand, c.stand) << art::pictureName(c.picture);
}

TEST(PictureLife, SizesCompareAsInLife) {
  struct Case {
    Picture taller, shorter;
  };
  const Case cases[] = {
      {Picture::Door, Picture::Chest},     {Picture::Wardrobe, Picture::Clock},
      {Picture::Bookcase, Picture::Table}, {Picture::Tree, Picture::Door},
      {Picture::Table, Picture::Vase},     {Picture::Vase, Picture::Key},
      {Picture::Door, Picture::Painting},  {Picture::Chest, Picture::Box},
  };
  for (const Case& c : cases)
    EXPECT_GT(art::lifeOf(c.taller).height, art::lifeOf(c.shorter).height)
        << art::pictureName(c.taller) << " over " << art::pictureName(c.shorter);
}

TEST(PictureLife, WhatThingsRestOnSaysWhere) {
  const Picture holders[] = {Picture::Table,   Picture::Desk, Picture::Shelf,    Picture::Chest,
                             Picture::Basket,  Picture::Bowl, Picture::Bookcase, Picture::Fireplace,
                             Picture::Cabinet, Picture::Plate};
  for (Picture p : holders) EXPECT_TRUE(art::lifeOf(p).rest.any()) << art::pictureName(p);
  for (Picture p : {Picture::Door, Picture::Key, Picture::Clock, Picture::Tree})
    EXPECT_FALSE(art::lifeOf(p).rest.any()) << art::pictureName(p) << " holds nothing";
}

struct LifeDrawn : drawing::Headless {
  Library lib;
};

// Drawn in a box of its size in life, a piece that stands on the floor or the
// ground reaches the bottom of its box: set on the floor line, it does not float.
TEST_F(LifeDrawn, AFloorPieceStandsOnTheBottomOfItsBox) {
  for (Picture p : everyPicture()) {
    art::Life life = art::lifeOf(p);
    if (life.stand != Stand::Floor && life.stand != Stand::Ground) continue;
    SCOPED_TRACE(art::pictureName(p));
    double scale = 160 / std::max(life.height, life.width);
    double w = life.width * scale, h = life.height * scale;
    Symbol sym;
    sym.look = pictured(look(LookKind::HotSpot, w, h, ""), p);
    sym.stopped = true;
    lib.add("Piece", sym);
    auto clip = lib.createAs<Clip>("Piece");
    clip->x = 100;
    clip->y = 100;
    root->removeChildren();
    root->addChild(clip);
    Rect area{80, 80, w + 40, h + 40};
    Bitmap bmp = Bitmap::of(*clip, nullptr, area);
    int lowest = -1, left = bmp.width(), right = -1, top = bmp.height();
    for (int y = 0; y < bmp.height(); ++y)
      for (int x = 0; x < bmp.width(); ++x)
        if (bmp.alphaAt(x, y) > 64) {
          lowest = std::max(lowest, y);
          top = std::min(top, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(lowest, 0);
    EXPECT_GT(area.y + lowest, 100 + h * 0.93) << "its foot on the bottom of its box";
    // It fills its box one way or the other: its size in life is its drawing's.
    EXPECT_TRUE(right - left > w * 0.85 || lowest - top > h * 0.85)
        << (right - left) << " x " << (lowest - top);
  }
}

}  // namespace
