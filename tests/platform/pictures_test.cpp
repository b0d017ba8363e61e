// The picture vocabulary, drawn by the art: every picture inside its box at
// any size and in each of its states, its states told apart, and a pictured
// hot spot showing its name only under the pointer.
#include "platform/art/pictures.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/symbols.h"
#include "tests/platform/drawing.h"

using namespace platform;

namespace {

// The look cache keeps this much room round a look without a glow: ink past it is cut off.
constexpr double kMargin = 2;

// A box to draw a picture in, in stage units; `centred` puts the clip's origin in the middle of
// the box instead of at its top left corner.
struct Size {
  double w, h;
  bool centred;
};
// A small icon, a tall prop drawn about its centre, a wide close-up.
constexpr Size kSizes[] = {{28, 28, false}, {64, 96, true}, {300, 180, false}};

// Walks the enum from 1 up to, but not including, Count, and leaves out pictures with no drawing,
// so the tests below never demand ink from a picture that has none.
std::vector<Picture> drawnPictures() {
  std::vector<Picture> all;
  for (int i = 1; i < static_cast<int>(Picture::Count); ++i)
    if (art::pictureDrawing(static_cast<Picture>(i))) all.push_back(static_cast<Picture>(i));
  return all;
}

struct PicturesTest : drawing::Headless {
  Library lib;

  // The picture as a hot spot at (300, 200) showing `frame` of `states` frames.
  std::shared_ptr<Clip> place(Picture p, Size s, int frame, const std::string& caption = "") {
    Symbol sym;
    sym.look = pictured(look(LookKind::HotSpot, s.w, s.h, caption, s.centred), p);
    sym.timeline.totalFrames = art::pictureStates(p);
    sym.stopped = true;
    // The same symbol name is used on each call, so the clip has to be created right after this
    // line to get the look just described. Callers that compare two pictures keep the bitmaps,
    // since the next call takes the earlier clip off the root.
    lib.add("Picture", sym);
    auto clip = lib.createAs<Clip>("Picture");
    clip->gotoAndStop(frame);
    clip->x = 300;
    clip->y = 200;
    root->removeChildren();
    root->addChild(clip);
    return clip;
  }
  // The area round the box that the tests read, in stage units.
  static Rect around(const DisplayObject& clip) {
    // The look's box is relative to the clip's origin, so the clip's position is added. For the
    // centred 64 x 96 size the box starts at (-32, -48), and the area read is 104 x 136 from (248,
    // 132).
    Rect b = art::lookBox(clip.look);
    return {clip.x + b.x - 20, clip.y + b.y - 20, b.w + 40, b.h + 40};
  }
};

std::string nameOf(Picture p, Size s, int frame) {
  return std::string(art::pictureName(p)) + " at " + std::to_string(int(s.w)) + "x" +
         std::to_string(int(s.h)) + " frame " + std::to_string(frame);
}

TEST_F(PicturesTest, EveryPictureDrawsInsideItsBoxInEveryState) {
  std::vector<Picture> all = drawnPictures();
  ASSERT_FALSE(all.empty());
  for (Picture p : all)
    for (Size s : kSizes)
      for (int frame = 1; frame <= art::pictureStates(p); ++frame) {
        SCOPED_TRACE(nameOf(p, s, frame));
        auto clip = place(p, s, frame);
        Rect area = around(*clip);
        Rect b = art::lookBox(clip->look);
        Rect box{clip->x + b.x, clip->y + b.y, b.w, b.h};
        Bitmap bmp = Bitmap::of(*clip, nullptr, area);
        int inside = 0, outside = 0;
        for (int y = 0; y < bmp.height(); ++y)
          for (int x = 0; x < bmp.width(); ++x) {
            if (bmp.alphaAt(x, y) == 0) continue;
            // Pixels are judged by their centres, hence the half. With the box's left edge at 300
            // the area starts at 280: pixel 17 has its centre at 297.5 and is outside, pixel 18 at
            // 298.5 is within the margin of 2.
            double px = area.x + x + 0.5, py = area.y + y + 0.5;
            bool in = px > box.x - kMargin && px < box.x + box.w + kMargin && py > box.y - kMargin &&
                      py < box.y + box.h + kMargin;
            ++(in ? inside : outside);
          }
        // The share of the box decides at these sizes: 39.2 pixels for 28 x 28 and 2700 for 300 x
        // 180. The floor of 12 would matter only for boxes under 240 square units.
        EXPECT_GT(inside, std::max(12.0, box.w * box.h * 0.05)) << "a player sees it";
        EXPECT_EQ(outside, 0) << "nothing beyond its box";
      }
}

// Ink the drawing itself puts past its box, drawn straight, not through the
// cache of drawn looks (which cuts off what lies past its margin).
int inkBeyond(const DisplayObject& clip) {
  Rect b = art::lookBox(clip.look);
  const int pad = 60;
  int w = int(b.w) + 2 * pad, h = int(b.h) + 2 * pad;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // Puts the box's top left corner at (pad, pad) whether or not the look is centred, leaving 60
  // pixels on each side to catch stray ink.
  cairo_translate(cr, pad - b.x, pad - b.y);
  art::draw(cr, clip);
  cairo_destroy(cr);
  // Cairo may hold drawing back, so the surface is flushed before its memory is read. The data
  // belongs to the surface, which is therefore destroyed only after the count.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s), out = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool in =
          x >= pad - kMargin && x < pad + b.w + kMargin && y >= pad - kMargin && y < pad + b.h + kMargin;
      // ARGB32 pixels are 32-bit values in the machine's own byte order with alpha in the top
      // eight bits, so reading a whole word and shifting by 24 gives alpha on any machine. Up to
      // 24 of 255 passes as faint smoothing.
      auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      if (!in && (px >> 24) > 24) ++out;
    }
  cairo_surface_destroy(s);
  return out;
}

