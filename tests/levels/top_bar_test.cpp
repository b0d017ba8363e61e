// The bar over a level looks the same whichever engine form runs it, and
// what the inventory column and the strip name is legible: real level
// modules, in their first scene of play.
#include "platform/top_bar.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "shell/symbols.h"
#include "support/loaded_level.h"

using namespace platform;

namespace {

// Every shown object under `root`, breadth first.
std::vector<DisplayObject*> shownObjects(DisplayObject* root) {
  std::vector<DisplayObject*> out;
  std::deque<DisplayObject*> todo{root};
  while (!todo.empty()) {
    DisplayObject* d = todo.front();
    todo.pop_front();
    if (!d->visible) continue;
    out.push_back(d);
    for (auto& c : d->children()) todo.push_back(c.get());
  }
  return out;
}

Rect frameOnStage(const DisplayObject& d) {
  Rect box = art::lookBox(d.look);
  Point o = d.localToGlobal({box.x, box.y});
  return {o.x, o.y, box.w, box.h};
}

// What a bar button's look is made of, apart from its caption.
void expectSameStyle(const Look& a, const Look& b) {
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.h, b.h);
  EXPECT_EQ(a.fontSize, b.fontSize);
  EXPECT_EQ(a.fill, b.fill);
  EXPECT_EQ(a.ink, b.ink);
}

struct BarRow {
  int level;
  const char* scene;                 // a scene of play
  std::vector<const char*> buttons;  // the bar's buttons, left to right
  const char* time;
  const char* itemName;  // the held item's name, or null where the form has none
};

const BarRow kBars[] = {
    {2, "main1", {"btnMute", "effectsoundbtn", "pausebut"}, "timeText", "txtObject"},  // the full form
    {22, "main1", {"btnMute", "pausebut"}, "timeText", "txtObject"},                   // lean: no Effects
    {25, "main1", {"btnMute", "pausebut"}, "timeText", "txtObject"},                   // fresh start
    {19, "p1", {"mute", "pauseBtn", "walkthrough"}, "time_txt", nullptr},              // flag table
};

TEST(TopBar, EveryEngineFormLaysOutTheSameButtonsInOneRow) {
  const Look reference = topbar::button("");
  for (const BarRow& row : kBars) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel l(row.level, "bar");
    ASSERT_NE(l.game(), nullptr);
    l.goTo(row.scene);
    DisplayObject* time = l.game()->getChildByName(row.time);
    ASSERT_NE(time, nullptr);
    Rect before = frameOnStage(*time);
    for (const char* name : row.buttons) {
      SCOPED_TRACE(name);
      DisplayObject* b = l.game()->getChildByName(name);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->shownOnStage());
      expectSameStyle(b->look, reference);
      Rect r = frameOnStage(*b);
      // One gap from what stands before it, the same centre line, inside the bar.
      EXPECT_NEAR(r.x - (before.x + before.w), topbar::kGap, 0.01);
      EXPECT_NEAR(r.centre().y, topbar::kMiddle, 0.01);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.h, topbar::kHeight);
      before = r;
    }
    if (row.itemName) {
      // The held item's name stands clear of the row of buttons.
      DisplayObject* name = l.game()->getChildByName(row.itemName);
      ASSERT_NE(name, nullptr);
      Rect band{0, 0, kStageWidth, topbar::kHeight};
      EXPECT_FALSE(frameOnStage(*name).intersects(band));
    }
  }
}

// The shell's end of the bar: its buttons in the same style, a gap apart,
// and the balance's box after them, all inside the bar's strip.
TEST(TopBar, TheShellsButtonsMatchTheLevelsAndStayInTheStrip) {
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .overrides = {{"dataFolder", testsupport::freshFolder("bar-shell")}}});
  Library lib;
  shell::addSymbols(lib);
  auto bar = lib.create("Symbol6_165");
  auto holder = make<Clip>();
  holder->addChild(bar);
  runtime.stage().setRoot(holder);
  std::vector<Rect> parts;
  for (const char* path : {"hint_mc", "mc.Menu_bt", "mc.totmc"}) {
    SCOPED_TRACE(path);
    DisplayObject* d = bar->at(path);
    ASSERT_NE(d, nullptr);
    if (parts.size() < 2) expectSameStyle(d->look, topbar::button(""));
    Rect r = frameOnStage(*d);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.h, topbar::kHeight);
    EXPECT_LE(r.x + r.w, kStageWidth);
    if (!parts.empty()) {
      EXPECT_NEAR(r.x - (parts.back().x + parts.back().w), topbar::kGap, 0.01);
    }
    parts.push_back(r);
  }
  // Clear of the longest row a level's bar has.
  EXPECT_GT(parts.front().x, topbar::buttonCentre(2) + topbar::kButtonW / 2 + topbar::kGap);
}

