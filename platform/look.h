#pragma once
// How a display object is drawn: a kind from the art vocabulary plus its
// captions and colours. The renderer picks the drawing by kind and, for
// clips, by the current frame; game code never draws by hand.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/setting.h"

namespace platform {

enum class LookKind {
  None,     // draws nothing and takes no hits of its own
  Panel,    // framed rectangle: rooms, views, dialogs
  Room,     // a room's backdrop: wall, floor, frame
  Button,   // rounded button with a caption
  Arrow,    // navigation arrow; `variant` 0..3 = left, right, up, down
  HotSpot,  // marked area that opens a view (dashed outline)
  Door,     // opens across the clip's frames
  Dial,     // shows texts[frame-1] (a digit, a symbol or a colour name)
  Switch,   // lever/switch: frame 1 off, last frame on
  Box,      // box or drawer: opens across frames
  Item,     // pickup / inventory icon with its caption
  Coin,     // coin counter disc
  Label,    // plain text, no frame
  Shape,    // filled rectangle or ellipse (variant 1) in `fill`
  Clue,     // a card that shows a code, an order or colours (texts / swatches)
  Wheel,    // a spin wheel with texts as its sectors
};

// What a look depicts. A look with a picture is drawn as that object (a door,
// a key, a dial) in the art's one style; its kind still says how it behaves
// and what its frames mean (a Door or Box opens across them, a Switch is off
// on frame 1 and on on the last, a Dial shows texts[frame-1]). A picture the
// art has no drawing for falls back to the kind's own captioned look.
// Every picture, in order; X(Name) once each.
// clang-format off
#define ROOMESCAPE_PICTURES(X) \
  X(None) \
  /* furniture and fittings */ \
  X(Door) \
  X(Cupboard) \
  X(Chest) \
  X(Drawer) \
  X(Box) \
  X(Safe) \
  X(Shelf) \
  X(Bookcase) \
  X(Table) \
  X(Desk) \
  X(Chair) \
  X(Sofa) \
  X(Bed) \
  X(Cabinet) \
  X(Fridge) \
  X(Cart) \
  X(Bench) \
  X(Rug) \
  X(Mirror) \
  X(Window) \
  X(Curtain) \
  X(Lamp) \
  X(Clock) \
  X(Painting) \
  X(Poster) \
  X(Plant) \
  X(FlowerPot) \
  X(Vase) \
  X(Basket) \
  X(Fireplace) \
  X(Crate) \
  X(Barrel) \
  X(Toolbox) \
  X(Altar) \
  X(Board) \
  X(Pipe) \
  X(Fan) \
  X(Pillar) \
  X(Cage) \
  X(Tv) \
  X(Computer) \
  X(Phone) \
  X(Wardrobe) \
  X(Sink) \
  X(Bathtub) \
  X(Stairs) \
  X(Hatch) \
  X(Tree) \
  X(Fence) \
  X(Car) \
  X(Tent) \
  X(Statue) \
  X(Aquarium) \
  X(Easel) \
  X(DisplayCase) \
  X(Calendar) \
  X(Speaker) \
  X(Coffin) \
  X(House) \
  X(Rack) \
  X(Scales) \
  /* things to pick up and use */ \
  X(Key) \
  X(Coin) \
  X(PiggyBank) \
  X(Plug) \
  X(NumberPlate) \
  X(Book) \
  X(Note) \
  X(Card) \
  X(Letter) \
  X(Stone) \
  X(Tomato) \
  X(Fruit) \
  X(Pot) \
  X(Axe) \
  X(Hammer) \
  X(Screwdriver) \
  X(Chisel) \
  X(Knife) \
  X(Sword) \
  X(Spade) \
  X(Stick) \
  X(Leaf) \
  X(Feather) \
  X(Candle) \
  X(SprayCan) \
  X(Magnet) \
  X(Battery) \
  X(Fuse) \
  X(Bulb) \
  X(Button) \
  X(Gem) \
  X(Skull) \
  X(Weight) \
  X(Flower) \
  X(Bird) \
  X(Ball) \
  X(Dice) \
  X(Rope) \
  X(Bottle) \
  X(Cup) \
  X(Glove) \
  X(Scissors) \
  X(Match) \
  X(Torch) \
  X(Ladder) \
  X(Bucket) \
  X(Shell) \
  X(Egg) \
  X(Fish) \
  X(Bone) \
  X(Ring) \
  X(Crown) \
  X(Star) \
  X(Heart) \
  X(Puzzle) \
  X(Piece) \
  X(Tile) \
  X(Gear) \
  X(Wrench) \
  X(Pliers) \
  X(Saw) \
  X(Brush) \
  X(Paint) \
  X(Shoe) \
  X(Hat) \
  X(Dress) \
  X(DressStriped) \
  X(DressDotted) \
  X(TShirt) \
  X(Shirt) \
  X(Tie) \
  X(Trousers) \
  X(Umbrella) \
  X(Watch) \
  X(Glasses) \
  X(Map) \
  X(Photo) \
  X(Remote) \
  X(Disc) \
  X(Cheese) \
  X(Bread) \
  X(Carrot) \
  X(Mushroom) \
  X(Seed) \
  X(Water) \
  X(Toy) \
  X(Doll) \
  X(Teddy) \
  X(Butterfly) \
  X(Pin) \
  X(Plate) \
  X(Soap) \
  X(Lens) \
  X(Knob) \
  X(Hook) \
  X(Syringe) \
  X(Lighter) \
  X(SimCard) \
  X(ZipOpener) \
  X(Handbag) \
  X(Cloth) \
  X(Figure) \
  X(Cutter) \
  X(Hand) \
  X(Bag) \
  X(Plank) \
  X(Bowl) \
  X(Scroll) \
  X(Pencil) \
  X(OilCan) \
  X(Cigarette) \
  X(Snake) \
  X(Plunger) \
  X(Camera) \
  X(Wire) \
  X(Paste) \
  X(Tessaloop) \
  X(Rocket) \
  X(Bow) \
  X(StrungBow) \
  X(Arrow) \
  X(Horn) \
  X(Chain) \
  X(Shark) \
  X(Gun) \
  X(Bullet) \
  X(Bomb) \
  X(Meat) \
  X(Paddle) \
  X(Mud) \
  X(Badge) \
  X(Balloon) \
  X(Needle) \
  X(Suitcase) \
  X(Nut) \
  X(Frog) \
  X(Bug) \
  X(Worm) \
  X(Boat) \
  X(Ghost) \
  /* controls */ \
  X(Dial) \
  X(Lever) \
  X(Switch) \
  X(PushButton) \
  X(Wheel) \
  X(Keypad) \
  X(Padlock) \
  X(Keyhole) \
  X(Slot) \
  X(Handle) \
  X(Gauge) /* a needle dial: the needle sweeps across the frames */ \
  X(TimingGauge) /* the same with a green band where the needle stands on frame 2 */ \
  X(Joystick)
// clang-format on

enum class Picture {
#define ROOMESCAPE_PICTURE_NAME(name) name,
  ROOMESCAPE_PICTURES(ROOMESCAPE_PICTURE_NAME)
#undef ROOMESCAPE_PICTURE_NAME
      Count  // not a picture: the number of names above
};

struct Look {
  LookKind kind = LookKind::None;
  Picture picture = Picture::None;  // what it depicts; None: the kind's own look
  double w = 0, h = 0;              // size in local units
  bool centred = false;             // true: the origin is the centre, else the top-left corner
  std::string caption;              // the text shown on it
  std::vector<std::string> texts;   // per-frame captions (dials, doors, clue lines)
  std::vector<Colour> swatches;     // colours a clue or dial shows
  Colour fill = 0xD9C8A9;
  Colour ink = 0x2B2118;
  int variant = 0;
  double fontSize = 16;
  Setting setting;  // a Room: the wall and floor, or sky and ground, it shows
};

}  // namespace platform