TEST_F(PicturesTest, NoPictureInksPastItsBoxWhereTheCacheWouldCutItOff) {
  for (Picture p : drawnPictures())
    for (Size s : kSizes)
      for (int frame = 1; frame <= art::pictureStates(p); ++frame) {
        auto clip = place(p, s, frame);
        EXPECT_EQ(inkBeyond(*clip), 0) << nameOf(p, s, frame);
      }
}

using drawing::difference;

TEST_F(PicturesTest, EachStateOfAPictureLooksItsOwn) {
  int multi = 0;
  for (Picture p : drawnPictures()) {
    int states = art::pictureStates(p);
    if (states < 2) continue;
    ++multi;
    for (Size s : kSizes) {
      std::vector<Bitmap> shots;
      for (int frame = 1; frame <= states; ++frame) {
        auto clip = place(p, s, frame);
        // The area depends on the size and not on the frame, so the shots of one picture line up
        // pixel for pixel and can be compared directly.
        shots.push_back(Bitmap::of(*clip, nullptr, around(*clip)));
      }
      for (int i = 0; i < states; ++i)
        for (int j = i + 1; j < states; ++j)
          EXPECT_GT(difference(shots[i], shots[j]), std::max(6.0, s.w * s.h * 0.01))
              << art::pictureName(p) << " at " << s.w << "x" << s.h << ": frames " << i + 1 << " and "
              << j + 1;
    }
  }
  // Without this the test would pass with nothing compared if each picture had a single state.
  EXPECT_GT(multi, 0) << "doors and boxes open across their frames";
}

// Pixels of a 64 px icon in which two pictures must differ to be told apart at a glance.
constexpr int kApart = 64 * 64 / 16;

