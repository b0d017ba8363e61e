#pragma once
// The art vocabulary: one drawing per LookKind, in one palette and one font.
// The renderer sets up the object's transform and calls draw(); everything
// here works in the object's local units.
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/look.h"
#include "platform/render.h"

typedef struct _cairo cairo_t;

namespace platform::art {

// One palette across the game: warm wood and parchment, dark ink, one accent.
namespace palette {
constexpr Colour kBackdrop = platform::kBackdrop;  // behind everything
constexpr Colour kWood = 0x8B5A2B;
constexpr Colour kWoodDark = 0x5C3A1E;
constexpr Colour kWoodLight = 0xB07A45;
constexpr Colour kParchment = 0xF1E4C6;
constexpr Colour kParchmentDark = 0xD9C8A9;
constexpr Colour kInk = 0x2B2118;
constexpr Colour kAccent = 0x2F8F83;
constexpr Colour kGold = 0xE3B23C;
constexpr Colour kGoldDark = 0x9C7414;
constexpr Colour kShadow = 0x120C08;
constexpr Colour kLamp = 0xE8D36A;  // a switch that is on
constexpr Colour kOff = 0x6B5D50;
}  // namespace palette

// What a drawing needs: the object, its look and, for clips, the frame shown.
struct Context {
  cairo_t* cr;
  const DisplayObject& obj;
  const Look& look;
  int frame = 1;
  int total = 1;
  Rect box;  // the look's area in local units (centred or from the top-left)

  // 0 on frame 1, 1 on the last frame: how far a door, box or switch is open.
  double progress() const { return total > 1 ? double(frame - 1) / double(total - 1) : 0; }
  // The text for the current frame, or the caption when there is none.
  const std::string& frameText() const;
};

// Draws the object's own look (not its children).
void draw(cairo_t* cr, const DisplayObject& obj);
// The same through a cache of ready-drawn looks: a look drawn at the same
// size, frame and captions is copied, not drawn again. Its glow is left to
// the renderer, which draws it under the object and its siblings.
void drawOwn(cairo_t* cr, const DisplayObject& obj);
// Starts a screen of `width` x `height` device pixels: beyond what the screen
// shows, the cache of drawn looks is held to a few screens' worth of that size.
void startFrame(int width, int height);
// Ends a screen: looks not shown for a while leave the cache.
void endFrame();
// Lets go of the drawn looks of everything `owner` made (a level that unloads).
void dropLooksOf(Owner owner);
// What the cache of drawn looks holds now.
struct LookCache {
  std::size_t bytes = 0;   // its images' pixels
  std::size_t budget = 0;  // what the images may take at most: a few screens, or what is shown if more
  std::size_t looks = 0;
  std::size_t made = 0;  // images drawn for it so far
};
LookCache lookCache();
// Looks of `owner`'s objects held, or remembered as seen once.
std::size_t cachedLooksOf(Owner owner);
// A soft outer glow around the object's own look, or its bounds when it has none.
void glow(cairo_t* cr, const DisplayObject& obj, const Glow& g);
// The mark of the hot spot under the pointer, drawn over everything in stage
// units: a soft outline round `area` (its box on the stage) and, when it has a
// caption, a name tag beside it, kept inside `stage` and, where it can be,
// off the `writing` on the screen.
void hoverMark(cairo_t* cr, Rect area, const std::string& caption, Rect stage,
               const std::vector<Rect>& writing = {});
// The area a look covers in local units.
Rect lookBox(const Look& look);
// The box of the object's own look on the stage, turned and scaled as it is drawn.
Rect stageBox(const DisplayObject& obj);
// Whether the object's own look puts writing on the screen: a caption, a
// code, an item's name. Sparkles and name tags keep off it.
bool showsWriting(const DisplayObject& obj);
// The stage boxes of the writing shown in `root`'s tree, leaving out `except`'s.
std::vector<Rect> writingOn(const DisplayObject& root, const DisplayObject* except = nullptr);
// Of `places`, the first that covers none of `writing`, else the one that covers least.
std::size_t clearestOf(const std::vector<Rect>& places, const std::vector<Rect>& writing);
// True when the look may draw outside its box (unsized text).
bool drawsUnbounded(const DisplayObject& obj);

// --- shared pieces for the kind files
void setColour(cairo_t* cr, Colour c, double alpha = 1);
void roundedRect(cairo_t* cr, Rect r, double radius);
void ellipse(cairo_t* cr, Rect r);
// Fills the current path and strokes its outline.
void outlined(cairo_t* cr, Colour fill, Colour line, double width);
Rect inset(Rect r, double by);
Colour mix(Colour a, Colour b, double t);  // t = 0: a, 1: b
Colour lighter(Colour c, double t);
Colour darker(Colour c, double t);
Colour contrastInk(Colour background);  // ink or parchment, whichever reads better

enum class Align { Left, Centre };
struct TextStyle {
  double size = 16;
  Colour ink = palette::kInk;
  bool bold = false;
  Align align = Align::Centre;
  bool middle = true;  // centre the lines vertically in the box
  bool shrink = true;  // smaller type until the text fits the box
  // The smallest type, in stage units (as the 800x480 stage shows it): text
  // never shrinks below it; what still does not fit ends in an ellipsis.
  double least = 0;
};
// A panel's look variant: a dialog, which dims whatever lies behind it on the screen.
constexpr int kDialogPanel = 1;
// A full-screen panel's look variant: a level's title, instructions or score
// screen, drawn as a room with the bar's strip, a title board and a card.
constexpr int kScreenPanel = 2;
// Where a screen's card stands: a field that shows a result goes inside it, below its heading.
Rect screenCard(Rect screen);
// A text field's look variant: its text on a dark plate, where it may stand over any backdrop.
constexpr int kPlatedField = 1;
// The smallest type a name in the inventory or the strip may be drawn in.
constexpr double kLeastType = 11;
// Word-wrapped text in the box; '\n' breaks lines. A box of width 0 does not wrap.
void text(cairo_t* cr, const std::string& s, Rect box, const TextStyle& style);
// The local length that shows as `length` stage units on the screen being drawn.
double stageLength(cairo_t* cr, double length);
// Every line of text drawn while a list is given, with its type size in stage
// units: for tests that read what the screen says and how large.
struct DrawnText {
  std::string line;
  double size = 0;
};
void recordText(std::vector<DrawnText>* into);
// Width of one line of text at the style's size.
double textWidth(cairo_t* cr, const std::string& s, double size, bool bold);

// A room's setting in `r`: the wall or the sky above `floorTop`, the floor or
// the ground below it. `strength` (0..1) is how strongly the wall's pattern
// and the floor's marks show: less behind a view's pictures.
void drawSetting(cairo_t* cr, Rect r, double floorTop, const Setting& s, double strength = 1);

// The kinds, by group (one file each).
void drawPanel(const Context& c);
void drawRoom(const Context& c);
void drawScreen(const Context& c);
void drawButton(const Context& c);
void drawArrow(const Context& c);
void drawHotSpot(const Context& c);
void drawCoin(const Context& c);
void drawDoor(const Context& c);
void drawBox(const Context& c);
void drawSwitch(const Context& c);
void drawDial(const Context& c);
void drawWheel(const Context& c);
void drawItem(const Context& c);
void drawClue(const Context& c);
void drawLabel(const Context& c);
void drawShape(const Context& c);
void drawTextField(cairo_t* cr, const TextField& field);

}  // namespace platform::art
