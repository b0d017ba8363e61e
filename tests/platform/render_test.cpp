// The screen as the driver's shot sees it: objects drawn where the display
// tree puts them, and the art's kinds drawn by their frame inside their box.
#include "platform/render.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/symbols.h"
#include "tests/platform/drawing.h"

using namespace platform;
using drawing::box;

namespace {

constexpr Colour kRed = 0xD02020, kGreen = 0x20B040, kBlue = 0x2040D0, kWhite = 0xFFFFFF, kYellow = 0xE0E020;

// A point on the stage and the colour its pixel must have; the coordinates are cut to whole
// numbers when the pixel is read.
struct Probe {
  double x, y;
  Colour expect;  // kBackdrop where nothing may be drawn
};

// One scene: `build` fills a root and an overlay that were just emptied, and the probes are read
// from the finished picture.
struct Case {
  const char* name;
  std::function<void(DisplayObject& root, Stage& stage)> build;
  std::vector<Probe> probes;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"plain rectangle",
       [](DisplayObject& root, Stage&) { root.addChild(box(100, 100, 60, 40, kRed)); },
       {{130, 120, kRed}, {95, 120, kBackdrop}, {165, 120, kBackdrop}, {130, 145, kBackdrop}}},
      {"ellipse leaves its corners empty",
       [](DisplayObject& root, Stage&) { root.addChild(box(300, 50, 100, 60, kGreen, 1)); },
       {{350, 80, kGreen}, {350, 53, kGreen}, {303, 53, kBackdrop}, {397, 107, kBackdrop}}},
      {"rotated and scaled",
       [](DisplayObject& root, Stage&) {
         // 40 x 10 turned a quarter: local x runs down the screen, local y to the left.
         auto b = box(500, 100, 40, 10, kBlue);
         b->rotation = 90;
         // Scaling works along the box's own axes, so the turned box is 80 long downwards and 15
         // wide to the left, covering 485..500 across and 100..180 down. The probe at 170 would
         // miss if scaleX were ignored, since the box would end at 140.
         b->scaleX = 2;
         b->scaleY = 1.5;
         root.addChild(b);
       },
       {{492, 170, kBlue},
        {492, 95, kBackdrop},
        {510, 120, kBackdrop},
        {530, 105, kBackdrop},
        {492, 185, kBackdrop}}},
      {"centred look has its origin in the middle",
       [](DisplayObject& root, Stage&) {
         auto b = box(200, 300, 40, 40, kYellow);
         // The box covers 180..220 by 280..320. Both backdrop probes would turn yellow if the
         // origin were still the top left corner, as the box would then reach 240 and 340.
         b->look.centred = true;
         root.addChild(b);
       },
       {{185, 285, kYellow}, {215, 315, kYellow}, {225, 300, kBackdrop}, {200, 325, kBackdrop}}},
      {"child placed through its parent's transform",
       [](DisplayObject& root, Stage&) {
         auto parent = make<DisplayObject>();
         parent->x = 100;
         parent->y = 300;
         // The scale applies to the child's offset as well as to its size, giving 120..140 by
         // 320..340. The probe at (112, 312) is where the child would lie if its offset were not
         // scaled.
         parent->setScale(2);
         parent->addChild(box(10, 10, 10, 10, kRed));
         root.addChild(parent);
       },
       {{130, 330, kRed}, {138, 338, kRed}, {112, 312, kBackdrop}, {145, 330, kBackdrop}}},
      {"scrolled panel offsets and clips its children",
       [](DisplayObject& root, Stage&) {
         auto panel = make<DisplayObject>();
         panel->x = 600;
         panel->y = 300;
         // Shows the part of the content from 20 to 70 across, at the panel's own position: a
         // window of 600..650 by 300..350. A child's x therefore lands at 600 + x - 20, so the red
         // one starts at 660, beyond the window.
         panel->scrollRect = Rect{20, 0, 50, 50};
         panel->addChild(box(30, 10, 10, 10, kYellow));  // shows at 610..620
         panel->addChild(box(80, 10, 20, 20, kRed));     // past the right edge
         panel->addChild(box(0, 10, 10, 10, kBlue));     // scrolled off the left
         panel->addChild(box(40, 40, 20, 30, kGreen));   // cut at the bottom edge
         root.addChild(panel);
       },
       {{615, 315, kYellow},
        {665, 315, kBackdrop},
        {585, 315, kBackdrop},
        {595, 315, kBackdrop},
        {630, 345, kGreen},
        {630, 355, kBackdrop}}},
      {"a fading scrolled panel still clips",
       [](DisplayObject& root, Stage&) {
         auto panel = make<DisplayObject>();
         panel->x = 600;
         panel->y = 400;
         // Drawing a faded group as one must not lose the clip: the second child lands at
         // 660..680, past the window's edge at 650, and has to stay unseen.
         panel->alpha = 0.5;
         panel->scrollRect = Rect{20, 0, 50, 50};
         panel->addChild(box(30, 10, 10, 10, kWhite));
         panel->addChild(box(80, 10, 20, 20, kWhite));
         root.addChild(panel);
       },
       {{615, 415, art::mix(kBackdrop, kWhite, 0.5)}, {665, 415, kBackdrop}}},
      {"invisible object and its children are not drawn",
       [](DisplayObject& root, Stage&) {
         auto hidden = box(100, 200, 50, 50, kRed);
         hidden->visible = false;
         // The child is larger than its parent, so the probe at (170, 270) touches the child alone
         // and shows that hiding the parent hides it too.
         hidden->addChild(box(0, 0, 80, 80, kBlue));
         root.addChild(hidden);
       },
       {{125, 225, kBackdrop}, {170, 270, kBackdrop}}},
      {"alpha 0 draws nothing",
       [](DisplayObject& root, Stage&) {
         auto clear = box(250, 200, 50, 50, kRed);
         clear->alpha = 0;
         root.addChild(clear);
       },
       {{275, 225, kBackdrop}}},
      {"a half-transparent group blends as one",
       [](DisplayObject& root, Stage&) {
         auto group = make<DisplayObject>();
         group->x = 350;
         group->y = 200;
         // The boxes overlap at 380..410. Faded one by one they would leave the probe at 400 three
         // quarters white; faded as a group it stays at half, like the probe at 360.
         group->alpha = 0.5;
         group->addChild(box(0, 0, 60, 40, kWhite));
         group->addChild(box(30, 0, 60, 40, kWhite));  // overlap no brighter than the rest
         root.addChild(group);
       },
       {{360, 220, art::mix(kBackdrop, kWhite, 0.5)},
        {400, 220, art::mix(kBackdrop, kWhite, 0.5)},
        {445, 220, kBackdrop}}},
      {"later children and the overlay draw on top",
       [](DisplayObject& root, Stage& stage) {
         root.addChild(box(700, 50, 50, 50, kRed));
         root.addChild(box(700, 120, 50, 50, kRed));
         root.addChild(box(710, 120, 30, 30, kGreen));
         stage.overlay().addChild(box(700, 50, 50, 50, kBlue));
       },
       {{725, 75, kBlue}, {725, 135, kGreen}, {745, 165, kRed}}},
  };
  return all;
}

