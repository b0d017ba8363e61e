// The single pointer: hit testing with the input switches, bubbling, clicks,
// roll over/out, drag and the hit tests between objects.
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/runtime.h"
#include "platform/stage.h"

using namespace platform;

namespace {

Look box(double w, double h) { return Look{.kind = LookKind::Shape, .w = w, .h = h}; }

// Each test gets its own runtime, with no display and a virtual clock. The stage is a reference
// into that runtime, so the runtime has to be declared first. Handlers append "tag:target" to one
// log, so a single vector comparison checks which handlers ran, in what order and for which
// object.
struct Input : ::testing::Test {
  Runtime runtime{{.headless = true, .virtualClock = true}};
  Stage& stage = runtime.stage();
  DisplayPtr root = make<DisplayObject>();
  std::vector<std::string> log;

  void SetUp() override { stage.setRoot(root); }
  // The parent keeps the shape alive; the returned pointer is a plain one and only good while the
  // object stays in the tree.
  DisplayObject* add(DisplayObject& parent, const std::string& name, double x, double y, double w, double h) {
    return parent.addChild(makeShape(name, box(w, h), x, y));
  }
  // The tag serves both as the listener's key and as its prefix in the log, so equal tags on one
  // object and event share a key.
  void listen(DisplayObject* d, Ev type, const std::string& tag) {
    d->on(type, tag, [this, tag](Event& e) { log.push_back(tag + ":" + e.targetName()); });
  }
  void tap(double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
  }
};

TEST_F(Input, ClickBubblesWithTheOriginalTargetsName) {
  auto* panel = add(*root, "panel", 100, 100, 200, 200);
  add(*panel, "knob", 10, 10, 20, 20);
  listen(panel, Ev::Click, "panel");
  listen(root.get(), Ev::Click, "root");
  // The knob covers stage 110..130 (100 + 10, 20 wide), so 115 is inside both it and the panel,
  // and the panel hears the click first.
  tap(115, 115);
  EXPECT_EQ(log, (std::vector<std::string>{"panel:knob", "root:knob"}));
}

TEST_F(Input, InputSwitches) {
  auto* panel = add(*root, "panel", 0, 0, 100, 100);
  auto* knob = add(*panel, "knob", 10, 10, 20, 20);
  struct Case {
    bool panelEnabled, panelChildren, knobVisible;
    std::string target;
  };
  std::vector<Case> cases{
      {true, true, true, "knob"},
      {true, false, true, "panel"},  // children switched off: the panel takes it
      {false, true, true, "knob"},   // the panel alone switched off: its children still hear
      {false, false, true, ""},      // the whole panel locked
      {true, true, false, "panel"},  // an invisible child takes nothing
  };
  // Every row sets all three switches again, so no row depends on the one before.
  for (auto& c : cases) {
    panel->mouseEnabled = c.panelEnabled;
    panel->mouseChildren = c.panelChildren;
    knob->visible = c.knobVisible;
    DisplayObject* hit = stage.hitTarget(15, 15);
    // An empty target stands for no hit at all; the point (15, 15) lies in both the knob and the
    // panel.
    EXPECT_EQ(hit ? hit->name : "", c.target) << c.panelEnabled << c.panelChildren << c.knobVisible;
  }
}

TEST_F(Input, TopmostWinsAndAlphaZeroStillTakesPresses) {
  add(*root, "under", 0, 0, 50, 50);
  auto* over = add(*root, "over", 0, 0, 50, 50);
  EXPECT_EQ(stage.hitTarget(10, 10), over);
  // Full transparency changes nothing for the pointer; only visible = false lets the press through
  // to the object below.
  over->alpha = 0;
  EXPECT_EQ(stage.hitTarget(10, 10), over);
  over->visible = false;
  EXPECT_EQ(stage.hitTarget(10, 10)->name, "under");
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameObject) {
  auto* a = add(*root, "a", 0, 0, 50, 50);
  auto* b = add(*root, "b", 100, 0, 50, 50);
  listen(a, Ev::Click, "a");
  listen(b, Ev::Click, "b");
  listen(b, Ev::MouseUp, "up");
  stage.pointerDown(10, 10);
  // The release lands on b, which hears its MouseUp, but neither object may report a click.
  stage.pointerUp(110, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"up:b"}));
}

