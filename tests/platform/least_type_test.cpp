// An item's name is never drawn below the least legible type, however small
// its card is shown or however large the window: a name that will not fit
// is cut with an ellipsis instead.
#include <cairo.h>

#include <string>
#include <vector>

#include "drawing.h"
#include "platform/art.h"
#include "platform/render.h"
#include "platform/symbols.h"

namespace {

using namespace platform;

const std::string kDots = "\u2026";

struct Case {
  const char* caption;
  Picture picture;  // None: the emblem card
  double size;      // the card's side
  double scale;     // the card's scale on the stage
  int window;       // device pixels per stage unit
  bool cut;         // the name ends in an ellipsis
};

const Case kCases[] = {
    {"Key", Picture::Key, 64, 1, 1, false},
    {"Empty test tubes", Picture::Bottle, 64, 1, 1, true},
    {"Water Filled Can", Picture::Bucket, 80, 0.6, 1, true},
    {"Empty test tubes", Picture::Bottle, 64, 1, 2, true},
    {"Scew driver", Picture::None, 64, 0.75, 1, true},
    {"Cup", Picture::None, 80, 1, 2, false},
};

struct LeastType : drawing::Headless {};

TEST_F(LeastType, NamesOnCardsKeepTheLeastTypeAndEndInAnEllipsisWhenCut) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(c.scale) + " x" + std::to_string(c.window));
    root->removeChildren();
    Look l = item(c.caption, 0x2F8F83, 0, c.size);
    l.picture = c.picture;
    auto card = make<DisplayObject>();
    card->look = l;
    card->x = 200;
    card->y = 200;
    card->scaleX = card->scaleY = c.scale;
    root->addChild(card);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800 * c.window, 480 * c.window);
    cairo_t* cr = cairo_create(s);
    std::vector<art::DrawnText> lines;
    art::recordText(&lines);
    render(cr, stage(), c.window, c.window);
    art::recordText(nullptr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    ASSERT_FALSE(lines.empty());
    bool cut = false;
    for (const auto& line : lines) {
      EXPECT_GE(line.size, art::kLeastType - 0.01) << line.line;
      std::string shown = line.line;
      if (shown.size() > kDots.size() && shown.substr(shown.size() - kDots.size()) == kDots) {
        cut = true;
        shown.erase(shown.size() - kDots.size());
      }
      EXPECT_NE(std::string(c.caption).find(shown), std::string::npos) << line.line;
    }
    EXPECT_EQ(cut, c.cut);
  }
}

}  // namespace
