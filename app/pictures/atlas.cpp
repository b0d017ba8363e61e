/*
 * Runs the tour of a level, keeps a small picture of each scene in both passes, and paints them
 * all onto one sheet saved as a PNG. The visitor callback gathers the pictures while the tour
 * runs; painting waits until it ends, because the sheet's height depends on the number of scenes.
 * AtlasGrid's constants size both the sheet and the cells, so the two stay in step.
 */
#include "app/pictures/atlas.h"

#include <cairo.h>

#include <map>
#include <vector>

#include "app/pictures/tour.h"
#include "platform/art.h"
#include "platform/stage.h"

namespace tour {

using namespace platform;

namespace {

using Grid = AtlasGrid;

struct Shot {
  Surface picture;
  std::string caption;
};

// One scene's pair of shots, in the order the tour met the scene.
struct Entry {
  std::string label;
  Shot shots[2];
};

std::string caption(const Visit& v) {
  std::string c = v.label + "  " + formName(v.form) + "  " + passName(v.pass);
  if (v.shown != v.label) c += "  (shows " + (v.shown.empty() ? std::string("nothing") : v.shown) + ")";
  return c;
}

// Nothing is scaled or clipped here, so the picture must already be rendered to fit the cell.
// Without a picture only the caption is drawn.
void drawCell(cairo_t* cr, const Shot& shot, double x, double y) {
  if (shot.picture) {
    cairo_save(cr);
    cairo_set_source_surface(cr, shot.picture.get(), x, y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  art::text(cr, shot.caption, {x, y + Grid::kCellH, Grid::kCellW, Grid::kLabel},
            {.size = 15, .ink = art::palette::kParchment, .bold = true});
}

}  // namespace

int AtlasGrid::width() {
  return static_cast<int>(2 * kGap + kScenesPerRow * kPairW + (kScenesPerRow - 1) * kPairGap);
}

int AtlasGrid::height(int scenes) {
  // Rounds up, so an odd last scene gets a row: 3 scenes make (3 + 1) / 2 = 2 rows, a height of 44
  // + 2 * 304 = 652.
  int rows = (scenes + kScenesPerRow - 1) / kScenesPerRow;
  return static_cast<int>(kTitle + rows * kRowH);
}

std::string writeAtlas(int level, const std::string& out, int& scenes, const std::string& levelFolder) {
  std::vector<Entry> entries;
  std::map<std::string, std::size_t> at;
  const double scale = Grid::kCellW / kStageWidth;
  std::string failed =
      tourLevel(level,
                [&](const Visit& v) {
                  // The second pass meets each label again and finds its first index, so both
                  // shots land in one entry.
                  auto [it, fresh] = at.try_emplace(v.label, entries.size());
                  if (fresh) entries.push_back({v.label, {}});
                  entries[it->second].shots[v.pass == Pass::Start ? 0 : 1] = {v.render(scale), caption(v)};
                },
                {.levelFolder = levelFolder});
  if (!failed.empty()) return failed;
  scenes = static_cast<int>(entries.size());
  if (entries.empty()) return "level " + std::to_string(level) + " has no scenes of play";

  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, Grid::width(), Grid::height(scenes));
  cairo_t* cr = cairo_create(sheet);
  art::setColour(cr, art::palette::kBackdrop);
  cairo_paint(cr);
  art::text(cr, "Level " + std::to_string(level),
            {Grid::kGap, 0, Grid::width() - 2 * Grid::kGap, Grid::kTitle},
            {.size = 24, .ink = art::palette::kParchment, .bold = true, .align = art::Align::Left});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int col = static_cast<int>(i) % Grid::kScenesPerRow, row = static_cast<int>(i) / Grid::kScenesPerRow;
    double y = Grid::kTitle + row * Grid::kRowH;
    for (int p = 0; p < 2; ++p) {
      // Entry 3's second shot (col 1, p 1) starts at 12 + 852 + 412 = 1276 and ends at 1676, one
      // gap short of the 1688 width.
      double x = Grid::kGap + col * (Grid::kPairW + Grid::kPairGap) + p * (Grid::kCellW + Grid::kGap);
      drawCell(cr, entries[i].shots[p], x, y);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok ? "" : "cannot write " + out;
}

}  // namespace tour
