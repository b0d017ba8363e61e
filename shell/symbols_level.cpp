// The level select: five pages of six level buttons on one strip.
#include "platform/art.h"
#include "platform/stage.h"
#include "shell/costs.h"
#include "shell/symbols.h"

namespace shell::sym {

using namespace platform;

namespace {

// Page p (1..5) lies at x (p-1)*1000 on the strip; six buttons in two rows.
Point buttonPlace(int level) {
  int page = (level - 1) / 6, slot = (level - 1) % 6;
  return {page * 1000.0 + 220 + (slot % 3) * 180.0, 185 + (slot / 3) * 155.0};
}

}  // namespace

void addLevelSelectSymbols(Library& lib) {
  {
    Look l = panel(kStageWidth, kStageHeight, "Select a level");
    l.centred = false;
    lib.add("LevelPage", shapeSymbol(l));
  }
  lib.add("LevelCost", textSymbol(140, 30, 18));
  lib.add("LevelLocked", shapeSymbol(label(140, 30, "Locked", 20)));
  std::vector<Placement> buttons;
  for (int n = 1; n <= kLevelCount; ++n) {
    // Frame 1 locked (the price in txt1), frame 2 open (the level number).
    Look l = button(150, 110, "");
    l.texts = {"", std::to_string(n)};
    l.fontSize = 36;
    Symbol s = clipSymbol(
        l, frames(2, {put("LevelLocked", "lock", 0, -18, 1, 1), put("LevelCost", "txt1", 0, 22, 1, 1)}));
    s.make = [] {
      auto c = make<Clip>();
      c->buttonMode = true;
      return c;
    };
    std::string name = "LevelButton" + std::to_string(n);
    lib.add(name, s);
    Point at = buttonPlace(n);
    buttons.push_back(put(name, "S" + std::to_string(n), at.x, at.y));
    // The level's number above its price while it is locked.
    Look tag = label(120, 30, "Level " + std::to_string(n), 16);
    lib.add("LevelTag" + std::to_string(n), shapeSymbol(tag));
  }
  for (int n = 1; n <= kLevelCount; ++n) {
    Point at = buttonPlace(n);
    buttons.push_back(put("LevelTag" + std::to_string(n), "tag" + std::to_string(n), at.x, at.y - 72));
  }
  lib.add("LevelButtons", clipSymbol({}, frames(1, buttons)));
  lib.add("LevelStrip", clipSymbol({}, frames(1, {put("LevelButtons", "commonlevel1", 0, 0)})));

  Look arrow;
  arrow.kind = LookKind::Arrow;
  arrow.w = 60;
  arrow.h = 80;
  arrow.centred = true;
  arrow.fill = art::palette::kGold;
  Symbol prev = buttonSymbol(60, 80, "");
  prev.look = arrow;
  lib.add("PrevArrow", prev);
  arrow.variant = 1;
  Symbol next = prev;
  next.look = arrow;
  lib.add("NextArrow", next);

  lib.add("EarnButton", buttonSymbol(170, 44, "Earn coins"));
  lib.add("LevelCompleted",
          shapeSymbol(panel(400, 160, "Level completed!", {"Choose your next room."}), true));

  // The balance: a coin and the number beside it.
  Look coin;
  coin.kind = LookKind::Coin;
  coin.w = 34;
  coin.h = 34;
  coin.centred = true;
  lib.add("CoinIcon", shapeSymbol(coin));
  lib.add("CoinText", textSymbol(70, 32, 20));
  Look back = panel(130, 44, "");
  lib.add(
      "CoinDisplay",
      clipSymbol(back, frames(1, {put("CoinIcon", "coin", -40, 0), put("CoinText", "totalcoins", 18, 0)})));
}

}  // namespace shell::sym
