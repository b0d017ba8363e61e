// Level 12's scene table. Frames 17 to 19 are the rooms, 20 to 50 the zoom
// views, 55 to 59 and 62 the close-ups ("iner5", the light's Clue Paper, on
// 62), 65 the score. Each zoom view's button stands in the room its back
// arrow returns to, except "zoom26" (the button on the light in "main3") and
// "zoom29" to "zoom31", opened from a view of the same room.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::childAt;
using engine::pickupChild;
// A button in a view that opens the view `zoom`, which has none in its room.
Child goTo(const std::string& zoom) { return childAt("Go_" + zoom, zoom, 600, 400); }

// One row holds a view and the frame it stands on. The rows go by room and then by zoom number,
// not by frame: zoom 1 is on frame 22 and zoom 2 on frame 20. Together they fill frames 20 to 50
// with no gap and no repeat, so a new row needs a frame outside that range or a renumbering.
const std::vector<engine::FramedView>& views() {
  // Some facts are given twice in a row and have to agree: a view with a pickup names the same
  // item in pickupChild and in .pickup, and a view with a "clue" child also names a flag in .clue.
  // A row with .spot = false gets no button in its room and needs another way in, either a goTo
  // child in a neighbouring view or, for zoom 26, the light in "main3".
  static const std::vector<engine::FramedView> rows = {
      // "main1"
      {.frame = 22,
       .view = {.zoom = 1,
                .room = 1,
                .caption = "Note by the door",
                .picture = P::Poster,
                .children = {childAt("Clue_a", "clue")},
                .clue = "cluea"}},
      {.frame = 20,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Two wheels",
                .picture = P::Wheel,
                .children = {childAt("aws_232", "pairMc")}}},
      {.frame = 21,
       .view = {.zoom = 3,
                .room = 1,
                .caption = "Four-dial box",
                .picture = P::Box,
                .children = {childAt("aerr_111", "lock1")}}},
      {.frame = 27,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Small cabinet",
                .picture = P::Cabinet,
                .children = {childAt("ktykdtykcopy3_394", "cabMc")}}},
      {.frame = 31,
       .view = {.zoom = 5,
                .room = 1,
                .caption = "Eight-dial safe",
                .picture = P::Safe,
                .children = {childAt("aerrcopy2_116", "lock3")}}},
      {.frame = 33,
       .view = {.zoom = 6,
                .room = 1,
                .caption = "Shelf",
                .picture = P::Shelf,
                .children = {pickupChild(kBrush), childAt("Symbol48_381", "web")},
                .pickup = kBrush}},
      {.frame = 43,
       .view = {.zoom = 7,
                .room = 1,
                .caption = "Basket",
                .picture = P::Basket,
                .children = {pickupChild(kCloth2)},
                .pickup = kCloth2}},
      {.frame = 39,
       .view = {.zoom = 8,
                .room = 1,
                .caption = "Drawer",
                .picture = P::Drawer,
                .children = {childAt("ghjfgn_256", "drawMc"), goTo("zoom29")}}},
      {.frame = 44,
       .view = {.zoom = 9,
                .room = 1,
                .caption = "Crate of five lids",
                .picture = P::Crate,
                .children = {childAt("jsr_396", "crateMc")}}},
      {.frame = 45,
       .view = {.zoom = 29,
                .room = 1,
                .caption = "Cupboard behind the drawer",
                .picture = P::Cupboard,
                .children = {childAt("ghjfgncopy_127", "cupbMc")},
                .spot = false}},
      // "main2"
      {.frame = 23,
       .view = {.zoom = 10,
                .room = 2,
                .caption = "Painting",
                .picture = P::Painting,
                .children = {childAt("Clue_b", "clue")},
                .clue = "clueb"}},
      {.frame = 25,
       .view = {.zoom = 11,
                .room = 2,
                .caption = "Poster",
                .picture = P::Poster,
                .children = {childAt("Clue_d", "clue")},
                .clue = "clued"}},
      {.frame = 32,
       .view = {.zoom = 12,
                .room = 2,
                .caption = "Table",
                .picture = P::Table,
                .children = {pickupChild(kPaste)},
                .pickup = kPaste}},
      {.frame = 26,
       .view = {.zoom = 13,
                .room = 2,
                .caption = "Four-dial chest",
                .picture = P::Chest,
                .children = {childAt("aerrcopy_246", "lock2")}}},
      {.frame = 29,
       .view = {.zoom = 14,
                .room = 2,
                .caption = "Red lock",
                .picture = P::Padlock,
                .children = {childAt("RED_260", "lock4")}}},
      {.frame = 36,
       .view = {.zoom = 15,
                .room = 2,
                .caption = "Wardrobe",
                .picture = P::Wardrobe,
                .children = {childAt("ghjfgncopy2_369", "wardMc")}}},
      {.frame = 38,
       .view = {.zoom = 16,
                .room = 2,
                .caption = "Star board",
                .picture = P::Board,
                .children = {childAt("aet_366", "starMc")}}},
      {.frame = 41,
       .view = {.zoom = 17,
                .room = 2,
                .caption = "Desk",
                .picture = P::Desk,
                .children = {childAt("_gi_258", "deskMc"), goTo("zoom30")}}},
      {.frame = 48,
       .view = {.zoom = 30,
                .room = 2,
                .caption = "Button lock",
                .picture = P::Keypad,
                .children = {childAt("ahaejate_370", "lock5")},
                .spot = false}},
      // "main3"
      {.frame = 24,
       .view = {.zoom = 18,
                .room = 3,
                .caption = "Calendar",
                .picture = P::Calendar,
                .children = {childAt("Clue_c", "clue")},
                .clue = "cluec"}},
      {.frame = 28,
       .view = {.zoom = 19,
                .room = 3,
                .caption = "Mirror",
                .picture = P::Mirror,
                .children = {childAt("Clue_246", "clue")},
                .clue = "clue_seen3"}},
      {.frame = 30,
       .view = {.zoom = 20,
                .room = 3,
                .caption = "Dustbin",
                .picture = P::Bucket,
                .children = {pickupChild(kDustbinCluePaper)},
                .pickup = kDustbinCluePaper}},
      {.frame = 34,
       .view = {.zoom = 21,
                .room = 3,
                .caption = "Rug",
                .picture = P::Rug,
                .children = {pickupChild(kShoe)},
                .pickup = kShoe}},
      {.frame = 35,
       .view = {.zoom = 22,
                .room = 3,
                .caption = "Chair",
                .picture = P::Chair,
                .children = {pickupChild(kCloth1), goTo("zoom31")},
                .pickup = kCloth1}},
      {.frame = 37,
       .view = {.zoom = 23,
                .room = 3,
                .caption = "Cracked wall",
                .picture = P::Fireplace,
                .children = {childAt("djydrky_120", "wall")}}},
      {.frame = 40,
       .view = {.zoom = 24,
                .room = 3,
                .caption = "Cup",
                .picture = P::Cup,
                .children = {childAt("raehsej_130", "cupMc")}}},
      {.frame = 42,
       .view = {.zoom = 25,
                .room = 3,
                .caption = "Three-dial lock",
                .picture = P::Safe,
                .children = {childAt("rsrs_398", "lock6")}}},
      {.frame = 47,
       .view = {.zoom = 26,
                .room = 3,
                .caption = "Behind the lamp",
                .picture = P::Lamp,
                .children = {childAt("rydtrtrtr_386", "light2")},
                .spot = false}},
      {.frame = 49,
       .view = {.zoom = 27,
                .room = 3,
                .caption = "Lock on the wall",
                .picture = P::Keyhole,
                .children = {childAt("ytktydkcopy3_249", "lockMc")}}},
      {.frame = 50,
       .view = {.zoom = 28,
                .room = 3,
                .caption = "Door",
                .picture = P::Door,
                .children = {childAt("Symbol5copy9_387", "doorMc")}}},
      {.frame = 46,
       .view = {.zoom = 31,
                .room = 3,
                .caption = "Under the chair",
                .picture = P::Chair,
                .children = {pickupChild(kPaper)},
                .pickup = kPaper,
                .spot = false}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  // Converted on the first call and kept, so the three roomScene calls and addSceneSymbols share
  // one table instead of converting the rows each time.
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

using engine::makeScene;

// The room composed from its view buttons; "main3" also holds the light.
Scene roomScene(int n) {
  // Rooms take the frames straight after 16, so n = 1 gives frame 17 and n = 3 gives frame 19. The
  // whole view table is passed along with n, and the rows of other rooms are not filtered out
  // here.
  Scene s = engine::viewSpots(16 + n, n, zoomViews());
  double x = 480;
  // Each room links straight to both others, so no room has to be crossed to reach another. The
  // bound 3 is the number of rooms and has to change together with the room loop in scenes().
  for (int other = 1; other <= 3; ++other)
    if (other != n) {
      s.children.push_back(engine::roomButton(other, x));
      // x moves only after a button is added, so the skipped room leaves no gap. In room 2 the
      // button for room 1 stands at 480 and the one for room 3 at 590; in room 1 the same places
      // hold rooms 2 and 3.
      x += 110;
    }
  // The instance name "lightMc" is what the rocket rule in rules.cpp looks for in "main3", so the
  // two must stay the same. The light is also the way into zoom 26, whose row has no spot of its
  // own.
  if (n == 3) s.children.push_back(childAt("hsaecopy_378", "lightMc", 200, 340));
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  // Scenes are added by kind: opening, rooms, zoom views, close-ups, end. The list is not sorted
  // by frame, since frame 22 follows frame 19 and frame 20 comes after that, so an index into it
  // says nothing about a scene's frame.
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 12", 6, 16);
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  // This reads views() and not zoomViews() because the frame number is stored beside the view, not
  // inside it.
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // The second argument is the number in the close-up's name, and it does not follow the frames:
  // "iner6" is on 59 and "iner5" on 62. The rules aim at "shoeMc" in "iner2" and "kmc" in "iner3",
  // so a changed number or child name here must be changed in rules.cpp too.
  all.push_back(engine::viewCloseup(55, 1, "Clue Paper (dustbin)", {childAt("Clue_116", "clue")}));
  all.push_back(engine::viewCloseup(56, 2, "Shoe", {childAt("ahaet_266", "shoeMc")}));
  all.push_back(engine::viewCloseup(57, 3, "Broken Knife", {childAt("Symbol22copy_374", "kmc")}));
  all.push_back(engine::viewCloseup(58, 4, "Paper", {childAt("Clue_paper", "clue")}));
  all.push_back(engine::viewCloseup(59, 6, "Box", {childAt("Clue_box", "clue")}));
  // The one close-up that is given a flag name, as the clue views are through .clue; the other
  // five are made without one.
  Scene iner5 = engine::viewCloseup(62, 5, "Clue Paper (light)", {childAt("Clue_398", "clue")}, "clue_seen7");
  all.push_back(iner5);
  // Frame 65 is also the totalFrames set in root.cpp, so moving the end means changing both.
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Symbols are tied to the scene table by plain strings. A "Clue_" or "Go_" name that is spelled
// differently here and in a childAt or goTo call still compiles, so check both sides when
// renaming.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // These are the three views that goTo() opens. Another goTo child needs its view added to this
  // list, or the "Go_" symbol it places is not registered here.
  for (const char* z : {"zoom29", "zoom30", "zoom31"})
    engine::addSceneButton(lib, std::string("Go_") + z, pictured(hotspot(130, 50, "Further in"), P::Gap));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // One pair on each of the clues a, b, c, d.
  for (std::size_t k = 0; k < std::size(kWheelPairs); ++k) {
    // The index picks the letter, so the order of kWheelPairs decides where each pair is found:
    // entry 0 becomes "Clue_a" by the door in room 1, entry 1 "Clue_b" on the painting, entry 2
    // "Clue_c" on the calendar and entry 3 "Clue_d" on the poster.
    const WheelPair& p = kWheelPairs[k];
    // A card gives away only one of the entry's two number pairs, chosen by clueShowsSecond. If
    // the chosen one were {2, 5}, the card would read 2 for wheel 1 and 5 for wheel 2.
    const std::array<int, 2>& shown = p.clueShowsSecond ? p.second : p.first;
    // 'a' + k has an integer type that cannot be appended to a std::string; the cast turns it back
    // into a letter.
    addCard(lib, std::string("Clue_") + static_cast<char>('a' + k), "Two wheels (room 1): a pair",
            {"wheel 1: " + std::to_string(shown[0]) + "   wheel 2: " + std::to_string(shown[1])});
  }
  // The code cards build their text from the named constants instead of typed digits, so a changed
  // constant reaches its card without an edit here. This one hangs on the mirror in room 3, while
  // the chest it helps with is in room 2.
  addCard(lib, "Clue_246", "Four-dial chest (room 2)", {engine::codeText(kChestCode)});
  addCard(lib, "Clue_116", "Eight-dial safe (room 1)", {engine::codeText(kEightDialCode)});
  addCard(lib, "Clue_398", "Three-dial lock (room 3)", {engine::codeText(kThreeDialCode)});
  // This card and the next hold no code but still have to exist, because close-ups "iner4" and
  // "iner6" place them by name.
  addCard(lib, "Clue_paper", "An old paper", {"Nothing but scribbles."});
  addCard(lib, "Clue_box", "A small box", {"Empty. Keep it anyway."});
}

}  // namespace level12
