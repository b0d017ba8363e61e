#pragma once
// The pen the furniture pictures draw with: every part is placed in
// fractions of the picture's fitted area, filled two-tone and outlined by
// paint(), so a drawing is a short list of parts at any size.
#include <cairo.h>

#include <initializer_list>

#include "platform/art/pictures.h"

namespace platform::art {

// Colours the stage's palette lacks for things: metal, glass, leaves, cloth.
namespace tones {
constexpr Colour kMetal = 0x8C9196;
constexpr Colour kSteel = 0x5E666E;
constexpr Colour kGlass = 0x9DC4CC;
constexpr Colour kLeaf = 0x5B8C3A;
constexpr Colour kCloth = 0xA3453B;
constexpr Colour kStone = 0xA89F92;
constexpr Colour kEnamel = 0xECE8DE;
constexpr Colour kClay = 0xB8643C;
constexpr Colour kWater = 0x4F8FB8;
}  // namespace tones

struct Pen {
  cairo_t* cr;
  Rect r;  // the picture's area: its aspect, inside the look's box with room for outlines
  double line;

  // The area of aspect w/h = `aspect` centred in the context's box.
  Pen(const Context& c, double aspect);

  // A rectangle or a point in fractions of the area.
  Rect at(double x, double y, double w, double h) const;
  Point pt(double x, double y) const;

  // Parts, painted in the one style.
  void box(Rect b, Colour base) const;
  void rounded(Rect b, double radius, Colour base) const;  // radius in fractions of the part's short side
  void oval(Rect b, Colour base) const;
  void poly(std::initializer_list<Point> fractions, Colour base) const;
  // A stroke through points given in fractions, `width` in outlines.
  void stroke(std::initializer_list<Point> fractions, Colour c, double width = 1) const;
  // A round gold knob of radius `radius` (fractions of the area's short side).
  void knob(Point centre, double radius) const;
  // The dark inside of something open.
  void dark(Rect b) const;
  // Faint shine on glass: two light strokes across the part's top-left corner.
  void shine(Rect b) const;
  // Legs under a top: `n` legs of width `w` (fractions of the area) from y0 to y1.
  void legs(int n, double x0, double x1, double y0, double y1, double w, Colour base) const;
  // A door leaf hung in `opening` on its left (or right) edge, `open` 0..1:
  // narrowing as it swings towards the viewer, its free edge a little taller.
  // Panelled when `panels`, with a knob near the free edge.
  void leaf(Rect opening, double open, bool hingeLeft, Colour base, bool panels = true) const;
  // A pair of leaves meeting in the middle of `opening`, hung on its outer edges.
  void doors(Rect opening, double open, Colour base) const;
  // A wheel: tyre and hub, in `b`.
  void wheel(Rect b, Colour tyre) const;
  // The soft shadow under a standing object.
  void shadow() const { floorShadow(cr, r); }
};

// The drawings of the furniture group, by file.
void drawDoorPicture(const Context& c);
void drawCupboard(const Context& c);
void drawChestPicture(const Context& c);
void drawDrawerPicture(const Context& c);
void drawBoxPicture(const Context& c);
void drawSafe(const Context& c);
void drawCabinet(const Context& c);
void drawFridge(const Context& c);
void drawWardrobe(const Context& c);
void drawHatch(const Context& c);

void drawShelf(const Context& c);
void drawBookcase(const Context& c);
void drawTable(const Context& c);
void drawDesk(const Context& c);
void drawChair(const Context& c);
void drawSofa(const Context& c);
void drawBed(const Context& c);
void drawCart(const Context& c);
void drawBench(const Context& c);
void drawRug(const Context& c);
void drawSink(const Context& c);
void drawBathtub(const Context& c);
void drawStairs(const Context& c);
void drawFireplace(const Context& c);

void drawMirror(const Context& c);
void drawWindow(const Context& c);
void drawCurtain(const Context& c);
void drawLamp(const Context& c);
void drawClock(const Context& c);
void drawPainting(const Context& c);
void drawPoster(const Context& c);
void drawBoard(const Context& c);
void drawTv(const Context& c);
void drawComputer(const Context& c);
void drawPhone(const Context& c);
void drawFan(const Context& c);
void drawPipe(const Context& c);

void drawPlant(const Context& c);
void drawFlowerPot(const Context& c);
void drawVase(const Context& c);
void drawBasket(const Context& c);
void drawCrate(const Context& c);
void drawBarrel(const Context& c);
void drawToolbox(const Context& c);
void drawAltar(const Context& c);
void drawPillar(const Context& c);
void drawCage(const Context& c);
void drawTree(const Context& c);
void drawFence(const Context& c);
void drawCar(const Context& c);
void drawTent(const Context& c);
void drawStatue(const Context& c);
void drawAquarium(const Context& c);

}  // namespace platform::art
