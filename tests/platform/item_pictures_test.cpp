// Item and control pictures as a player must read them: the colour a lock
// checks stays in view, an item's name never covers its picture, a dial
// shows its colour large, a clue on paper keeps its colours and its code,
// and on/off states are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/symbols.h"

using namespace platform;

namespace {

// A clip of `total` frames showing `frame`, drawn as `look`.
std::shared_ptr<Clip> shown(Look look, int frame = 1, int total = 1) {
  auto c = make<Clip>();
  Timeline t;
  t.totalFrames = total;
  c->setTimeline(t);
  c->look = std::move(look);
  if (total > 1) c->gotoAndStop(frame);
  return c;
}

Bitmap drawn(const Look& look, int frame = 1, int total = 1) {
  auto c = shown(look, frame, total);
  return Bitmap::of(*c, nullptr, art::lookBox(look));
}

std::string hex(Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c);
  return buf;
}

// Near the base colour: the shared style shades each part a little above and below it.
constexpr int kShade = 14;

TEST(ItemPictures, TheColourALevelGivesAnItemFillsMuchOfIt) {
  struct Case {
    Picture picture;
    Colour colour;
  };
  const Case cases[] = {
      {Picture::Tomato, 0xD7263D}, {Picture::Tomato, 0xF28C28}, {Picture::Tomato, 0xF2D13A},
      {Picture::Tomato, 0x4CAF50}, {Picture::Gem, 0x2F9BD8},    {Picture::Gem, 0xD8374A},
      {Picture::Stone, 0x6A5ACD},  {Picture::Key, 0x2E8B57},    {Picture::Button, 0xA0522D},
      {Picture::Ball, 0x3A7BD5},   {Picture::Fruit, 0xF2D13A},  {Picture::Tile, 0xF4A7B9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(art::pictureName(k.picture)) + " in " + hex(k.colour));
    Look l = pictured(item("Thing", k.colour, 0, 80), k.picture);
    Rect seen = drawn(l).boundsOf(k.colour, kShade);
    EXPECT_GE(seen.w, 80 * 0.3);
    EXPECT_GE(seen.h, 80 * 0.2);
  }
}

// Furniture a level colours (a red box beside its red clue) is made of that colour.
TEST(ItemPictures, TheColourALevelGivesFurnitureIsItsWood) {
  for (Picture p : {Picture::Box, Picture::Chest, Picture::Drawer, Picture::Cabinet, Picture::Door}) {
    SCOPED_TRACE(art::pictureName(p));
    Look l = pictured(platform::look(LookKind::Box, 120, 100, "", true), p);
    l.fill = 0x2E86C1;
    Rect seen = drawn(l).boundsOf(l.fill, kShade);
    EXPECT_GE(seen.w, 120 * 0.3);
    EXPECT_GE(seen.h, 100 * 0.2);
  }
}

TEST(ItemPictures, TheNamePlateStaysUnderThePicture) {
  const Colour red = 0xD7263D;
  for (double size : {64.0, 80.0, 120.0}) {
    SCOPED_TRACE(size);
    Look l = pictured(item("Tomato", red, 0, size), Picture::Tomato);
    Bitmap b = drawn(l);
    Rect tomato = b.boundsOf(red, kShade);
    Rect plate = b.boundsOf(art::palette::kParchment, 3);
    ASSERT_FALSE(tomato.empty());
    ASSERT_FALSE(plate.empty()) << "the name has its plate";
    EXPECT_LE(tomato.y + tomato.h, plate.y) << "the name is below the picture, not over it";
    EXPECT_GE(plate.h, 10) << "the name is big enough to read";
  }
}

TEST(ItemPictures, ADialShowsTheColourOfItsFrameLarge) {
  const std::vector<Colour> colours = {0xD7263D, 0x4CAF50, 0x2F6FD8};
  Look l = pictured(look(LookKind::Dial, 56, 56, "", true), Picture::Dial);
  l.swatches = colours;
  l.texts = {"", "", ""};
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    Bitmap b = drawn(l, f, 3);
    Colour own = colours[static_cast<std::size_t>(f - 1)];
    Rect face = b.boundsOf(own, kShade);
    EXPECT_GE(face.w, 56 * 0.6);
    EXPECT_GE(face.h, 56 * 0.5);
    for (Colour other : colours)
      if (other != own) {
        EXPECT_TRUE(b.boundsOf(other, kShade).empty()) << "only the frame's own colour";
      }
  }
}

TEST(ItemPictures, AClueOnPaperKeepsItsColoursAndItsCode) {
  const std::vector<Colour> colours = {0xD7263D, 0xF28C28, 0xF2D13A, 0x4CAF50};
  for (Picture paper : {Picture::Note, Picture::Card, Picture::Letter}) {
    SCOPED_TRACE(art::pictureName(paper));
    Look l = pictured(clue(340, 200, "Left to right", {"1 2 3 4"}, colours), paper);
    Bitmap b = drawn(l);
    for (Colour c : colours) {
      Rect swatch = b.boundsOf(c, 4);
      EXPECT_GE(swatch.w, 40) << hex(c) << " stays a plain, large swatch";
      EXPECT_GE(swatch.h, 40) << hex(c);
    }
    // The code is written in ink across the middle of the paper.
    Rect ink = b.boundsOf(l.ink, 30);
    EXPECT_LT(ink.y, 200 * 0.5);
    EXPECT_GE(ink.w, 340 * 0.25);
  }
}

TEST(ItemPictures, OnlyPaperFramesAClue) {
  Look plain = clue(300, 160, "Safe", {"7 4 9 2"}, {0xD7263D});
  Bitmap card = drawn(plain);
  for (Picture other : {Picture::Tomato, Picture::Gem, Picture::Door}) {
    SCOPED_TRACE(art::pictureName(other));
    Bitmap b = drawn(pictured(plain, other));
    int differ = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) differ += b.pixel(x, y) != card.pixel(x, y);
    EXPECT_EQ(differ, 0) << "drawn on its own card, as without a picture";
  }
}

TEST(ItemPictures, OnAndOffAreDrawn) {
  // The colour a picture shows only on its last frame: lit, on, pressed.
  struct Case {
    Picture picture;
    LookKind kind;
    Colour onlyWhenOn;
  };
  const Case cases[] = {
      {Picture::Bulb, LookKind::Shape, 0xFFF3A0},
      {Picture::Lever, LookKind::Switch, art::palette::kLamp},
      {Picture::Switch, LookKind::Switch, art::palette::kLamp},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(art::pictureName(k.picture));
    Look l = pictured(look(k.kind, 60, 80, "", true), k.picture);
    EXPECT_TRUE(drawn(l, 1, 2).boundsOf(k.onlyWhenOn, 6).empty()) << "off on frame 1";
    EXPECT_FALSE(drawn(l, 2, 2).boundsOf(k.onlyWhenOn, 6).empty()) << "on on the last frame";
  }
}

TEST(ItemPictures, APushButtonKeepsItsLetterAndSinksWhenPressed) {
  Look l = pictured(look(LookKind::Switch, 70, 70, "A", true), Picture::PushButton);
  Rect up = drawn(l, 1, 2).boundsOf(art::palette::kParchment, 10);
  Rect down = drawn(l, 2, 2).boundsOf(art::palette::kParchment, 10);
  ASSERT_FALSE(up.empty()) << "its letter, up";
  ASSERT_FALSE(down.empty()) << "its letter, pressed";
  EXPECT_GE(up.h, 70 * 0.2) << "large enough to read";
  EXPECT_GT(down.y, up.y + 3) << "the pressed cap sits lower";
}

}  // namespace
