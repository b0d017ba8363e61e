// Level 22's scene table. Rooms "main1" to "main15" are frames 22 to 36
// (play starts in "main1"), the zoom views stand on frames of 39 to 76 (the
// view table below says which), the close-ups "iner2" 77, "iner4" 78, "iner3"
// 80 and "iner1" 81, the score "cong" 84. "main1" and "main2" lie before the
// door of "zoom4"; "main3", behind it, leads to every other room, and each
// of those back to "main3". "zoom17", the sliding puzzle, opens from the lid
// in "zoom23".
#include "engine/props/kinds.h"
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

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
// A clue card beside a prop.
Child card(const std::string& symbol, double y = kMidY) { return at(symbol, "clue", kMidX, y); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {65, {1, 1, "Welcome sign", P::Poster, {card("Clue_sign")}, 0, "Clue9_Saw"}},
      {69, {2, 1, "Log pile", P::LogPile, {at("Log_aanim", "aanim")}}},
      {75, {5, 1, "Small cupboard", P::Cupboard, {at("Cupboard_ps1", "openable_puzzlesolved1")}}},
      // "main2"
      {42, {3, 2, "Soup pot", P::Pot, {at("Pot_manim", "manim")}}},
      {44, {4, 2, "Locked door", P::Door, {at("Door_kanim", "kanim")}}},
      // "main3"
      {46, {8, 3, "Note on the wall", P::Note, {card("Clue_ps3")}, 0, "Clue1_Saw"}},
      {56, {6, 3, "Chest", P::Chest, {at("Chest_kanim", "kanim")}}},
      {68, {9, 3, "Four-dial safe", P::Safe, {at("Lock_ps3", "dial_puzzlesolved3")}}},
      // "main4"
      {48, {10, 4, "Screwed hatch", P::Hatch, {at("Hatch_sanim", "sanim")}}},
      {60, {11, 4, "Sink", P::Sink, {at("Sink_banim", "banim")}}},
      {61, {12, 4, "Dry plant", P::FlowerPot, {at("Plant_wanim", "wanim")}}},
      // "main5"
      {47, {13, 5, "Five-dial box", P::Box, {at("Lock_ps4", "dial_puzzlesolved4")}}},
      {51, {14, 5, "Switch cover", P::Cabinet, {at("Cover_ps9", "openable_puzzlesolved9")}}},
      {63, {15, 5, "Nine switches", P::Keypad, {at("Lock_ps2", "dial_puzzlesolved2")}}},
      // "main6"
      {55, {16, 6, "Five-dial chest", P::Chest, {at("Lock_ps5", "dial_puzzlesolved5")}}},
      // "main7"
      {54, {18, 7, "Big candle", P::Candle, {at("Candle_lanim", "lanim")}}},
      // "main8"
      {53, {19, 8, "Painting", P::Painting, {card("Clue_ps5b")}, 0, "Clue4_Saw"}},
      // "main9"
      {52, {20, 9, "Poster", P::Poster, {card("Clue_ps5a")}, 0, "Clue3_Saw"}},
      // "main10"
      {45, {21, 10, "Sand pit", P::Pit, {at("Pit_sanim", "sanim")}}},
      // "main12"
      {40, {22, 12, "Six-dial safe", P::Safe, {at("Lock_ps7", "dial_puzzlesolved7")}}},
      // "main13": the calendar, and behind its lid the sliding puzzle
      {57,
       {23,
        13,
        "Calendar",
        P::Calendar,
        {card("Clue_ps7", 150), at("Lid_ps6", "openable_puzzlesolved6", kMidX, 320)},
        0,
        "Clue5_Saw"}},
      {43, {17, 13, "Picture tiles", P::Board, {at("Sliding_ps10", "sliding_puzzlesolved10")}, 0, "", false}},
      // "main15"
      {41, {7, 15, "Four-dial chest", P::Chest, {at("Lock_ps8", "dial_puzzlesolved8")}}},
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
    s.children.push_back(at("RoomButton" + std::to_string(to), "main" + std::to_string(to), x, y));
    ++i;
  }
  if (n == 1) s.children.push_back(at("Axe_pickup", "pickup_i1_taken", 520, 250));
  // The lighter lies on the floor in front.
  if (n == 11) s.children.push_back(at("Lighter_pickup", "pickup_i13_taken", 340, 392));
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 22"));
  all.push_back(makeScene(11, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(21, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(
      77, 2, "Clue Pieces",
      {at("Piece_i6", "mirror_i6_taken", 190, 200), at("Piece_i11", "mirror_i11_taken", 290, 200),
       at("Piece_i12", "mirror_i12_taken", 390, 200), at("Piece_i16", "mirror_i16_taken", 490, 200),
       at("Clue_whole", "clue_Clue6_Saw", kMidX, 330)}));
  all.push_back(viewCloseup(78, 4, "CLue Card", {at("Card_goal", "goal")}));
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
  addCard(lib, "Clue_ps3", "Four-dial safe (room 3)", {"2 10 1 7"});
  addCard(lib, "Clue_ps5a", "Five-dial chest (room 6)", {"6 2 4 . ."});
  addCard(lib, "Clue_ps5b", "Five-dial chest (room 6)", {". . . 3 5"});
  addCard(lib, "Clue_ps7", "Six-dial safe (room 12)", {"1 3 1 4 3 2"});
  addCard(lib, "Clue_ball", "Five-dial box (room 5)", {"2 3 4 5 6"}, 300, 120, P::Ball);
  addCard(lib, "Clue_letter", "Nine switches (room 5)", {"2 3 3 3 3 2 2 2 3"}, 340, 120, P::Letter);
  addSlidingGoal(lib, "Card_goal");
}

}  // namespace level22
