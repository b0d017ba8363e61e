#pragma once
// How a display object is drawn: a kind from the art vocabulary plus its
// captions and colours. The renderer picks the drawing by kind and, for
// clips, by the current frame; game code never draws by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Colour = std::uint32_t;  // 0xRRGGBB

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
enum class Picture {
  None,
  // furniture and fittings
  Door,
  Cupboard,
  Chest,
  Drawer,
  Box,
  Safe,
  Shelf,
  Bookcase,
  Table,
  Desk,
  Chair,
  Sofa,
  Bed,
  Cabinet,
  Fridge,
  Cart,
  Bench,
  Rug,
  Mirror,
  Window,
  Curtain,
  Lamp,
  Clock,
  Painting,
  Poster,
  Plant,
  FlowerPot,
  Vase,
  Basket,
  Fireplace,
  Crate,
  Barrel,
  Toolbox,
  Altar,
  Board,
  Pipe,
  Fan,
  Pillar,
  Cage,
  Tv,
  Computer,
  Phone,
  Wardrobe,
  Sink,
  Bathtub,
  Stairs,
  Hatch,
  Tree,
  Fence,
  Car,
  Tent,
  Statue,
  Aquarium,
  Easel,
  DisplayCase,
  Calendar,
  Speaker,
  Coffin,
  House,
  Rack,
  // things to pick up and use
  Key,
  Coin,
  Book,
  Note,
  Card,
  Letter,
  Stone,
  Tomato,
  Fruit,
  Pot,
  Axe,
  Hammer,
  Screwdriver,
  Knife,
  Spade,
  Stick,
  Leaf,
  Feather,
  Candle,
  SprayCan,
  Magnet,
  Battery,
  Fuse,
  Bulb,
  Button,
  Gem,
  Skull,
  Weight,
  Flower,
  Bird,
  Ball,
  Dice,
  Rope,
  Bottle,
  Cup,
  Glove,
  Scissors,
  Match,
  Torch,
  Ladder,
  Bucket,
  Shell,
  Egg,
  Fish,
  Bone,
  Ring,
  Crown,
  Star,
  Heart,
  Puzzle,
  Piece,
  Tile,
  Gear,
  Wrench,
  Pliers,
  Saw,
  Brush,
  Paint,
  Shoe,
  Hat,
  Dress,
  Umbrella,
  Watch,
  Glasses,
  Map,
  Photo,
  Remote,
  Disc,
  Cheese,
  Bread,
  Carrot,
  Mushroom,
  Seed,
  Water,
  Toy,
  Doll,
  Teddy,
  Butterfly,
  Pin,
  Plate,
  Soap,
  Lens,
  Knob,
  Hook,
  Syringe,
  Lighter,
  SimCard,
  ZipOpener,
  Handbag,
  Cloth,
  Figure,
  Cutter,
  Hand,
  Bag,
  Plank,
  Wire,
  // controls
  Dial,
  Lever,
  Switch,
  PushButton,
  Wheel,
  Keypad,
  Padlock,
  Keyhole,
  Slot,
  Handle,
  Joystick,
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
};

}  // namespace platform