TEST_F(Input, SameListenerKeyTwiceKeepsOne) {
  auto* a = add(*root, "a", 0, 0, 50, 50);
  listen(a, Ev::Click, "a");
  listen(a, Ev::Click, "a");
  tap(5, 5);
  EXPECT_EQ(log.size(), 1u);
  // One off is enough after two listens, so the second tap leaves the count at 1.
  a->off(Ev::Click, "a");
  tap(5, 5);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Input, RollOverAndOutFollowThePointer) {
  auto* a = add(*root, "a", 0, 0, 50, 50);
  auto* b = add(*root, "b", 100, 0, 50, 50);
  for (auto* d : {a, b}) {
    listen(d, Ev::RollOver, "over");
    listen(d, Ev::RollOut, "out");
  }
  stage.pointerMove(10, 10);
  // A move within the same object must log nothing; the next one jumps straight from a to b and
  // has to log the out before the over.
  stage.pointerMove(20, 20);
  stage.pointerMove(110, 10);
  stage.pointerLeave();
  EXPECT_EQ(log, (std::vector<std::string>{"over:a", "out:a", "over:b", "out:b"}));
}

TEST_F(Input, HandlerRemovingItsObjectIsSafe) {
  auto* a = add(*root, "a", 0, 0, 50, 50);
  // The click is still bubbling when its target leaves the tree. The root must hear it all the
  // same, with the target's name intact. The pointer a is not used after the tap, as the object
  // may be gone.
  a->on(Ev::Click, "gone", [&](Event&) { root->removeChild(a); });
  listen(root.get(), Ev::Click, "root");
  tap(5, 5);
  EXPECT_EQ(root->numChildren(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"root:a"}));
}

TEST_F(Input, DragFollowsThePointerWithinLimitsAndReportsTheDropTarget) {
  add(*root, "slot", 300, 300, 60, 60);
  auto* item = add(*root, "item", 0, 0, 20, 20);
  // Pressing at (5, 5) fixes the grip 5 units in from the item's corner, so a pointer at (105, 55)
  // puts the item at (100, 50).
  stage.pointerDown(5, 5);
  item->startDrag(false, Rect{0, 0, 400, 400});
  stage.pointerMove(105, 55);
  EXPECT_EQ(item->x, 100);
  EXPECT_EQ(item->y, 50);
  // 900 - 5 = 895 is cut to 400: the limits hold the item's x, not its right edge, which reaches
  // 420.
  stage.pointerMove(900, 55);
  EXPECT_EQ(item->x, 400) << "held inside the limits";
  // The item itself now lies under the pointer, at 315, and has to be passed over for the slot
  // (300..360) to be found.
  stage.pointerMove(320, 320);
  EXPECT_EQ(item->dropTarget()->name, "slot");
  item->stopDrag();
  stage.pointerMove(0, 0);
  EXPECT_EQ(item->x, 315);
}

TEST_F(Input, DragWithTheCentreOnThePointer) {
  auto d = makeShape("c", Look{.kind = LookKind::Shape, .w = 20, .h = 20, .centred = true}, 50, 50);
  root->addChild(d);
  stage.pointerMove(200, 100);
  // No move follows: the drag must bring the object to the last known pointer position at once.
  d->startDrag(true);
  EXPECT_EQ(d->x, 200);
  EXPECT_EQ(d->y, 100);
}