struct RenderTest : drawing::Headless {
  // The overlay belongs to the stage and not to the test's root, so what a case put there is
  // removed here, before the next test draws.
  void TearDown() override {
    stage().overlay().removeChildren();
    Headless::TearDown();
  }
};

TEST_F(RenderTest, ShotShowsObjectsWhereTheTreeSays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    root->removeChildren();
    stage().overlay().removeChildren();
    c.build(*root, stage());
    std::string file = dir + "/shot.png";
    // Goes through a real file and back, so the probes check what was written as well as what was
    // drawn.
    ASSERT_TRUE(writePng(stage(), file));
    Bitmap shot = Bitmap::readPng(file);
    ASSERT_EQ(shot.width(), 800);
    ASSERT_EQ(shot.height(), 480);
    for (const Probe& p : c.probes) {
      Colour got = shot.colourAt(int(p.x), int(p.y));
      // Each probe may be off by up to 6 in a colour channel, which leaves room for rounding in
      // blends.
      EXPECT_LE(drawing::channelGap(got, p.expect), 6)
          << "at (" << p.x << ", " << p.y << ") got " << drawing::hex(got) << ", want "
          << drawing::hex(p.expect);
      EXPECT_EQ(shot.alphaAt(int(p.x), int(p.y)), 255) << "the screen is opaque";
    }
  }
}

