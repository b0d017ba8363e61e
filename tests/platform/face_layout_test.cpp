// A lock's face and the controls laid out on it: the face lies on the drawn
// lock whatever the lock's size, and controls wrap into rows, shrink no
// further than a tap needs and grow the lock rather than leave its face.
#include <gtest/gtest.h>

#include "platform/art.h"
#include "platform/art/faces.h"
#include "platform/art/pictures.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/symbols.h"
#include "tests/platform/drawing.h"

using namespace platform;

namespace {

struct FacesTest : drawing::Headless {
  Library lib;
};

TEST_F(FacesTest, EveryFaceLiesOnItsDrawnLockWhateverItsSize) {
  struct Box {
    double w, h;
  };
  const Box sizes[] = {{240, 220}, {520, 200}, {200, 380}};
  for (Picture p : lockFacePictures())
    for (Box s : sizes) {
      SCOPED_TRACE(std::string(art::pictureName(p)) + " " + std::to_string(int(s.w)) + "x" +
                   std::to_string(int(s.h)));
      Symbol sym;
      sym.look = pictured(look(LookKind::Panel, s.w, s.h, p == Picture::None ? "Lock" : ""), p);
      if (paintsOwnControls(p)) sym.look.variant = kBareFace;
      sym.stopped = true;
      if (faceShowsOpen(p)) sym.timeline.totalFrames = 2;
      lib.add("Lock", sym);
      auto clip = lib.createAs<Clip>("Lock");
      if (faceShowsOpen(p)) clip->gotoAndStop(2);
      root->removeChildren();
      root->addChild(clip);
      Rect face = lockFace(p, art::lookBox(clip->look));
      ASSERT_FALSE(face.empty());
      Bitmap bmp = Bitmap::of(*clip, nullptr, face);
      int bare = 0;
      for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) bare += bmp.alphaAt(x, y) < 200;
      EXPECT_EQ(bare, 0) << "the face " << face.x << ", " << face.y << " " << face.w << " x " << face.h
                         << " shows what is behind the lock";
    }
}

struct Case {
  const char* what;
  Picture picture;
  double w, h;
  FaceControls controls;
  bool grows;  // the lock must grow to hold them
  int perRow;  // the row length laid out (0: not checked)
};

const Case kCases[] = {
    {"three dials stand in one row on a padlock", Picture::Padlock, 240, 220, {.count = 3}, false, 3},
    {"six dials wrap on a safe's narrow door", Picture::Safe, 388, 220, {.count = 6}, true, 0},
    {"twelve buttons on a cabinet", Picture::Cabinet, 664, 260, {.count = 12, .cell = {44, 50}}, true, 0},
    {"a row length is kept", Picture::Box, 400, 240, {.count = 8, .cell = {56, 56}, .perRow = 4}, false, 4},
    {"displays over their buttons on a keypad",
     Picture::Keypad,
     360,
     280,
     {.count = 4, .cell = {50, 112}, .tapped = {50, 44}},
     false,
     0},
    {"a small box grows for its dials", Picture::Box, 120, 100, {.count = 4}, true, 0},
};

TEST(FaceLayout, ControlsStayOnTheFaceApartAndLargeEnoughToTap) {
  for (const Case& c : kCases)
    for (bool centred : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (centred ? " (centred)" : ""));
      FaceLayout lay = layOnFace(c.picture, c.w, c.h, centred, c.controls);
      ASSERT_EQ(lay.cells.size(), static_cast<std::size_t>(c.controls.count));
      EXPECT_EQ(lay.w > c.w || lay.h > c.h, c.grows);
      EXPECT_GE(lay.w, c.w);
      EXPECT_GE(lay.h, c.h);
      EXPECT_LE(lay.scale, 1.0);
      if (c.perRow) {
        EXPECT_EQ(lay.perRow, c.perRow);
      }
      Rect face = lockFace(c.picture,
                           centred ? Rect{-lay.w / 2, -lay.h / 2, lay.w, lay.h} : Rect{0, 0, lay.w, lay.h});
      Point tapped = c.controls.tapped.x > 0 ? c.controls.tapped : c.controls.cell;
      EXPECT_GE(std::min(tapped.x, tapped.y) * lay.scale, 44 - 1e-9);
      for (std::size_t k = 0; k < lay.cells.size(); ++k) {
        Rect r = lay.cells[k];
        EXPECT_TRUE(r.x >= face.x - 1e-9 && r.y >= face.y - 1e-9 && r.x + r.w <= face.x + face.w + 1e-9 &&
                    r.y + r.h <= face.y + face.h + 1e-9)
            << "cell " << k + 1 << " leaves the face";
        for (std::size_t j = 0; j < k; ++j) {
          Rect o = lay.cells[j];
          bool apart = r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
          EXPECT_TRUE(apart) << "cells " << j + 1 << " and " << k + 1 << " overlap";
        }
      }
    }
}

}  // namespace