TEST_F(PicturesTest, NoTwoPicturesDrawTheSameImageAtIconSize) {
  constexpr Size kIcon{64, 64, false};
  std::vector<std::pair<Picture, Bitmap>> shots;
  for (Picture p : drawnPictures()) {
    // Only the first frame is compared, so a picture is told apart by how it looks before anything
    // has opened or switched.
    auto clip = place(p, kIcon, 1);
    shots.emplace_back(p, Bitmap::of(*clip, nullptr, around(*clip)));
  }
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(difference(shots[i].second, shots[j].second), kApart)
          << art::pictureName(shots[i].first) << " and " << art::pictureName(shots[j].first);
}

TEST_F(PicturesTest, AHotSpotsCaptionIsNotWrittenOverItsPicture) {
  for (Picture p : drawnPictures()) {
    Size s = kSizes[2];
    auto plain = place(p, s, 1);
    Bitmap bare = Bitmap::of(*plain, nullptr, around(*plain));
    auto named = place(p, s, 1, "Cupboard by the door");
    EXPECT_EQ(difference(bare, Bitmap::of(*named, nullptr, around(*named))), 0) << art::pictureName(p);
  }
}

TEST_F(PicturesTest, SignsShowWhatIsWrittenOnThem) {
  for (Picture p : {Picture::Poster, Picture::Board, Picture::Painting}) {
    auto blank = place(p, kSizes[2], 1);
    Bitmap plain = Bitmap::of(*blank, nullptr, around(*blank));
    auto sign = place(p, kSizes[2], 1);
    // The text goes into this clip's own look after it was placed, so the two shots differ in
    // nothing but the writing.
    sign->look.texts = {"4 7 1 2"};
    EXPECT_GT(difference(plain, Bitmap::of(*sign, nullptr, around(*sign))), 100) << art::pictureName(p);
  }
}

TEST(PictureTables, EveryPictureStandsInOneTableAndTheFurnitureIsComplete) {
  // Counts how many tables draw each picture. One that no table draws never enters the map, so the
  // loop over the enum range further down is what catches a missing drawing.
  std::map<Picture, int> seen;
  for (auto group :
       {art::furniturePictures(), art::itemPictures(), art::controlPictures(), art::takerPictures()})
    for (const art::PictureEntry& e : group)
      if (e.draw) ++seen[e.picture];
  for (auto [p, n] : seen) EXPECT_EQ(n, 1) << art::pictureName(p) << " is drawn by more than one table";
  // Relies on the enum's order: each value from Door to Speaker must have a drawing, so a picture
  // inserted between them comes under this test.
  for (int i = static_cast<int>(Picture::Door); i <= static_cast<int>(Picture::Speaker); ++i)
    EXPECT_TRUE(art::pictureDrawing(static_cast<Picture>(i))) << art::pictureName(static_cast<Picture>(i));
}

// --- the hover mark

struct HoverCase {
  const char* name;
  Picture picture;
  double y;  // the hot spot's top on the stage
  // Runs once the spot is on the stage and before the screen is drawn, so it may move the pointer
  // as well as change the tree.
  std::function<void(Stage&, DisplayObject& root, Point centre)> act;
  bool marked;  // drawn over outside its box: the outline and the name tag
};

const std::vector<HoverCase>& hoverCases() {
  static const std::vector<HoverCase> all = {
      {"pointer over a pictured hot spot", Picture::Cupboard, 200,
       [](Stage& st, DisplayObject&, Point c) { st.pointerMove(c.x, c.y); }, true},
      {"at the stage's top edge the tag goes below", Picture::Cupboard, 0,
       [](Stage& st, DisplayObject&, Point c) { st.pointerMove(c.x, c.y); }, true},
      {"pointer elsewhere", Picture::Cupboard, 200,
       [](Stage& st, DisplayObject&, Point) { st.pointerMove(700, 20); }, false},
      {"pointer gone from the stage", Picture::Cupboard, 200,
       [](Stage& st, DisplayObject&, Point c) {
         // The pointer comes first and then leaves, so the case fails if the mark outlasts the
         // pointer.
         st.pointerMove(c.x, c.y);
         st.pointerLeave();
       },
       false},
      {"a view opened over it since the pointer came", Picture::Cupboard, 200,
       [](Stage& st, DisplayObject& root, Point c) {
         // The order matters: the box is added after the move, with no further pointer event, so
         // the drawing itself must notice that the spot is now covered. The box has the spot's own
         // bounds, so it adds no colour outside them to the count.
         st.pointerMove(c.x, c.y);
         root.addChild(drawing::box(c.x - 50, c.y - 50, 100, 100, 0x404040));
       },
       false},
      {"a bare tap area under the pointer is marked the same", Picture::None, 200,
       [](Stage& st, DisplayObject&, Point c) { st.pointerMove(c.x, c.y); }, true},
      {"a bare tap area away from the pointer shows nothing", Picture::None, 200,
       [](Stage& st, DisplayObject&, Point) { st.pointerMove(700, 20); }, false},
  };
  return all;
}