TEST_F(RenderTest, StageStretchesToFillAnyWindow) {
  struct Size {
    int w, h;
  };
  root->addChild(box(200, 120, 100, 60, kRed));
  root->addChild(box(500, 300, 80, 40, kBlue, 1));  // kept ready-drawn, at each scale
  for (Size s : {Size{800, 480}, Size{1000, 480}, Size{400, 600}, Size{1600, 960}}) {
    SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
    Bitmap window;
    window.drawStage(stage(), s.w, s.h);
    ASSERT_EQ(window.width(), s.w);
    // The two directions stretch on their own. At 400 x 600 the factors are 0.5 and 1.25, so the
    // red box is expected at (100, 150) with a size of 50 x 75.
    double fx = s.w / kStageWidth, fy = s.h / kStageHeight;
    Rect red = window.boundsOf(kRed, 4);
    EXPECT_NEAR(red.x, 200 * fx, 1);
    EXPECT_NEAR(red.y, 120 * fy, 1);
    EXPECT_NEAR(red.w, 100 * fx, 1);
    EXPECT_NEAR(red.h, 60 * fy, 1);
    Rect blue = window.boundsOf(kBlue, 4);
    // The ellipse is checked by its centre and size, with a wider tolerance for the size because
    // its smoothed tips hold few pixels of the full colour.
    EXPECT_NEAR(blue.x + blue.w / 2, 540 * fx, 1);
    EXPECT_NEAR(blue.y + blue.h / 2, 320 * fy, 1);
    EXPECT_NEAR(blue.w, 80 * fx, 2);
    EXPECT_NEAR(blue.h, 40 * fy, 2);
    EXPECT_EQ(window.colourAt(s.w - 1, s.h - 1), kBackdrop) << "no bars, nothing beyond the stage";
  }
}

TEST_F(RenderTest, ShotToAnUnwritablePlaceFails) {
  // The folders do not exist, and the failure has to come back as the function's result.
  EXPECT_FALSE(writePng(stage(), dir + "/no/such/folder/shot.png"));
}

TEST_F(RenderTest, DegenerateTransformsDrawNothingAndSpoilNothing) {
  auto flat = box(100, 100, 50, 50, kRed);
  // A zero scale gives a matrix that cannot be inverted. Cairo answers one with an error that
  // sticks to the context and stops all later drawing, so the green box added last is the real
  // check.
  flat->scaleX = 0;
  root->addChild(flat);
  auto lost = box(200, 100, 50, 50, kRed);
  lost->x = std::numeric_limits<double>::quiet_NaN();
  root->addChild(lost);
  root->addChild(box(300, 100, 50, 50, kGreen));  // after them, still drawn
  Bitmap shot;
  shot.drawStage(stage());
  EXPECT_EQ(shot.colourAt(125, 125), kBackdrop);
  EXPECT_LE(drawing::channelGap(shot.colourAt(325, 125), kGreen), 2);
}

// --- the art: every kind inside its box, and the frames that matter.

Look lookOf(LookKind kind, bool centred) {
  // Fills in the caption, texts and swatches whatever the kind, so a kind that uses any of them
  // has something to draw.
  Look l;
  l.kind = kind;
  l.w = 120;
  l.h = 80;
  l.centred = centred;
  l.caption = "Key";
  l.texts = {"1", "Red", "3"};
  l.swatches = {0xC03030, 0x30A040, 0x3050C0};
  return l;
}

std::shared_ptr<Clip> clipOf(Library& lib, const Look& look, int frames, int frame) {
  Symbol s;
  s.timeline.totalFrames = frames;
  s.look = look;
  s.stopped = true;
  // Each call adds its symbol under the same name, so the clip is created straight after. Callers
  // can still hold clips from two calls side by side, as PropsChangeWithTheirFrame does.
  lib.add("Art", s);
  auto clip = lib.createAs<Clip>("Art");
  clip->gotoAndStop(frame);
  return clip;
}

struct Ink {
  int inside = 0, outside = 0;
};

