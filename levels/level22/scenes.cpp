// Level 22's scene table. Rooms "main1" to "main15" are frames 22 to 36
// (play starts in "main1"), the zoom views stand on frames of 39 to 76 (the
// view table below says which), the close-ups "iner2" 77, "iner4" 78, "iner3"
// 80 and "iner1" 81, the score "cong" 84. "main1" and "main2" lie before the
// door of "zoom4"; "main3", behind it, leads to every other room, and each
// of those back to "main3". "zoom17", the sliding puzzle, opens from the lid
// in "zoom23".
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

constexpr int kRooms = 15;

using engine::childAt;
using engine::kViewMidX;
using engine::kViewMidY;
// A clue card beside a prop.
Child card(const std::string& symbol, double y = kViewMidY) { return childAt(symbol, "clue", kViewMidX, y); }

// The dials `from` to `to` (from 0, `to` not included) of `code`, the others dots.
std::string part(const std::vector<int>& code, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t k = 0; k < code.size(); ++k) {
    if (k) text += ' ';
    text += k >= from && k < to ? std::to_string(code[k]) : ".";
  }
  return text;
}

// The four clue pieces, each shown while taken, and the clue they make together.
std::vector<Child> pieces() {
  std::vector<Child> c;
  double x = 190;
  for (int n : {kCluePiece1, kCluePiece2, kCluePiece3, kCluePiece4}) {
    std::string name = engine::itemName(n);
    c.push_back(childAt("Piece_" + name, "mirror_" + name + "_taken", x, 200));
    x += 100;
  }
  c.push_back(childAt("Clue_whole", "clue_Clue6_Saw", kViewMidX, 330));
  return c;
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {65,
       {.zoom = 1,
        .room = 1,
        .caption = "Welcome sign",
        .picture = P::Poster,
        .children = {card("Clue_sign")},
        .clue = "Clue9_Saw"}},
      {69,
       {.zoom = 2,
        .room = 1,
        .caption = "Log pile",
        .picture = P::LogPile,
        .children = {childAt("Log_aanim", "aanim")}}},
      {75,
       {.zoom = 5,
        .room = 1,
        .caption = "Small cupboard",
        .picture = P::Cupboard,
        .children = {childAt("Cupboard_ps1", "openable_puzzlesolved1")}}},
      // "main2"
      {42,
       {.zoom = 3,
        .room = 2,
        .caption = "Soup pot",
        .picture = P::Pot,
        .children = {childAt("Pot_manim", "manim")}}},
      {44,
       {.zoom = 4,
        .room = 2,
        .caption = "Locked door",
        .picture = P::Door,
        .children = {childAt("Door_kanim", "kanim")}}},
      // "main3"
      {46,
       {.zoom = 8,
        .room = 3,
        .caption = "Note on the wall",
        .picture = P::Note,
        .children = {card("Clue_ps3")},
        .clue = "Clue1_Saw"}},
      {56,
       {.zoom = 6,
        .room = 3,
        .caption = "Chest",
        .picture = P::Chest,
        .children = {childAt("Chest_kanim", "kanim")}}},
      {68,
       {.zoom = 9,
        .room = 3,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("Lock_ps3", "dial_puzzlesolved3")}}},
      // "main4"
      {48,
       {.zoom = 10,
        .room = 4,
        .caption = "Screwed hatch",
        .picture = P::Hatch,
        .children = {childAt("Hatch_sanim", "sanim")}}},
      {60,
       {.zoom = 11,
        .room = 4,
        .caption = "Sink",
        .picture = P::Sink,
        .children = {childAt("Sink_banim", "banim")}}},
      {61,
       {.zoom = 12,
        .room = 4,
        .caption = "Dry plant",
        .picture = P::FlowerPot,
        .children = {childAt("Plant_wanim", "wanim")}}},
      // "main5"
      {47,
       {.zoom = 13,
        .room = 5,
        .caption = "Five-dial box",
        .picture = P::Box,
        .children = {childAt("Lock_ps4", "dial_puzzlesolved4")}}},
      {51,
       {.zoom = 14,
        .room = 5,
        .caption = "Switch cover",
        .picture = P::Cabinet,
        .children = {childAt("Cover_ps9", "openable_puzzlesolved9")}}},
      {63,
       {.zoom = 15,
        .room = 5,
        .caption = "Nine switches",
        .picture = P::Keypad,
        .children = {childAt("Lock_ps2", "dial_puzzlesolved2")}}},
      // "main6"
      {55,
       {.zoom = 16,
        .room = 6,
        .caption = "Five-dial chest",
        .picture = P::Chest,
        .children = {childAt("Lock_ps5", "dial_puzzlesolved5")}}},
      // "main7"
      {54,
       {.zoom = 18,
        .room = 7,
        .caption = "Big candle",
        .picture = P::Candle,
        .children = {childAt("Candle_lanim", "lanim")}}},
      // "main8"
      {53,
       {.zoom = 19,
        .room = 8,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {card("Clue_ps5b")},
        .clue = "Clue4_Saw"}},
      // "main9"
      {52,
       {.zoom = 20,
        .room = 9,
        .caption = "Poster",
        .picture = P::Poster,
        .children = {card("Clue_ps5a")},
        .clue = "Clue3_Saw"}},
      // "main10"
      {45,
       {.zoom = 21,
        .room = 10,
        .caption = "Sand pit",
        .picture = P::Pit,
        .children = {childAt("Pit_sanim", "sanim")}}},
      // "main12"
      {40,
       {.zoom = 22,
        .room = 12,
        .caption = "Six-dial safe",
        .picture = P::Safe,
        .children = {childAt("Lock_ps7", "dial_puzzlesolved7")}}},
      // "main13": the calendar, and behind its lid the sliding puzzle
      {57,
       {.zoom = 23,
        .room = 13,
        .caption = "Calendar",
        .picture = P::Calendar,
        .children = {card("Clue_ps7", 150), childAt("Lid_ps6", "openable_puzzlesolved6", kViewMidX, 320)},
        .clue = "Clue5_Saw"}},
      {43,
       {.zoom = 17,
        .room = 13,
        .caption = "Picture tiles",
        .picture = P::Board,
        .children = {childAt("Sliding_ps10", "sliding_puzzlesolved10")},
        .spot = false}},
      // "main15"
      {41,
       {.zoom = 7,
        .room = 15,
        .caption = "Four-dial chest",
        .picture = P::Chest,
        .children = {childAt("Lock_ps8", "dial_puzzlesolved8")}}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The rooms each room's buttons lead to: "main1" and "main2" to each other,
// "main3" (reached through the door) to "main1" and every room beyond, and
// each of those back to "main3".
std::vector<int> roomsFrom(int n) {
  if (n == 1) return {2};
  if (n == 2) return {1};
  if (n == 3) {
    std::vector<int> all = {1};
    for (int k = 4; k <= kRooms; ++k) all.push_back(k);
    return all;
  }
  return {3};
}

Scene room(int n) {
  Scene s = engine::viewSpots(21 + n, n, zoomViews());
  s.caption = "Room " + std::to_string(n);
  s.stores = true;
  s.storesSaved = n != 1;
  std::size_t i = 0;
  for (int to : roomsFrom(n)) {
    double x = 70 + static_cast<double>(i % 6) * 108, y = 330 + static_cast<double>(i / 6) * 50;
    if (n != 3) x = 600, y = 440;
    s.children.push_back(childAt("RoomButton" + std::to_string(to), engine::roomLabel(to), x, y));
    ++i;
  }
  if (n == 1)
    s.children.push_back(childAt("Axe_pickup", "pickup_" + engine::itemName(kAxe) + "_taken", 520, 250));
  // The lighter lies on the floor in front.
  if (n == 11)
    s.children.push_back(
        childAt("Lighter_pickup", "pickup_" + engine::itemName(kLighter) + "_taken", 340, 392));
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 22");
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(77, 2, "Clue Pieces", pieces()));
  all.push_back(viewCloseup(78, 4, "CLue Card", {childAt("Card_goal", "goal")}));
  all.push_back(viewCloseup(80, 3, "Ball", {card("Clue_ball")}, "Clue2_Saw"));
  all.push_back(viewCloseup(81, 1, "Letter", {card("Clue_letter")}, "Clue7_Saw"));
  all.push_back(makeScene(84, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items, kRooms);
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_sign", "Welcome", {"Fifteen rooms lie behind the door."}, 360, 100, P::Poster);
  addCard(lib, "Clue_ps3", "Four-dial safe (room 3)", {engine::codeText(kNoteCode)});
  addCard(lib, "Clue_ps5a", "Five-dial chest (room 6)", {part(kSplitCode, 0, 3)});
  addCard(lib, "Clue_ps5b", "Five-dial chest (room 6)", {part(kSplitCode, 3, 5)});
  addCard(lib, "Clue_ps7", "Six-dial safe (room 12)", {engine::codeText(kCalendarCode)});
  addCard(lib, "Clue_ball", "Five-dial box (room 5)", {engine::codeText(kBallCode)}, 300, 120, P::Ball);
  addCard(lib, "Clue_letter", "Nine switches (room 5)", {engine::codeText(kSwitchCode)}, 340, 120, P::Letter);
  addSlidingGoal(lib, "Card_goal");
}

}  // namespace level22