// Draws `d`'s own look where it stands on the stage, on a screen of the
// stage's own size; straight, not through the cache of drawn looks.
void drawAtItsPlace(const DisplayObject& d, std::vector<art::DrawnText>& into) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kStageWidth), int(kStageHeight));
  cairo_t* cr = cairo_create(s);
  art::startFrame(int(kStageWidth), int(kStageHeight));
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* p = &d; p; p = p->parent()) chain.insert(chain.begin(), p);
  for (const DisplayObject* p : chain) {
    cairo_translate(cr, p->x, p->y);
    cairo_scale(cr, p->scaleX, p->scaleY);
  }
  art::recordText(&into);
  art::draw(cr, d);
  art::recordText(nullptr);
  art::endFrame();
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// The lines drawn for a name (the name, its parts where it wraps, or its
// start cut with an ellipsis; a picture may draw marks of its own besides)
// are there and all at least the least type.
void expectLegible(const std::string& caption, const std::vector<art::DrawnText>& lines) {
  static const std::string kDots = "\u2026";
  bool named = false;
  for (const auto& l : lines) {
    std::string shown = l.line;
    if (shown.size() >= kDots.size() && shown.compare(shown.size() - kDots.size(), kDots.size(), kDots) == 0)
      shown.erase(shown.size() - kDots.size());
    if (shown.empty() || caption.find(shown) == std::string::npos) continue;
    named = true;
    EXPECT_GE(l.size, art::kLeastType - 0.01) << l.line;
  }
  EXPECT_TRUE(named) << "no line of " << caption;
}

struct LabelRow {
  int level;
  const char* scene;  // where its items are shown
};

// The full form's column (level 2) and the flag table's strip items (level
// 19), and a level with a long item name (level 14).
const LabelRow kLabels[] = {{2, "main1"}, {14, "main1"}, {19, "p1"}};

TEST(ItemLabels, TheColumnAndTheStripNeverDrawANameBelowTheLeastType) {
  for (const LabelRow& row : kLabels) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel l(row.level, "bar");
    ASSERT_NE(l.game(), nullptr);
    l.goTo(row.scene);
    auto* probe = dynamic_cast<LevelProbe*>(l.game());
    ASSERT_NE(probe, nullptr);
    bool seen = false;
    // The column's first holder shows each item of the level in turn.
    if (auto* holder = dynamic_cast<Clip*>(l.game()->at("mcContent.mcContainer.i1"))) {
      holder->visible = true;
      for (int f = 1; f <= holder->totalFrames(); ++f) {
        holder->gotoAndStop(f);
        if (holder->look.kind != LookKind::Item || holder->look.caption.empty()) continue;
        SCOPED_TRACE(holder->look.caption);
        std::vector<art::DrawnText> lines;
        drawAtItsPlace(*holder, lines);
        EXPECT_FALSE(lines.empty());
        expectLegible(holder->look.caption, lines);
        seen = true;
      }
    }
    // Every item standing in a scene of play, as the strip shows it once taken.
    for (const std::string& scene : probe->sceneLabels()) {
      l.goTo(scene);
      for (DisplayObject* d : shownObjects(l.game())) {
        if (d->look.kind != LookKind::Item || d->look.caption.empty()) continue;
        SCOPED_TRACE(scene + " " + d->look.caption);
        std::vector<art::DrawnText> lines;
        drawAtItsPlace(*d, lines);
        expectLegible(d->look.caption, lines);
        seen = true;
      }
    }
    EXPECT_TRUE(seen);
  }
}

}  // namespace
