// Level 28's button box: four places for the buttons on frame 1 ("s1"); the
// colour-group panel of 50 tiles and its reset button on frame 2; solved on
// frame 3, from where the box in "zoom32" sends the game to "main1" with the
// input lock on, for the exit door there to play.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level28/colour_groups.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using namespace engine;
using namespace platform;
namespace colours = level28::colours;

namespace {

struct BoxRow {
  std::string sceneAtSolve;  // "" the box only stops on its solved frame
};

class ButtonBox : public Prop {
 public:
  explicit ButtonBox(BoxRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip("buttonhitsolved", 2)) return;
      for (int k = 1; k <= 4; ++k)
        if (DisplayObject* c = getChildByName("c" + std::to_string(k)))
          c->visible = Data::flag("button_hit" + std::to_string(k));
    });
    addFrameScript(2, [this] {
      panel_ = {};
      if (stopOrSkip("puzzlesolved1", 3)) return;
      initTiles();
    });
    addFrameScript(3, [this] {
      stop();
      if (engine::GameMc* g = game(); g && !row_.sceneAtSolve.empty()) g->goSceneLocked(row_.sceneAtSolve);
    });
  }

 private:
  void initTiles() {
    for (int g = 1; g <= colours::kGroups; ++g)
      for (int k = 1; k <= colours::kSizes[static_cast<std::size_t>(g - 1)]; ++k)
        wire(colours::tileName(g, k), "rclickfun", [this, g](Event& e) { rclickfun(g, e.currentTarget); });
    wire("resetbtn", "bbclickfun", [this](Event&) { resetfuncall(); });
  }
  void rclickfun(int g, DisplayObject* tapped) {
    auto* tile = dynamic_cast<Clip*>(tapped);
    if (!tile || currentFrame() != 2) return;
    if (tile->currentFrame() == 1) {
      if (panel_.tapUnlit(g))
        tile->gotoAndStop(2);
      else
        darken();
    }
    if (!panel_.solved()) return;
    Data::set("puzzlesolved1", true);
    if (!row_.sceneAtSolve.empty()) lockOn();
    gotoAndStop(3);
  }
  void resetfuncall() {
    panel_.putOut();
    darken();
  }
  // Tiles of every unfinished group unlit.
  void darken() {
    for (int g = 1; g <= colours::kGroups; ++g) {
      auto i = static_cast<std::size_t>(g - 1);
      if (panel_.ok[i]) continue;
      for (int k = 1; k <= colours::kSizes[i]; ++k)
        if (auto* t = child<Clip>(colours::tileName(g, k))) t->gotoAndStop(1);
    }
  }
  BoxRow row_;
  colours::Panel panel_;
};

constexpr Colour kColours[colours::kGroups] = {0xE74C3C, 0x2E86DE, 0x27AE60, 0xF1C40F};
const char* const kNames[colours::kGroups] = {"RED", "BLUE", "GREEN", "YELLOW"};

// A tile of group g: dark with its colour's name, lit in full colour.
std::string addTile(Library& lib, int g) {
  auto i = static_cast<std::size_t>(g - 1);
  std::string sym = std::string("Tile_") + colours::kLetters[i];
  Colour c = kColours[i];
  Colour dim = ((c >> 2) & 0x3F3F3F) + 0x202020;
  std::string letter(1, static_cast<char>(colours::kLetters[i] - 'a' + 'A'));
  lib.add(sym + ".off", shapeSymbol(pictured(shape(38, 38, dim, false, {.centred = true}), Picture::Tile)));
  lib.add(sym + ".on", shapeSymbol(pictured(shape(38, 38, c, false, {.centred = true}), Picture::Tile)));
  lib.add(sym + ".name", shapeSymbol(label(38, 38, letter, 18)));
  lib.add(sym, clipSymbol(shape(42, 42, 0x1B1B1B, false, {.centred = true}),
                          frames(2, {place(sym + ".off", "face", 0, 0, 1, 1, 1),
                                     place(sym + ".on", "face", 0, 0, 2, 2, 1),
                                     place(sym + ".name", "name", 0, 0, 1, 2, 2)}),
                          {.hand = true}));
  return sym;
}

}  // namespace

void addButtonBox(Library& lib) {
  const std::string symbol = "Button_box";
  std::vector<Placement> own;
  // Frame 1: the four button places and the drop area.
  lib.add(symbol + ".place", stillShape(itemPicture(itemOf(tables().items, kButton1), 56)));
  for (int k = 1; k <= 4; ++k)
    own.push_back(place(symbol + ".place", "c" + std::to_string(k), -180.0 + 120 * (k - 1), 10, 1, 1, 3));
  lib.add(symbol + ".chit", shapeSymbol(hotspot(480, 160, "Button places")));
  own.push_back(place(symbol + ".chit", "chit", 0, 10, 1, 1, 1));
  // Frame 2: the 50 tiles, scattered over ten columns and five rows, and the reset button.
  int t = 0;
  for (int g = 1; g <= colours::kGroups; ++g) {
    std::string tile = addTile(lib, g);
    for (int k = 1; k <= colours::kSizes[static_cast<std::size_t>(g - 1)]; ++k, ++t) {
      int p = t * 7 % 50;
      own.push_back(
          place(tile, colours::tileName(g, k), -207.0 + 46 * (p % 10), -95.0 + 46 * (p / 10), 2, 2, 3));
    }
  }
  lib.add(symbol + ".reset", clipSymbol(button(110, 40, "RESET"), frames(1), {.hand = true}));
  own.push_back(place(symbol + ".reset", "resetbtn", 200, 135, 2, 2, 3));
  PropArt art = told(lib, symbol, "Button box", Picture::Box, 3,
                     {{1, 1, "Four places: put the four BUTTONS in."},
                      {2, 2, "Light every tile. Finish one colour before the next."},
                      {3, 3, "All four colours are lit. The box is open."}},
                     560, 300);
  // The panel says which colours there are, lit and unlit.
  for (int g = 1; g <= colours::kGroups; ++g) {
    auto i = static_cast<std::size_t>(g - 1);
    std::string key = symbol + ".key" + std::to_string(g);
    lib.add(key,
            stillShape(label(
                100, 24, std::string(kNames[i]) + " " + static_cast<char>(colours::kLetters[i] - 32), 14)));
    art.extra.push_back(place(key, "key", -230.0 + 105 * (g - 1), 130, 2, 2, 4));
  }
  addPropSymbol(lib, symbol, 3, art, [] { return make<ButtonBox>(BoxRow{"main1"}); }, own, true, {{1, "s1"}});
}

}  // namespace level28
