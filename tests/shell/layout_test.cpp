// Every dialog keeps its parts inside the frame it draws, and no two parts of
// one dialog or bar lie on each other, on every frame a part can show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/top_bar.h"
#include "shell_env.h"

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Rect;

// The border a panel draws inside its edge, with its inner line.
constexpr double kFrame = 14;

bool inside(const Rect& outer, const Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

std::string show(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
         std::to_string(r.h) + ")";
}

void expectLaidOut(const DisplayObject& holder, bool framed) {
  const auto& l = holder.look;
  Rect inner = l.centred ? Rect{-l.w / 2 + kFrame, -l.h / 2 + kFrame, l.w - 2 * kFrame, l.h - 2 * kFrame}
                         : Rect{kFrame, kFrame, l.w - 2 * kFrame, l.h - 2 * kFrame};
  std::vector<const DisplayObject*> parts;
  for (const auto& c : holder.children())
    if (c->visible) parts.push_back(c.get());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Rect r = parts[i]->boundsIn(&holder);
    if (framed) {
      EXPECT_TRUE(inside(inner, r)) << parts[i]->name << " " << show(r) << " leaves " << show(inner);
    }
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      Rect o = parts[j]->boundsIn(&holder);
      EXPECT_FALSE(r.intersects(o)) << parts[i]->name << " " << show(r) << " lies on " << parts[j]->name
                                    << " " << show(o);
    }
  }
}

struct DialogCase {
  const char* screen;
  const char* path;
  bool framed;                  // a panel with a drawn frame, or a bare holder
  const char* turns = nullptr;  // a child clip whose every frame is checked
};

const DialogCase kCases[] = {
    {"mainpage", "moregamespanel", true}, {"mainpage", "gamesClose_mc", true},
    {"level", "purchasepanel", true},     {"level", "purchasepanel.giftnotget", true},
    {"level", "spinPanel", true},         {"level", "comm1.commonlevel1", false},
    {"game", "optionPanel", true},        {"game", "hintbox", true, "opt"},
    {"game", "walkpanel", true, "opt"},   {"game", "hintboxpanel", true},
    {"game", "optionbt", false},          {"game", "optionbt.mc", false},
};

TEST(Layout, DialogsKeepTheirPartsInsideAndApart) {
  for (const DialogCase& c : kCases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.path);
    shelltest::ShellEnv env;
    shell::Main* main = nullptr;
    if (std::string(c.screen) == "mainpage") main = &env.toMainPage();
    if (std::string(c.screen) == "level") main = &env.toLevelSelect();
    if (std::string(c.screen) == "game") main = &env.toLevel(1);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->screenLabel(), c.screen);
    DisplayObject* holder = main->at(c.path);
    ASSERT_NE(holder, nullptr);
    auto* turning = c.turns ? main->as<Clip>(std::string(c.path) + "." + c.turns) : nullptr;
    int frames = turning ? turning->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
      SCOPED_TRACE(f);
      if (turning) turning->gotoAndStop(f);
      expectLaidOut(*holder, c.framed);
    }
  }
}

// The panel's own frame on the stage, without what its children reach.
Rect frameOnStage(const DisplayObject& d) {
  Rect box = platform::art::lookBox(d.look);
  platform::Point o = d.localToGlobal({box.x, box.y});
  return {o.x, o.y, box.w, box.h};
}

// Over a level every panel stands in the middle of its play area and inside
// it, clear of the bar above and the inventory column on the right; on the
// level select, in the middle of the stage.
TEST(Layout, PanelsStandCentredOnWhatTheyCover) {
  const Rect stage{0, 0, platform::kStageWidth, platform::kStageHeight};
  struct Case {
    const char* screen;
    const char* path;
    Rect area;
  };
  const Case cases[] = {
      {"game", "optionPanel", platform::topbar::kPlayArea},
      {"game", "hintbox", platform::topbar::kPlayArea},
      {"game", "walkpanel", platform::topbar::kPlayArea},
      {"game", "purchasepanel", platform::topbar::kPlayArea},
      {"game", "purchasepanel.giftnotget", platform::topbar::kPlayArea},
      {"game", "spinPanel", platform::topbar::kPlayArea},
      {"game", "levelCompletedPlay", platform::topbar::kPlayArea},
      {"level", "purchasepanel", stage},
      {"level", "spinPanel", stage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.path);
    shelltest::ShellEnv env;
    shell::Main& main = std::string(c.screen) == "level" ? env.toLevelSelect() : env.toLevel(1);
    DisplayObject* panel = main.at(c.path);
    ASSERT_NE(panel, nullptr);
    Rect r = frameOnStage(*panel);
    EXPECT_TRUE(inside(c.area, r)) << show(r) << " leaves " << show(c.area);
    EXPECT_NEAR(r.centre().x, c.area.centre().x, 0.5);
    EXPECT_NEAR(r.centre().y, c.area.centre().y, 0.5);
  }
}

// Pixels of the field's drawing beyond its box (a pixel allowed for smoothing).
int inkOutside(const platform::TextField& field) {
  Rect box = platform::art::lookBox(field.look);
  Rect area{box.x - 40, box.y - 20, box.w + 80, box.h + 40};
  platform::Bitmap b = platform::Bitmap::of(field, &field, area);
  int outside = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      double px = area.x + x + 0.5, py = area.y + y + 0.5;
      bool in = px > box.x - 1 && px < box.x + box.w + 1 && py > box.y - 1 && py < box.y + box.h + 1;
      if (!in && b.alphaAt(x, y) > 0) ++outside;
    }
  return outside;
}

// The top balance, ten digits, stays inside every box that shows it.
TEST(Layout, EveryBalanceTextHoldsTheTopBalance) {
  struct Place {
    const char* screen;
    const char* path;
  };
  const Place places[] = {
      {"level", "totmc.totalcoins"},
      {"level", "purchasepanel.totalcoins"},
      {"game", "optionbt.mc.totmc.totalcoins"},
      {"game", "hintbox.totalcoins"},
      {"game", "walkpanel.totalcoins"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(std::string(p.screen) + " " + p.path);
    shelltest::ShellEnv env;
    env.record().set("coinPoint", 2147483647);
    env.record().flush();
    shell::Main& main = std::string(p.screen) == "level" ? env.toLevelSelect() : env.toLevel(1);
    main.Updatefun();
    auto* field = main.as<platform::TextField>(p.path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text, "2147483647");
    EXPECT_EQ(inkOutside(*field), 0);
  }
}

}  // namespace
