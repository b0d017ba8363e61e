// The level select: five pages of six level buttons on one strip.
#include "platform/art.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/top_bar.h"
#include "shell/costs.h"
#include "shell/symbols.h"

namespace shell::sym {

using namespace platform;

namespace {

constexpr Colour kShutTile = 0x7A6E62, kDoneMark = 0x3E8E4A;

// Page p (1..5) lies at x (p-1)*1000 on the strip; six buttons in two rows.
Point buttonPlace(int level) {
  int page = (level - 1) / 6, slot = (level - 1) % 6;
  return {page * 1000.0 + 220 + (slot % 3) * 180.0, 185 + (slot / 3) * 155.0};
}

}  // namespace

void addLevelSelectSymbols(Library& lib) {
  lib.add("LevelPage",
          shapeSymbol(panel(kStageWidth, kStageHeight, "Select a level", {}, {.centred = false})));
  // A closed level: the tile greyed, a padlock on it, its price below.
  lib.add("LevelCost", textSymbol(field(140, 28, 18, art::palette::kParchment)));
  lib.add("LevelLocked", shapeSymbol(pictured(look(LookKind::Shape, 46, 46, "", true), Picture::Padlock)));
  Look shut = button(150, 110, "");
  shut.fill = kShutTile;
  lib.add("LevelShut", shapeSymbol(shut));
  // A completed level: a tick on a green disc in the tile's corner.
  Look tick = label(28, 28, "\u2714", 20);
  tick.ink = art::palette::kParchment;
  lib.add("LevelTick", shapeSymbol(tick));
  lib.add("LevelDone", clipSymbol(shape(32, 32, kDoneMark, true),
                                  frames(1, {place("LevelTick", "tick", 0, 0)}), {.hidden = true}));
  std::vector<Placement> buttons;
  for (int n = 1; n <= kLevelCount; ++n) {
    // Frame 1 locked (the price in txt1), frame 2 open (the level number).
    Look l = button(150, 110, "");
    l.texts = {"", std::to_string(n)};
    l.fontSize = 36;
    std::string name = "LevelButton" + std::to_string(n);
    lib.add(
        name,
        clipSymbol(
            l,
            frames(2, {place("LevelShut", "shut", 0, 0, 1, 1), place("LevelLocked", "lock", 0, -16, 1, 1),
                       place("LevelCost", "txt1", 0, 31, 1, 1), place("LevelDone", "done", 52, -32, 2, 2)}),
            {.hand = true}));
    Point at = buttonPlace(n);
    buttons.push_back(place(name, "S" + std::to_string(n), at.x, at.y));
    // The level's number above its price while it is locked.
    Look tag = label(120, 30, "Level " + std::to_string(n), 16);
    lib.add("LevelTag" + std::to_string(n), shapeSymbol(tag));
  }
  for (int n = 1; n <= kLevelCount; ++n) {
    Point at = buttonPlace(n);
    buttons.push_back(place("LevelTag" + std::to_string(n), "tag" + std::to_string(n), at.x, at.y - 72));
  }
  lib.add("LevelButtons", clipSymbol({}, frames(1, buttons)));
  lib.add("LevelStrip", clipSymbol({}, frames(1, {place("LevelButtons", "commonlevel1", 0, 0)})));

  Look arrow = look(LookKind::Arrow, 60, 80, "", true);
  arrow.fill = art::palette::kGold;
  lib.add("PrevArrow", shapeSymbol(arrow, {.hand = true}));
  arrow.variant = 1;
  lib.add("NextArrow", shapeSymbol(arrow, {.hand = true}));

  lib.add("EarnButton", buttonSymbol(170, 44, "Earn coins"));
  lib.add("LevelCompleted",
          shapeSymbol(dialog(400, 160, "Level completed!", {"Choose your next room."}), {.hidden = true}));

  // The balance: a coin and the number beside it. Six digits show at full
  // size; the top balance, ten digits, in smaller type within the same box.
  lib.add("CoinIcon", shapeSymbol(look(LookKind::Coin, 34, 34, "", true)));
  lib.add("CoinText", textSymbol(field(84, 32, 20), {.fit = true}));
  Look back = panel(kCoinBoxW, topbar::kButtonH + 2, "");
  lib.add("CoinDisplay", clipSymbol(back, frames(1, {place("CoinIcon", "coin", -44, 0),
                                                     place("CoinText", "totalcoins", 19, 0)})));
}

}  // namespace shell::sym