// Counts drawn pixels inside the look's box and beyond it (with a pixel for smoothing).
Ink inkOf(const DisplayObject& obj, Rect box) {
  // Reads 20 units beyond the box on each side; ink further out than that is not counted.
  Rect area{box.x - 20, box.y - 20, box.w + 40, box.h + 40};
  Bitmap b = Bitmap::of(obj, nullptr, area);
  Ink ink;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      if (b.alphaAt(x, y) == 0) continue;
      // Tests the pixel's centre: with the box's left edge at 300, the pixel centred on 299.5
      // still counts as inside and the one on 298.5 does not.
      double px = area.x + x + 0.5, py = area.y + y + 0.5;
      bool in = px > box.x - 1 && px < box.x + box.w + 1 && py > box.y - 1 && py < box.y + box.h + 1;
      ++(in ? ink.inside : ink.outside);
    }
  return ink;
}

// The kinds that must leave ink. None and HotSpot are absent because a test of their own expects
// them to draw nothing; a new kind is tested only once it is listed here.
constexpr LookKind kDrawnKinds[] = {LookKind::Panel, LookKind::Room, LookKind::Button, LookKind::Arrow,
                                    LookKind::Door,  LookKind::Dial, LookKind::Switch, LookKind::Box,
                                    LookKind::Item,  LookKind::Coin, LookKind::Label,  LookKind::Shape,
                                    LookKind::Clue,  LookKind::Wheel};

TEST_F(RenderTest, EveryKindDrawsInsideItsBoxOnEveryFrame) {
  Library lib;
  for (LookKind kind : kDrawnKinds)
    for (bool centred : {false, true})
      for (int variant : {0, 1, 3})
        for (int frame : {1, 2, 3}) {
          SCOPED_TRACE(testing::Message() << "kind " << int(kind) << (centred ? " centred" : "")
                                          << " variant " << variant << " frame " << frame);
          Look look = lookOf(kind, centred);
          look.variant = variant;
          auto clip = clipOf(lib, look, 3, frame);
          clip->x = 300;
          clip->y = 200;
          root->addChild(clip);
          // A centred look has its box around the origin, so the same position gives 240..360
          // across when centred and 300..420 when not.
          Rect b = art::lookBox(look);
          Ink ink = inkOf(*clip, {300 + b.x, 200 + b.y, b.w, b.h});
          EXPECT_GT(ink.inside, 40) << "something a player can see";
          EXPECT_EQ(ink.outside, 0) << "nothing beyond the look's size";
          root->removeChildren();
        }
}

// Nothing, and a hot spot that depicts nothing: a tap area over what the
// scene shows, with no dashed box and no caption of its own.
TEST_F(RenderTest, NoneAndABareHotSpotDrawNothing) {
  for (LookKind kind : {LookKind::None, LookKind::HotSpot}) {
    SCOPED_TRACE(int(kind));
    // The look carries a caption, texts and swatches, so an empty result also shows that these
    // kinds write none of them.
    Look look = lookOf(kind, false);
    auto plain = makeShape("none", look, 100, 100);
    root->addChild(plain);
    EXPECT_EQ(inkOf(*plain, {100, 100, 120, 80}).inside, 0);
    root->removeChildren();
  }
}

// How many pixels of a colour the drawing shows, within a tolerance.
int areaOf(const DisplayObject& obj, Colour colour) {
  Bitmap b = Bitmap::of(obj);
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.alphaAt(x, y) == 255 && drawing::channelGap(b.colourAt(x, y), colour) <= 10) ++n;
  return n;
}

// A prop and the colour that tells two of its frames apart; `less` and `more` are frame numbers,
// so a row may expect the colour to shrink as the frames go up.
struct FrameCase {
  const char* what;
  LookKind kind;
  int variant;
  Colour colour;  // shows more on frame `more` than on frame `less`
  int less, more;
};