TEST_F(Input, HitTestsInStageCoordinates) {
  auto* group = add(*root, "g", 100, 100, 0, 0);
  group->setScale(2);
  auto* a = add(*group, "a", 10, 10, 10, 10);  // stage 120..140
  auto* b = add(*root, "b", 135, 135, 10, 10);
  auto* c = add(*root, "c", 150, 150, 10, 10);
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_FALSE(a->hitTestObject(*c));
  EXPECT_TRUE(a->hitTestPoint(139, 121));
  EXPECT_FALSE(a->hitTestPoint(119, 121));
  // Scale applies to the offset inside the group: 100 + 2 * (10 + 5) = 130, and the way back gives
  // 5 again.
  Point g = a->localToGlobal({5, 5});
  EXPECT_EQ(g.x, 130);
  EXPECT_EQ(a->globalToLocal(g).x, 5);
}

TEST_F(Input, ScrolledPanelClipsWhatItHides) {
  auto* strip = add(*root, "strip", 0, 0, 0, 0);
  // The view starts at content y 100, so stage y is content y less 100: "top" moves up to
  // -100..-50 and stage y 30 reads content y 130.
  strip->scrollRect = Rect{0, 100, 50, 100};
  add(*strip, "top", 0, 0, 50, 50);      // scrolled out of view
  add(*strip, "shown", 0, 120, 50, 50);  // at stage y 20..70
  EXPECT_EQ(stage.hitTarget(10, 30)->name, "shown");
  EXPECT_EQ(stage.hitTarget(10, 150), nullptr);
}

TEST_F(Input, ModalOverlayPanelTakesEveryPress) {
  auto* under = add(*root, "under", 0, 0, 800, 480);
  auto panel = makeShape("advert", box(100, 100), 300, 100);
  panel->modal = true;
  stage.overlay().addChild(panel);
  // (10, 10) is well outside the panel's own 300..400, yet a modal panel takes it until it is
  // hidden.
  EXPECT_EQ(stage.hitTarget(10, 10), panel.get());
  panel->visible = false;
  EXPECT_EQ(stage.hitTarget(10, 10), under);
}

}  // namespace

namespace {
TEST_F(Input, ButtonStatesFollowThePointer) {
  auto b = makeButton("ok", "OK", 100, 100);
  root->addChild(b);
  using S = SimpleButton::State;
  // One pointer event ('m' move, 'd' press, 'u' release) at x, and the state the button must have
  // right after it. The steps build on each other, so their order matters.
  struct Step {
    char what;
    double x;
    S state;
  };
  std::vector<Step> steps{{'m', 110, S::Over}, {'d', 110, S::Down}, {'u', 110, S::Over},
                          {'m', 500, S::Up},   {'d', 110, S::Down}, {'m', 500, S::Up}};
  for (auto& s : steps) {
    if (s.what == 'm') stage.pointerMove(s.x, 110);
    if (s.what == 'd') stage.pointerDown(s.x, 110);
    if (s.what == 'u') stage.pointerUp(s.x, 110);
    EXPECT_EQ(b->state(), s.state) << s.what << s.x;
  }
  // The last step left the pointer at 500, off the button, so the hand shows only after the move
  // back.
  EXPECT_FALSE(stage.handCursor());
  stage.pointerMove(110, 110);
  EXPECT_TRUE(stage.handCursor());
}
}  // namespace

namespace {
TEST_F(Input, ScrolledPanelBoundsAreTheViewItShows) {
  auto* strip = add(*root, "strip", 100, 0, 0, 0);
  strip->scrollRect = Rect{20, 0, 50, 100};
  auto* shown = add(*strip, "shown", 30, 10, 20, 20);  // stage x 110..130
  add(*strip, "out", 200, 10, 20, 20);                 // beyond the view
  // The child at 200 must not widen the strip: its bounds stay 50 wide, as the view is. The shown
  // child's own bounds count the scroll, 100 + 30 - 20 = 110.
  Rect b = strip->bounds();
  EXPECT_EQ(b.x, 100);
  EXPECT_EQ(b.w, 50);
  EXPECT_EQ(shown->bounds().x, 110);
}
}  // namespace
