// Whole screens of a level that are not rooms: its title, instructions and
// score screens stand in a room of their own, under the bar's dark strip.
#include <cairo.h>

#include <algorithm>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/room_space.h"
#include "platform/symbols.h"
#include "platform/top_bar.h"

namespace platform::art {

namespace {

// A rounded board on the wall in `fill`, its shadow cast down and to the right.
void hung(cairo_t* cr, Rect r, Colour fill) {
  roundedRect(cr, {r.x + 4, r.y + 5, r.w, r.h}, 9);
  setColour(cr, palette::kShadow, 0.3);
  cairo_fill(cr);
  roundedRect(cr, r, 9);
  outlined(cr, fill, palette::kWoodDark, 4);
}

// A board hung on the wall with the screen's title.
void titleBoard(cairo_t* cr, const std::string& title, Rect screen, double size) {
  double w = std::min(screen.w * 0.84, textWidth(cr, title, size, true) + size * 2.4);
  Rect board{screen.x + (screen.w - w) / 2, screen.y + topbar::kHeight + 18, w, size * 2.1};
  // Two cords from one nail above it.
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, 2);
  double nailY = board.y - 12;
  cairo_move_to(cr, board.x + w * 0.25, board.y + 4);
  cairo_line_to(cr, board.x + w / 2, nailY);
  cairo_line_to(cr, board.x + w * 0.75, board.y + 4);
  cairo_stroke(cr);
  ellipse(cr, {board.x + w / 2 - 3, nailY - 3, 6, 6});
  outlined(cr, palette::kGold, palette::kGoldDark, 1);
  hung(cr, board, palette::kWood);
  roundedRect(cr, inset(board, 7), 5);
  outlined(cr, palette::kParchment, palette::kGoldDark, 1.5);
  text(cr, title, inset(board, 10), {.size = size, .ink = palette::kInk, .bold = true});
}

}  // namespace

Rect screenCard(Rect screen) {
  double w = std::min(screen.w - 80, 560.0);
  return {screen.x + (screen.w - w) / 2, screen.y + 150, w, 190};
}

void drawScreen(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  Look wall = c.look;
  wall.kind = LookKind::Room;
  wall.caption.clear();
  wall.texts.clear();
  wall.variant = 0;
  drawRoom({cr, c.obj, wall, 1, 1, r});
  // The strip the bar's buttons stand in, on every screen of a level.
  cairo_rectangle(cr, r.x, r.y, r.w, topbar::kHeight);
  setColour(cr, palette::kBackdrop);
  cairo_fill(cr);
  if (!c.look.caption.empty()) titleBoard(cr, c.look.caption, r, std::max(24.0, c.look.fontSize * 1.6));
  // Per-frame texts only: the caption is the board's.
  const std::string& body = c.look.texts.empty() ? std::string() : c.frameText();
  if (body.empty()) {
    // A title screen indoors: the way out that the level is about, shut, behind its buttons.
    PictureFn door = c.look.setting.outdoors() ? nullptr : pictureDrawing(Picture::Door);
    if (door) {
      Look shut = pictured(look(LookKind::Door, 130, 220, "", false), Picture::Door);
      double floor = floorLine(r);
      Context d{cr, c.obj, shut, 1, 1, {r.x + (r.w - shut.w) / 2, floor - shut.h, shut.w, shut.h}};
      cairo_save(cr);
      door(d);
      cairo_restore(cr);
    }
    return;
  }
  // What the screen says, on a card of its own: the first line as its heading
  // (the score's "Your score"), what a field shows below it stays clear.
  bool heading = body.find('\n') == std::string::npos;
  Rect card = screenCard(r);
  if (!heading) card = {card.x, r.y + 120, card.w, 265};
  hung(cr, card, palette::kParchment);
  roundedRect(cr, inset(card, 8), 6);
  setColour(cr, palette::kGoldDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Rect lines = inset(card, 18);
  if (heading) lines.h = 34;
  text(cr, body, lines,
       {.size = heading ? 24 : c.look.fontSize, .ink = c.look.ink, .bold = heading, .middle = heading});
}

}  // namespace platform::art
