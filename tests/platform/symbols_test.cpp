// The shared builders: what an instance made from their symbols carries once
// the library has made it, and how a caller's face overrides a builder's own.
#include "platform/symbols.h"

#include <gtest/gtest.h>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/runtime.h"

using namespace platform;

namespace {

struct Symbols : ::testing::Test {
  Runtime runtime{{.headless = true, .virtualClock = true}};
  Library lib;
  DisplayPtr made(const std::string& name, Symbol s) {
    lib.add(name, std::move(s));
    return lib.create(name);
  }
};

// A field's size, font and ink must survive the library, which gives a
// look-less object the symbol's look.
TEST_F(Symbols, ATextFieldKeepsItsBoxFontAndInk) {
  auto f = std::dynamic_pointer_cast<TextField>(made("Field", textSymbol(field(140, 30, 18, 0x112233))));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->look.w, 140);
  EXPECT_EQ(f->look.h, 30);
  EXPECT_TRUE(f->look.centred);
  EXPECT_EQ(f->look.fontSize, 18);
  EXPECT_EQ(f->look.ink, 0x112233u);
  EXPECT_TRUE(f->centredText);
  EXPECT_FALSE(f->mouseEnabled);
  EXPECT_EQ(f->text, "");
}

TEST_F(Symbols, ATextFieldsOptionsReachTheField) {
  auto f = std::dynamic_pointer_cast<TextField>(made(
      "Score", textSymbol(look(LookKind::Label, 200, 50), {.text = "0", .centred = false, .mouse = true})));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "0");
  EXPECT_EQ(f->look.caption, "0");
  EXPECT_EQ(f->look.kind, LookKind::Label);
  EXPECT_FALSE(f->centredText);
  EXPECT_TRUE(f->mouseEnabled);
}

TEST_F(Symbols, ShapeAndClipFlagsReachEachInstance) {
  struct Case {
    const char* name;
    Symbol symbol;
    bool visible, hand;
  };
  Case cases[] = {
      {"Shape", shapeSymbol(shape(10, 10, 0)), true, false},
      {"HiddenShape", shapeSymbol(shape(10, 10, 0), {.hidden = true}), false, false},
      {"Button", buttonSymbol(90, 36, "Close"), true, true},
      {"Clip", clipSymbol({}, frames(2)), true, false},
      {"HiddenClip", clipSymbol({}, frames(2), {.hidden = true}), false, false},
      {"HandClip", clipSymbol({}, frames(2), {.hand = true}), true, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = made(c.name, c.symbol);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->visible, c.visible);
    EXPECT_EQ(d->buttonMode, c.hand);
  }
}

// A class that hides itself.
class Shy : public Clip {
 public:
  Shy() { visible = false; }
};

TEST_F(Symbols, AClipRestsOnFrameOneUnlessPlayingAndKeepsItsClass) {
  auto rests = std::dynamic_pointer_cast<Clip>(made("Rests", clipSymbol({}, frames(3))));
  auto plays = std::dynamic_pointer_cast<Clip>(made("Plays", clipSymbol({}, frames(3), {.playing = true})));
  ASSERT_TRUE(rests && plays);
  EXPECT_FALSE(rests->isPlaying());
  EXPECT_TRUE(plays->isPlaying());
  EXPECT_EQ(rests->totalFrames(), 3);

  // Asking for the hand must not show a class that hides itself.
  auto shy = made("Shy", clipSymbol({}, frames(1), {.hand = true, .make = [] { return make<Shy>(); }}));
  ASSERT_TRUE(std::dynamic_pointer_cast<Shy>(shy));
  EXPECT_FALSE(shy->visible);
  EXPECT_TRUE(shy->buttonMode);
}

TEST(SymbolBuilders, AFaceOverridesTheBuildersOriginAndSizeAndOnlyThose) {
  struct Case {
    const char* name;
    Look plain, faced;
    LookKind kind;
    bool centred;
    double size;
  };
  const Face f{.centred = false, .size = 30};
  const Face up{.centred = true, .size = 30};
  Case cases[] = {
      {"panel", panel(10, 10, "c"), panel(10, 10, "c", {}, f), LookKind::Panel, true, 18},
      {"room", room(10, 10, "c"), room(10, 10, "c", up), LookKind::Room, false, 16},
      {"button", button(10, 10, "c"), button(10, 10, "c", {}, f), LookKind::Button, true, 18},
      {"hotspot", hotspot(10, 10, "c"), hotspot(10, 10, "c", f), LookKind::HotSpot, true, 14},
      {"arrow", arrow(10, 10, 1), arrow(10, 10, 1, "", f), LookKind::Arrow, true, 12},
      {"shape", shape(10, 10, 0xFF0000), shape(10, 10, 0xFF0000, false, f), LookKind::Shape, true, 16},
      {"clue", clue(10, 10, "c", {"l"}), clue(10, 10, "c", {"l"}, {}, f), LookKind::Clue, true, 15},
      {"item", item("c", 0xFF0000, 2, 10), item("c", 0xFF0000, 2, 10, f), LookKind::Item, true, 12},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.plain.kind, c.kind);
    EXPECT_EQ(c.plain.centred, c.centred);
    EXPECT_EQ(c.plain.fontSize, c.size);
    // The face flips the origin and sets the size; the rest stays the builder's.
    EXPECT_EQ(c.faced.centred, !c.centred);
    EXPECT_EQ(c.faced.fontSize, 30);
    EXPECT_EQ(c.faced.kind, c.plain.kind);
    EXPECT_EQ(c.faced.fill, c.plain.fill);
    EXPECT_EQ(c.faced.caption, c.plain.caption);
    EXPECT_EQ(c.faced.texts, c.plain.texts);
    EXPECT_EQ(c.faced.variant, c.plain.variant);
    EXPECT_EQ(c.faced.w, 10);
  }
}

TEST(SymbolBuilders, APlacementByDefaultSpansEveryFrame) {
  Placement p = place("Kid", "a", 3, 4);
  EXPECT_EQ(p.from, 1);
  EXPECT_GE(p.to, 1 << 30);
  EXPECT_EQ(p.depth, 0);
  EXPECT_EQ(p.w, 0);  // keeps the symbol's own size
}

}  // namespace
