// Level 12's props: the cabinet and the four digit props, the crate of five
// lids, the wall, the knife, the wall lock, the two lights, the star board,
// the cup, the shoe and the exit door.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using namespace engine;
using platform::Look;
using platform::Placement;

namespace {

using P = platform::Picture;

// These props open with a tap. They show frame 1 while closed, run to .release while opening and
// stay on .rest. The caption spans given to told() have to follow the same numbers, or the text
// would change at the wrong moment.
void addOpenables(platform::Library& lib) {
  // The opening runs over frames 2 to 10 and the cabinet rests on 11. Its flag open1 is the gate
  // of the eight-dial safe.
  addOpenable(
      lib, "ktykdtykcopy3_394", {.flag = "open1", .release = 10, .rest = 11},
      told(lib, "ktykdtykcopy3_394", "Small cabinet", P::Cabinet, 11,
           {{1, 1, "Closed. Tap to open it."}, {2, 10, "Opening..."}, {11, 11, "Open: a spring clicks."}}));
  // Each digit prop shows one digit of the button lock, with its place, once opened.
  const struct {
    const char *symbol, *flag, *caption;
    P picture;
    const char* place;
  } digits[] = {
      {.symbol = "ghjfgn_256", .flag = "open3", .caption = "Drawer", .picture = P::Drawer, .place = "1st"},
      {.symbol = "ghjfgncopy_127",
       .flag = "open4",
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .place = "2nd"},
      {.symbol = "ghjfgncopy2_369",
       .flag = "open5",
       .caption = "Wardrobe",
       .picture = P::Wardrobe,
       .place = "3rd"},
      {.symbol = "_gi_258", .flag = "open6", .caption = "Desk drawer", .picture = P::Desk, .place = "4th"}};
  // One index serves both lists, so the rows must stay in the order of the code: with 5, 9, 4, 7
  // the drawer shows 5, the cupboard 9, the wardrobe 4 and the desk 7. Swapping two rows would
  // leave .place telling the wrong position.
  for (std::size_t k = 0; k < std::size(digits); ++k) {
    auto& d = digits[k];
    std::string digit = std::string(d.place) + " digit: " + std::to_string(kButtonLockCode[k]);
    PropArt a = told(lib, d.symbol, d.caption, d.picture, 10,
                     {{1, 1, "Closed. Tap to open it."}, {2, 9, "Opening..."}, {10, 10, "Open."}});
    // The card is limited to frame 10, the rest frame, so the digit stays out of sight while the
    // prop is closed or still opening. It has to be in the art before addOpenable() gets it.
    a.extra.push_back(
        codeCard(lib, std::string(d.symbol) + ".code", "Button lock (room 2)", {digit}, 10, 10, {0, 10}));
    addOpenable(lib, d.symbol, {.flag = d.flag, .release = 9, .rest = 10}, a);
  }
  // Each lid starts on the frame after the previous one's rest: the first rests on 17 and the
  // second runs from 18 to 26 and rests on 27. Lengthening one step shifts every later step and
  // caption, and the total of 150. The rocket is tied to the crate as a whole, not to one lid.
  addStaged(
      lib, "jsr_396",
      {.steps = {{.flag = "open8", .lockOn = 2, .lockOff = 16, .rest = 17, .label = "a2", .tap = true},
                 {.flag = "open9", .lockOn = 18, .lockOff = 26, .rest = 27, .label = "a3", .tap = true},
                 {.flag = "open10", .lockOn = 28, .lockOff = 36, .rest = 37, .label = "a4", .tap = true},
                 {.flag = "open11", .lockOn = 38, .lockOff = 49, .rest = 50, .label = "a5", .tap = true},
                 {.flag = "open12", .lockOn = 51, .lockOff = 149, .rest = 150, .tap = true}},
       .item = kRocket,
       .itemFlag = "rocket_taken"},
      told(lib, "jsr_396", "Crate of five lids", P::Crate, 150,
           {{1, 1, "Five lids, one inside the other. Tap the first."},
            {2, 16, "Opening..."},
            {17, 17, "One lid open. Tap the next."},
            {18, 26, "Opening..."},
            {27, 27, "Two lids open. Tap the next."},
            {28, 36, "Opening..."},
            {37, 37, "Three lids open. Tap the next."},
            {38, 49, "Opening..."},
            {50, 50, "Four lids open. Tap the last."},
            {51, 149, "Opening..."},
            {150, 150, "All open: a rocket."}}));
}

// Props that change when an item is used on them. The flag records that it was used, and the
// reward is what then lies there to be taken.
void addTargets(platform::Library& lib) {
  // These rows give no taken flag; the item table is passed along, and there kLever2, for one, is
  // tied to lever_taken2. Their captions are split into before, during and after, with .release as
  // the last frame of the change.
  addToldTargets(lib, tables().items,
                 {{.symbol = "djydrky_120",
                   .caption = "Cracked wall",
                   .picture = P::Fireplace,
                   .flag = "readyknife_hitted",
                   .release = 39,
                   .reward = kLever2,
                   .before = "A crack in the wall. Something could pry it.",
                   .during = "Prying the crack open...",
                   .after = "A lever was inside.",
                   .hit = "rhit"},
                  {.symbol = "Symbol22copy_374",
                   .caption = "Broken Knife",
                   .picture = P::Knife,
                   .flag = "cloth_hitted2",
                   .release = 18,
                   .reward = kWrappedKnife,
                   .before = "A blade without a grip. Wrap it in something.",
                   .during = "Wrapping...",
                   .after = "A wrapped knife.",
                   .hit = "chit"},
                  {.symbol = "ytktydkcopy3_249",
                   .caption = "Lock on the wall",
                   .picture = P::Keyhole,
                   .flag = "key_hitted",
                   .release = 49,
                   .reward = kTessaloop,
                   .before = "A keyhole.",
                   .during = "Unlocking...",
                   .after = "A Tessaloop inside.",
                   .hit = "khit"}});
  // The two lights: the one in room 3 takes the Rocket; both then offer the one Clue Paper.
  const std::vector<Span> lightSays = {{1, 1, "A dark light with a socket for a rocket."},
                                       {2, 117, "The rocket lights it up..."},
                                       {118, 118, "A clue paper was in the glow."}};
  // Registered under a name because the first light places it as a child below.
  addSceneButton(lib, "Go_zoom26",
                 platform::pictured(platform::hotspot(100, 60, "Behind the light"), P::Gap));
  PropArt main =
      withHit(told(lib, "hsaecopy_378", "Light", P::Lamp, 118, lightSays, 260, 150, {70, -20}), "rhit");
  // Placed from frame 1 with no upper limit, so the way behind the light is there before and after
  // the rocket goes in.
  main.extra.push_back(platform::place("Go_zoom26", "zoom26", -70, 40, 1, INT_MAX, 6));
  // Frames 2 to 117 play the lighting up and 118 is the rest, as in lightSays; both lights use the
  // same spans and must keep the same numbers.
  addTarget(lib, "hsaecopy_378",
            {.flag = "rocket_hitted",
             .release = 117,
             .rest = 118,
             .item = kLightCluePaper,
             .itemFlag = "cluepaper_taken1"},
            main);
  // Shares both flags with the light above: the rocket set in there lights this one too, and the
  // paper taken at either counts as taken at both. It gets no hit area, so it cannot be the place
  // where the rocket goes in.
  addTarget(lib, "rydtrtrtr_386",
            {.flag = "rocket_hitted",
             .release = 117,
             .rest = 118,
             .item = kLightCluePaper,
             .itemFlag = "cluepaper_taken1",
             .twin = true},
            told(lib, "rydtrtrtr_386", "Second light", P::Lamp, 118, lightSays));
}

// The stars go in one by one, each with its own flag, while the board moves on a separate flag,
// allstar_hitted.
void addStarBoard(platform::Library& lib) {
  PropArt board = withHit(told(lib, "aet_366", "Star board", P::Board, 12,
                               {{1, 1, "Four star-shaped holes."},
                                {2, 11, "The board slides open..."},
                                {12, 12, "A lever behind the board."}},
                               400, 220, {150, -40}),
                          "shit");
  // A single step without .tap: the board runs through frames 2 to 11 because of its flag and
  // rests on 12, where the lever is.
  StagedRow row{.steps = {{.flag = "allstar_hitted", .lockOn = 2, .lockOff = 11, .rest = 12}},
                .item = kLever1,
                .itemFlag = "lever_taken1"};
  // The index links star, place and flag: k = 0 is kStar1, drawn as s1 at x = -135 with
  // star_hitted1, and k = 3 is kStar4, drawn as s4 at -135 + 210 = 75. Reordering kStars changes
  // which star belongs to which flag.
  for (std::size_t k = 0; k < kStars.size(); ++k) {
    std::string n = std::to_string(k + 1), name = "s" + n, sym = "aet_366." + name;
    lib.add(sym, stillShape(itemPicture(engine::itemOf(tables().items, kStars[k]), 50)));
    // The stars are on the board for every frame, so their frames cannot tell a filled hole from
    // an empty one; the mark added next ties each star to its flag.
    board.extra.push_back(platform::place(sym, name, -135 + 70 * static_cast<double>(k), 0, 1, INT_MAX, 4));
    row.marks.push_back({name, "star_hitted" + n});
  }
  addStaged(lib, "aet_366", row, board);
}

void addCupAndShoe(platform::Library& lib) {
  // The first two steps wait for a lever each and the third for a tap, as only that one has .tap.
  // The steps chain through rests 14 and 32 to 45, so the cup cannot be turned before both levers
  // are in.
  addStaged(lib, "raehsej_130",
            {.steps = {{.flag = "lever_hitted1", .lockOn = 2, .lockOff = 13, .rest = 14, .label = "a2"},
                       {.flag = "lever_hitted2", .lockOn = 15, .lockOff = 31, .rest = 32, .label = "a3"},
                       {.flag = "open7", .lockOn = 33, .lockOff = 44, .rest = 45, .tap = true}},
             .item = kBox,
             .itemFlag = "box_taken"},
            withHit(told(lib, "raehsej_130", "Cup", P::Cup, 45,
                         {{1, 1, "A cup with two lever holes."},
                          {2, 13, "One lever in..."},
                          {14, 14, "One hole left."},
                          {15, 31, "Second lever in..."},
                          {32, 32, "Tap the cup to turn the levers."},
                          {33, 44, "Turning..."},
                          {45, 45, "The cup opens: a box."}}),
                    "lhit"));
  // Three hit areas serve four steps, because spreading the paste is a tap and takes no item. The
  // names stand in the order of the item steps: paste, brush, cloth.
  PropArt shoe = withHits(lib,
                          told(lib, "ahaet_266", "Shoe", P::Shoe, 106,
                               {{1, 1, "A dirty shoe. Put paste on it."},
                                {2, 11, "Pasting..."},
                                {12, 12, "Tap the shoe to spread the paste."},
                                {13, 29, "Spreading..."},
                                {30, 30, "Now brush it."},
                                {31, 71, "Brushing..."},
                                {72, 72, "Polish it with a cloth (the blue one)."},
                                {73, 105, "Polishing..."},
                                {106, 106, "Clean: numbers on the sole."}},
                               400, 220),
                          "ahaet_266", {"phit", "bhit", "chit"});
  // Shown on frame 106 alone, when the polishing is over. The red lock's gate, cloth_hitted1, is
  // the flag of that same last step, so the code and the right to use it arrive together.
  shoe.extra.push_back(
      codeCard(lib, "ahaet_266.code", "Red lock (room 2)", {codeText(kRedLockCode)}, 106, 106, {0, 10}));
  // No item is given here: what the shoe yields is the code on its sole. Rests 12, 30, 72 and 106
  // match the captions that tell the player what to do next.
  addStaged(lib, "ahaet_266",
            {.steps = {{.flag = "paste_hitted", .lockOn = 2, .lockOff = 11, .rest = 12, .label = "a2"},
                       {.flag = "open2", .lockOn = 13, .lockOff = 29, .rest = 30, .label = "a3", .tap = true},
                       {.flag = "brush_hitted", .lockOn = 31, .lockOff = 71, .rest = 72, .label = "a4"},
                       {.flag = "cloth_hitted1", .lockOn = 73, .lockOff = 105, .rest = 106, .label = "a5"}}},
            shoe);
}

// The door has no reward and no separate release frame; its opening is captioned from frame 2
// right up to the rest.
void addDoor(platform::Library& lib) {
  // Its rest, frame 64, ends the level; a door shown with the Tessaloop in goes straight there.
  addTarget(lib, "Symbol5copy9_387", {.flag = "hole_hitted", .rest = 64, .exit = true, .holdLock = true},
            withHit(told(lib, "Symbol5copy9_387", "Door", P::Door, 64,
                         {{1, 1, "The way out. A Tessaloop-shaped hole."}, {2, 64, "The door opens..."}}),
                    "hhit"));
}

}  // namespace

// Needs the finished level table, since the targets and the star board read tables().items. Each
// helper registers its symbols under names the others do not use.
void addProps(platform::Library& lib) {
  addOpenables(lib);
  addTargets(lib);
  addStarBoard(lib);
  addCupAndShoe(lib);
  addDoor(lib);
}

}  // namespace level12
