// Every zoom view of every level, as the level starts and with every flag
// set, laid out for a player's finger at the design size (800 x 480): its hot
// spots stand apart, inside the play area and large enough to tap, and none
// covers the view's caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/pictures/tour.h"
#include "platform/clip.h"
#include "platform/place_view.h"

namespace {

using platform::Rect;

// Where a view's hot spots may stand: below the bar along the top of the
// screen, clear of the engine's inventory column (x >= 680) or above the
// flag-table strip (y >= 385).
struct PlayArea {
  Rect area;     // the scene's area on the stage
  Rect allowed;  // where hot spots may stand
};
PlayArea playAreaOf(const platform::Clip& game) {
  bool strip = game.getChildByName("invMc") != nullptr;
  if (strip) return {{0, 40, 800, 345}, {0, 45, 800, 340}};
  return {{0, 45, 680, 435}, {0, 45, 680, 435}};
}

// The caption's title along the top of the view, in its middle.
Rect titleOf(const PlayArea& p) {
  double w = 260;
  return {p.area.x + (p.area.w - w) / 2, p.area.y + 10, w, platform::kViewTitleBand - 16};
}

double overlap(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

struct Rule {
  const char* name;
  // What is wrong with this view's hot spots, one line each; empty when nothing.
  std::vector<std::string> (*check)(const std::vector<tour::HotSpot>&, const PlayArea&);
};

std::string box(const tour::HotSpot& h) {
  std::ostringstream s;
  s << h.path << " (" << h.bounds.x << "," << h.bounds.y << " " << h.bounds.w << "x" << h.bounds.h << ")";
  return s.str();
}

const Rule kRules[] = {
    {"no two hot spots overlap by more than 4 px",
     [](const std::vector<tour::HotSpot>& spots, const PlayArea&) {
       std::vector<std::string> out;
       for (std::size_t i = 0; i < spots.size(); ++i)
         for (std::size_t j = i + 1; j < spots.size(); ++j) {
           const Rect &a = spots[i].bounds, &b = spots[j].bounds;
           if (overlap(a.x, a.x + a.w, b.x, b.x + b.w) > 4 && overlap(a.y, a.y + a.h, b.y, b.y + b.h) > 4)
             out.push_back(box(spots[i]) + " and " + box(spots[j]));
         }
       return out;
     }},
    {"each lies inside the play area",
     [](const std::vector<tour::HotSpot>& spots, const PlayArea& p) {
       std::vector<std::string> out;
       const Rect& a = p.allowed;
       for (auto& h : spots) {
         const Rect& b = h.bounds;
         if (b.x < a.x - 0.5 || b.y < a.y - 0.5 || b.x + b.w > a.x + a.w + 0.5 || b.y + b.h > a.y + a.h + 0.5)
           out.push_back(box(h));
       }
       return out;
     }},
    {"each is at least 44 x 44",
     [](const std::vector<tour::HotSpot>& spots, const PlayArea&) {
       std::vector<std::string> out;
       for (auto& h : spots)
         if (h.bounds.w < 44 - 0.5 || h.bounds.h < 44 - 0.5) out.push_back(box(h));
       return out;
     }},
    {"none covers the caption's title",
     [](const std::vector<tour::HotSpot>& spots, const PlayArea& p) {
       std::vector<std::string> out;
       Rect t = titleOf(p);
       for (auto& h : spots) {
         const Rect& b = h.bounds;
         if (overlap(t.x, t.x + t.w, b.x, b.x + b.w) > 0 && overlap(t.y, t.y + t.h, b.y, b.y + b.h) > 0)
           out.push_back(box(h));
       }
       return out;
     }},
};

class ViewLayout : public ::testing::TestWithParam<int> {};

TEST_P(ViewLayout, EveryZoomViewIsLaidOutForAFinger) {
  int level = GetParam();
  std::map<std::string, std::vector<std::string>> faults;  // rule -> where
  int views = 0;
  std::string why =
      tour::tourLevel(level,
                      [&](const tour::Visit& v) {
                        // A view whose own script sends the game on is seen where it goes.
                        if (v.form != platform::SceneForm::Zoom || v.shown != v.label) return;
                        ++views;
                        std::vector<tour::HotSpot> spots;
                        for (auto& h : v.hotSpots())
                          if (!h.screen) spots.push_back(h);
                        PlayArea area = playAreaOf(v.game);
                        for (const Rule& r : kRules)
                          for (auto& line : r.check(spots, area))
                            faults[r.name].push_back(v.label + " (" + tour::passName(v.pass) + "): " + line);
                      },
                      {.levelFolder = ROOMESCAPE_LEVEL_DIR});
  ASSERT_EQ(why, "");
  EXPECT_GT(views, 0) << "level " << level << " has zoom views";
  for (const Rule& r : kRules) {
    SCOPED_TRACE(r.name);
    auto& where = faults[r.name];
    std::string all;
    for (auto& w : where) all += "\n  " + w;
    EXPECT_TRUE(where.empty()) << "level " << level << ":" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ViewLayout, ::testing::Range(1, 31));

}  // namespace
