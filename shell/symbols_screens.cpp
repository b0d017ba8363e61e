// Splash, main page, play-again page, and what every screen shares.
#include "platform/art.h"
#include "platform/room_space.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "shell/clips.h"
#include "shell/symbols.h"

namespace shell::sym {

using namespace platform;

namespace {

// A front page: a room with its door shut and the key beside it on a hook,
// the game's name on a board on the wall; the page's buttons stand on the floor.
void addFrontPage(Library& lib, const std::string& name, const std::string& title, const std::string& line) {
  const Rect stage{0, 0, kStageWidth, kStageHeight};
  const double floor = floorLine(stage);
  lib.add(name + "Board", shapeSymbol(panel(430, 170, "")));
  lib.add(name + "Title", shapeSymbol(label(390, 60, title, 40)));
  lib.add(name + "Line", shapeSymbol(label(380, 50, line, 18)));
  constexpr double kDoorW = 150, kDoorH = 250;
  lib.add("FrontDoor", shapeSymbol(pictured(look(LookKind::Door, kDoorW, kDoorH, "", true), Picture::Door)));
  lib.add("FrontKey", shapeSymbol(pictured(look(LookKind::Shape, 64, 64, "", true), Picture::Key)));
  lib.add("FrontHook", shapeSymbol(shape(10, 10, art::palette::kGoldDark, true)));
  lib.add(
      name,
      clipSymbol(room(kStageWidth, kStageHeight, ""),
                 frames(1, {place(name + "Board", "board", 255, 150),
                            place(name + "Title", "title", 255, 110), place(name + "Line", "line", 255, 180),
                            place("FrontDoor", "door", 590, floor - kDoorH / 2),
                            place("FrontHook", "hook", 697, 192), place("FrontKey", "key", 710, 200)})));
}

}  // namespace

void addScreenSymbols(Library& lib) {
  // The screens fill the stage from its corner, with a larger title.
  const Face screen{.centred = false, .size = 26};
  // The splash plays on to its gate frame.
  lib.add("Symbol6copy2_1",
          clipSymbol(
              panel(kStageWidth, kStageHeight, "Room Escape",
                    std::vector<std::string>(Splash::kGateFrame, "Thirty rooms. Find the way out of each."),
                    screen),
              frames(Splash::kGateFrame), {.playing = true, .make = [] { return make<Splash>(); }}));
  addFrontPage(lib, "MainPage", "Room Escape", "Thirty rooms to escape. Tap Play to choose one.");
  addFrontPage(lib, "PlayAgainPage", "Thanks for playing", "Play again?");
  lib.add("PlayButton", buttonSymbol(180, 44, "Play"));
  lib.add("PlayAgainButton", buttonSymbol(200, 44, "Play again"));
  lib.add("MoreButton", buttonSymbol(170, 44, "Developer"));
  lib.add("Symbol26copy2_66", buttonSymbol(170, 44, "More games"));

  // The more-games panel: three of the maker's other games.
  lib.add("MoreClose", buttonSymbol(90, 36, "Close"));
  lib.add("Symbol22_24", buttonSymbol(300, 44, "Game one"));
  lib.add("Symbol22copy2_28", buttonSymbol(300, 44, "Game two"));
  lib.add("Symbol22copy_26", buttonSymbol(300, 44, "Game three"));
  lib.add("Symbol5copy_21", clipSymbol(dialog(420, 300, "More games"),
                                       frames(1, {place("Symbol22_24", "Symbol22_24", 0, -60),
                                                  place("Symbol22copy2_28", "Symbol22copy2_28", 0, 0),
                                                  place("Symbol22copy_26", "Symbol22copy_26", 0, 60),
                                                  place("MoreClose", "close_bt", 0, 115)}),
                                       {.hidden = true}));

  lib.add("NetNotice", shapeSymbol(dialog(460, 170, "No network",
                                          {"Connect to the internet,\nthen start the game again."})));
  lib.add("AdLoad", shapeSymbol(label(300, 40, "Loading the advert..."), {.hidden = true}));
  lib.add("SaveNotice",
          shapeSymbol(panel(320, 30, "", {"Progress cannot be saved."}, {.size = 15}), {.hidden = true}));

  // The exit dialog, parked below the stage until Back brings it up.
  lib.add("YesButton", buttonSymbol(110, 44, "Yes"));
  lib.add("NoButton", buttonSymbol(110, 44, "No"));
  lib.add("RateButton", buttonSymbol(130, 44, "Rate us"));
  lib.add("ExitDialog",
          clipSymbol(dialog(480, 230, "Leave the game?", {"Do you really want to quit?"}),
                     frames(1, {place("YesButton", "yes_btn", -150, 65), place("NoButton", "no_btn", 0, 65),
                                place("RateButton", "ratee", 150, 65)})));
}

}  // namespace shell::sym