TEST_F(PicturesTest, AHotSpotIsMarkedOnlyUnderThePointer) {
  for (const HoverCase& hc : hoverCases()) {
    SCOPED_TRACE(hc.name);
    root->removeChildren();
    // The stage is shared by all cases, and a pointer left by the case before would mark this spot
    // too.
    stage().resetPointer();
    Look spot = hotspot(100, 100, "Cupboard");
    spot.picture = hc.picture;
    // The spot's origin is its middle, so adding half its height puts its top at hc.y and its box
    // at 350..450 across.
    auto obj = makeShape("spot", spot, 400, hc.y + 50);
    root->addChild(obj);
    hc.act(stage(), *root, {400, hc.y + 50});
    Bitmap screen;
    screen.drawStage(stage());
    int marked = 0;
    // Reads 40 rows above and below the box, clamped to the stage. With the top at 0 there is
    // nothing above to read, so the 400 marked pixels must come from the sides and below.
    for (int y = std::max(0, int(hc.y) - 40); y < int(hc.y) + 140; ++y)
      for (int x = 310; x < 490; ++x) {
        bool inBox = x >= 348 && x < 452 && y >= hc.y - 2 && y < hc.y + 102;
        if (!inBox && drawing::channelGap(screen.colourAt(x, y), kBackdrop) > 8) ++marked;
      }
    if (hc.marked)
      EXPECT_GT(marked, 400) << "an outline and a name tag";
    else
      EXPECT_EQ(marked, 0);
  }
}

}  // namespace

namespace {

// The name tag of a hot spot keeps off the writing around it: with a code
// card just above the spot, the tag goes below and every pixel of the card
// stays as it was.
TEST_F(PicturesTest, AHoverTagNeverCoversACode) {
  root->addChild(makeShape("code", clue(200, 60, "", {"3 2 5 4"}), 400, 160));  // 130..190 down
  auto spot = makeShape("spot", pictured(hotspot(100, 100, "Cupboard"), Picture::Cupboard), 400, 250);
  root->addChild(spot);
  // Taken before the pointer moves, so each pixel that differs later is the work of the hover
  // mark.
  Bitmap before;
  before.drawStage(stage());
  stage().pointerMove(400, 250);
  Bitmap after;
  after.drawStage(stage());
  int changedOnCard = 0, changedBelow = 0;
  for (int y = 120; y < 340; ++y)
    for (int x = 280; x < 520; ++x) {
      bool same = before.colourAt(x, y) == after.colourAt(x, y);
      // The card covers 300..500 across and 130..190 down, and is checked with two pixels to
      // spare. The spot ends at 300 down, so rows from 306 on lie clear of its box and a change
      // there belongs to the mark.
      if (y >= 128 && y < 192 && x >= 298 && x < 502) changedOnCard += !same;
      if (y >= 306) changedBelow += !same;
    }
  EXPECT_EQ(changedOnCard, 0) << "pixels of the card under the tag";
  EXPECT_GT(changedBelow, 0) << "the tag stands below the spot";
}

}  // namespace