TEST_F(RenderTest, PropsChangeWithTheirFrame) {
  const FrameCase table[] = {
      {"an open door shows its dark doorway", LookKind::Door, 0, art::palette::kShadow, 1, 4},
      {"a half-open door shows some of it", LookKind::Door, 0, art::palette::kShadow, 1, 2},
      {"a shut door shows its leaf", LookKind::Door, 0, art::palette::kWood, 4, 1},
      {"a switch on its last frame lights its lamp", LookKind::Switch, 0, art::palette::kLamp, 1, 4},
      {"an open chest shows its dark inside", LookKind::Box, 0, art::palette::kShadow, 1, 4},
      {"a pulled drawer shows its dark inside", LookKind::Box, 1, art::palette::kShadow, 1, 4},
      {"a dial shows the swatch of its frame", LookKind::Dial, 0, 0x30A040, 1, 2},
      {"a dial's first frame shows the first swatch", LookKind::Dial, 0, 0xC03030, 3, 1},
  };
  Library lib;
  for (const FrameCase& c : table) {
    SCOPED_TRACE(c.what);
    Look look = lookOf(c.kind, false);
    // Writing could cover the colour being measured, so it is removed. Swatches stay for the dial
    // alone, where they are the colour measured: frame 2 shows the second one, 0x30A040.
    look.caption.clear();
    look.texts.clear();
    if (c.kind != LookKind::Dial) look.swatches.clear();
    look.variant = c.variant;
    auto less = clipOf(lib, look, 4, c.less), more = clipOf(lib, look, 4, c.more);
    int a = areaOf(*less, c.colour), b = areaOf(*more, c.colour);
    // The colour must more than double and gain 60 pixels besides: from 0 it has to pass 60, from
    // 100 it has to pass 260. The constant keeps a few stray pixels from passing when the first
    // count is 0.
    EXPECT_GT(b, 2 * a + 60) << a << " pixels on frame " << c.less << ", " << b << " on frame " << c.more;
  }
}

TEST_F(RenderTest, FocusedFieldShowsItsBoxAndCaret) {
  auto field = make<TextField>();
  field->look.w = 200;
  field->look.h = 40;
  field->text = "1234";
  field->editable = true;
  root->addChild(field);
  // Measured before the focus is set, so the accent colour found afterwards can only come from the
  // focus.
  EXPECT_EQ(areaOf(*field, art::palette::kAccent), 0);
  stage().setFocus(field.get());
  EXPECT_GT(areaOf(*field, art::palette::kAccent), 300) << "the focus border";
  EXPECT_GT(areaOf(*field, art::palette::kInk), 20) << "the typed text";
}

TEST_F(RenderTest, GlowShinesAroundTheObject) {
  auto lit = box(200, 200, 60, 60, kBlue);
  root->addChild(lit);
  Rect outer{190, 190, 80, 80};
  auto beyond = [&] {
    Bitmap b = Bitmap::of(*lit, nullptr, outer);
    // Pixel (0, 0) of this bitmap is (190, 190) on the stage and the box starts at 10, so the
    // three points lie just outside its left, top and right edges. Their alphas are summed: the
    // check for more than 90 asks for an average above 30, not for 30 at each point.
    return b.alphaAt(3, 40) + b.alphaAt(40, 3) + b.alphaAt(76, 40);
  };
  EXPECT_EQ(beyond(), 0);
  lit->glow = Glow{0xFFFF66, 1};
  EXPECT_GT(beyond(), 3 * 30);
  Bitmap b = Bitmap::of(*lit, nullptr, outer);
  EXPECT_EQ(b.colourAt(40, 40), kBlue) << "the glow is behind the object";
}

}  // namespace

namespace {

// Looks are kept ready-drawn between frames; every change must still show.
TEST_F(RenderTest, ChangesShowOnTheNextFrame) {
  struct Step {
    const char* what;
    std::function<void(DisplayObject&)> change;
    Probe probe;
  };
  auto disc = box(100, 100, 60, 60, kRed, 1);
  root->addChild(disc);
  // The steps build on each other, all on the same disc, so their order matters. After the move it
  // spans 300..360; doubled it reaches 420, so (360, 160) is its centre; with a width of 20 it
  // ends at 340 and that point is empty again. The last probe, (310, 130), is still inside the
  // narrowed disc, so only hiding can clear it.
  const Step steps[] = {
      {"first drawing", [](DisplayObject&) {}, {130, 130, kRed}},
      {"new fill", [](DisplayObject& d) { d.look.fill = kBlue; }, {130, 130, kBlue}},
      {"moved away", [](DisplayObject& d) { d.x = 300; }, {130, 130, kBackdrop}},
      {"moved to", [](DisplayObject&) {}, {330, 130, kBlue}},
      {"grown", [](DisplayObject& d) { d.setScale(2); }, {360, 160, kBlue}},
      {"resized", [](DisplayObject& d) { d.look.w = 20; }, {360, 160, kBackdrop}},
      {"hidden", [](DisplayObject& d) { d.visible = false; }, {310, 130, kBackdrop}},
  };
  Bitmap screen;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(*disc);
    screen.drawStage(stage());
    Colour got = screen.colourAt(int(s.probe.x), int(s.probe.y));
    EXPECT_LE(drawing::channelGap(got, s.probe.expect), 6) << drawing::hex(got);
  }
}

