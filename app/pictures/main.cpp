// roomescape-pictures OUT.png [NAME...]: the contact sheet of the picture
// vocabulary. Every picture the art can draw, in each of its states, at a
// small and a large size, labelled with its name; NAMEs limit it to those.
// roomescape-pictures --level N OUT.png: level N's atlas, every scene of play
// as the level starts and with every flag set.
#include <cairo.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/pictures/atlas.h"
#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/clip.h"

namespace {

using namespace platform;

constexpr double kSmall = 64, kLarge = 200, kGap = 10, kLabel = 22, kSheetWidth = 3200;
constexpr Colour kSlot = 0xD9C8A9;  // the default wall behind a picture

void drawSlot(cairo_t* cr, Library& lib, Picture p, int states, int frame, Rect at) {
  cairo_rectangle(cr, at.x, at.y, at.w, at.h);
  art::setColour(cr, kSlot);
  cairo_fill(cr);
  Symbol s;
  s.look.kind = LookKind::HotSpot;
  s.look.picture = p;
  s.look.w = at.w;
  s.look.h = at.h;
  s.timeline.totalFrames = states;
  s.stopped = true;
  lib.add("picture", s);
  auto clip = lib.createAs<Clip>("picture");
  clip->gotoAndStop(frame);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  art::draw(cr, *clip);
  cairo_restore(cr);
}

struct Cell {
  Picture picture;
  int states;
  double width() const { return states * (kSmall + kGap) + kGap + states * (kLarge + kGap); }
};

int atlas(int level, const std::string& out) {
  int scenes = 0;
  if (std::string failed = tour::writeAtlas(level, out, scenes); !failed.empty()) {
    std::cerr << failed << '\n';
    return 1;
  }
  std::cout << scenes << " scenes\n";
  return 0;
}

int contactSheet(const std::string& out, const std::set<std::string>& only) {
  std::vector<Cell> cells;
  for (int i = 1; i < static_cast<int>(Picture::Count); ++i) {
    auto p = static_cast<Picture>(i);
    if (!art::pictureDrawing(p)) continue;
    if (!only.empty() && !only.count(art::pictureName(p))) continue;
    cells.push_back({p, art::pictureStates(p)});
  }
  if (cells.empty()) {
    std::cerr << "no pictures to show\n";
    return 1;
  }
  // Cells flow left to right in rows of the sheet's width.
  const double rowH = kLabel + kLarge + 2 * kGap;
  std::vector<Point> origins;
  double x = kGap, y = kGap, widest = 0;
  for (const Cell& c : cells) {
    if (x > kGap && x + c.width() > kSheetWidth) x = kGap, y += rowH;
    origins.push_back({x, y});
    x += c.width() + kGap;
    widest = std::max(widest, x);
  }
  int w = static_cast<int>(widest), h = static_cast<int>(y + rowH);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  art::setColour(cr, art::palette::kBackdrop);
  cairo_paint(cr);
  Library lib;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    Point o = origins[i];
    art::text(cr, art::pictureName(c.picture), {o.x, o.y, c.width(), kLabel},
              {.size = 15, .ink = art::palette::kParchment, .bold = true, .align = art::Align::Left});
    double sx = o.x, top = o.y + kLabel;
    // Each state on frame N of N frames: closed, ajar and open; off and on.
    for (double side : {kSmall, kLarge}) {
      for (int f = 1; f <= c.states; ++f) {
        drawSlot(cr, lib, c.picture, c.states, f, {sx, top, side, side});
        sx += side + kGap;
      }
      sx += kGap;
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  bool ok = cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) std::cerr << "cannot write " << out << '\n';
  std::cout << cells.size() << " pictures\n";
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Draws the contact sheet of every picture the art can draw (NAMEs: only those), "
      "or with --level N that level's atlas: every scene of play as it starts and with "
      "every flag set.",
      "roomescape-pictures"};
  cli::setUp(app);
  std::string out;
  std::vector<std::string> names;
  int level = 0;
  app.add_option("OUT", out, "the PNG file to write")->required()->check(cli::kNotAnOption);
  app.add_option("NAME", names, "pictures to show (none: all)");
  app.add_option("--level", level, "draw level N's atlas instead")->check(CLI::Range(1, 30));
  if (int status = cli::parse(app, argc, argv); status >= 0) return status;
  if (level) {
    if (!names.empty()) {
      std::cerr << "roomescape-pictures: --level N takes one OUT file and no NAME\n";
      return 2;
    }
    return atlas(level, out);
  }
  return contactSheet(out, std::set<std::string>(names.begin(), names.end()));
}