TEST_F(RenderTest, DialShowsTheSwatchItIsGiven) {
  Library lib;
  Look look = lookOf(LookKind::Dial, true);
  look.swatches = {kRed};
  auto dial = clipOf(lib, look, 3, 1);
  dial->x = 400;
  dial->y = 240;
  root->addChild(dial);
  Bitmap screen;
  screen.drawStage(stage());
  // The dial covers 340..460 across, so this point is ten units in from its left edge at mid
  // height.
  EXPECT_LE(drawing::channelGap(screen.colourAt(350, 240), kRed), 6);
  // Only the swatch list changes, not the frame or the size, so a kept drawing that ignored the
  // swatches would still show red here.
  dial->look.swatches = {kBlue};
  screen.drawStage(stage());
  EXPECT_LE(drawing::channelGap(screen.colourAt(350, 240), kBlue), 6);
  dial->gotoAndStop(2);  // no swatch for frame 2: the plain face
  screen.drawStage(stage());
  EXPECT_LE(drawing::channelGap(screen.colourAt(350, 240), art::palette::kParchment), 6);
}

}  // namespace

namespace {

// A turned look is drawn directly first and copied once kept: both must agree.
TEST_F(RenderTest, TurnedLookDrawsTheSameEveryFrame) {
  auto disc = box(0, 0, 80, 20, kGreen, 1);
  disc->look.centred = true;
  disc->x = 400;
  disc->y = 300;
  disc->rotation = 90;
  root->addChild(disc);
  Bitmap first;
  first.drawStage(stage());
  for (int frame = 2; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    Bitmap again;
    again.drawStage(stage());
    // Turned, the disc covers 390..410 by 260..340, so this point is near its lower tip. The point
    // at (430, 300) would be green if the disc were drawn unturned, 360..440 across.
    EXPECT_LE(drawing::channelGap(again.colourAt(400, 335), kGreen), 6);
    EXPECT_EQ(again.colourAt(430, 300), kBackdrop);
    Rect a = first.boundsOf(kGreen, 8), b = again.boundsOf(kGreen, 8);
    EXPECT_NEAR(a.x, b.x, 1);
    EXPECT_NEAR(a.y, b.y, 1);
    EXPECT_NEAR(a.w, b.w, 1);
    EXPECT_NEAR(a.h, b.h, 1);
  }
}

}  // namespace

namespace {

// A glow is drawn under its object's siblings, before any of them: the halo
// of a tile drawn after a code card leaves the card's writing as it was.
TEST_F(RenderTest, AGlowStaysUnderTheWritingBesideIt) {
  auto card = makeShape("code", clue(120, 60, "", {"3 2 5 4"}), 300, 200);  // 240..360 across
  root->addChild(card);
  auto tile = box(364, 170, 60, 60, kBlue);  // its halo reaches over the card's right edge
  root->addChild(tile);
  Bitmap before;
  before.drawStage(stage());
  // The glow is the only change between the two pictures. The tile comes after the card in the
  // tree, so a halo painted together with its tile would fall on the card.
  tile->glow = Glow{0xFFFF66, 2};
  Bitmap after;
  after.drawStage(stage());
  int onCard = 0, beside = 0;
  // Pixels outside the card's inner area all count as `beside`, including its rim from 355 to 360,
  // so a change on the rim is not held against the card.
  for (int y = 160; y < 240; ++y)
    for (int x = 230; x < 440; ++x) {
      bool same = before.colourAt(x, y) == after.colourAt(x, y);
      (x < 355 && y > 176 && y < 224 ? onCard : beside) += !same;  // inside its rounded corners
    }
  EXPECT_EQ(onCard, 0) << "pixels of the card the glow changed";
  EXPECT_GT(beside, 0) << "the glow shows round the tile";
}

}  // namespace
