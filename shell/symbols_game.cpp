// The level host: the container, the loading screen, the in-game bar, the
// option panel, the hint and walkthrough dialogs and the hint panel.
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/top_bar.h"
#include "shell/costs.h"
#include "shell/hint_pages.h"
#include "shell/symbols.h"

namespace shell::sym {

using namespace platform;

namespace {

// The hint and walkthrough dialogs: frame 1 of `opt` offers the purchase,
// frame 2 says the balance is short.
void addOfferDialog(Library& lib, const std::string& name, const std::string& title, int price,
                    const std::string& offered, const std::string& short_) {
  std::string p = std::to_string(price);
  Look offer = label(380, 60, "");
  offer.texts = {offered, short_};
  lib.add(name + "Buy", buttonSymbol(190, 44, "Buy for " + p));
  lib.add(name + "Earn", buttonSymbol(190, 44, "Earn coins"));
  lib.add(name + "Offer", clipSymbol(offer, frames(2, {place(name + "Buy", "btnok", 0, 62, 1, 1),
                                                       place(name + "Earn", "btnearn", 0, 62, 2, 2)})));
  lib.add(name + "Close", buttonSymbol(90, 36, "Close"));
  lib.add(name,
          clipSymbol(
              dialog(460, 260, title),
              frames(1, {place("CoinIcon", "coin", 110, -95), place("CoinText", "totalcoins", 172, -95),
                         place(name + "Offer", "opt", 0, -10), place(name + "Close", "close_bt", -160, -95)}),
              {.hidden = true}));
}

}  // namespace

void addGameSymbols(Library& lib) {
  lib.add("LevelContainer", clipSymbol({}, frames(1)));
  lib.add("LoaderAnim",
          shapeSymbol(panel(kStageWidth, kStageHeight, "Loading...", {"The room is being prepared."})));

  // The in-game bar, top right: hint, menu and the balance, in the style of
  // the level's own bar and inside its strip.
  lib.add("HintButton", shapeSymbol(topbar::button("Hint"), {.hand = true}));
  lib.add("BarOpt", shapeSymbol(button(10, 10, ""), {.hidden = true}));
  lib.add("MenuButton", shapeSymbol(topbar::button("Menu"), {.hand = true}));
  constexpr double kRight = kStageWidth - 8 - kCoinBoxW - topbar::kGap;
  lib.add(
      "Symbol5_166",
      clipSymbol(
          {}, frames(1, {place("MenuButton", "Menu_bt", topbar::rightCentre(1, 2, kRight), topbar::kMiddle),
                         place("CoinDisplay", "totmc", kStageWidth - 8 - kCoinBoxW / 2, topbar::kMiddle)})));
  lib.add(
      "Symbol6_165",
      clipSymbol(
          {}, frames(1, {place("HintButton", "hint_mc", topbar::rightCentre(0, 2, kRight), topbar::kMiddle),
                         place("BarOpt", "opt", 0, 0), place("Symbol5_166", "mc", 0, 0)})));

  // The option panel over a level.
  lib.add("LevelSelectButton", buttonSymbol(240, 44, "Level select"));
  lib.add("MainMenuButton", buttonSymbol(240, 44, "Main menu"));
  lib.add("Symbol22_183", buttonSymbol(240, 44, "Walkthrough"));
  lib.add("MuteButton", buttonSymbol(240, 44, "Sound"));
  lib.add("PanelClose", buttonSymbol(90, 36, "Close"));
  lib.add(
      "OptionPanel",
      clipSymbol(
          dialog(380, 360, "Menu"),
          frames(1, {place("LevelSelectButton", "levelSelect", 0, -85),
                     place("MainMenuButton", "menubt", 0, -30), place("Symbol22_183", "Symbol22_183", 0, 25),
                     place("MuteButton", "mute_mc", 0, 80), place("PanelClose", "closebt", 0, 140)}),
          {.hidden = true}));

  const std::string hint = std::to_string(kHintCost), walk = std::to_string(kWalkthroughCost);
  addOfferDialog(lib, "HintDialog", "Hint", kHintCost, "A hint for this scene costs " + hint + " coins.",
                 "You need " + hint + " coins for a hint.");
  addOfferDialog(lib, "WalkDialog", "Walkthrough", kWalkthroughCost,
                 "This level's walkthrough costs " + walk + " coins.",
                 "You need " + walk + " coins for the walkthrough.");

  // The hint panel: frame n holds level n's pages as the frames of `ss`,
  // each labelled with the scene it explains.
  std::vector<Placement> levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    const HintPages& pages = hintPages(n);
    Timeline t;
    t.totalFrames = std::max<int>(1, static_cast<int>(pages.size()));
    Look l = label(560, 230, "No hint here.", 20);
    l.texts.clear();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      t.labels[static_cast<int>(i) + 1] = pages[i].scene;
      l.texts.push_back(pages[i].text);
    }
    std::string name = "HintPages" + std::to_string(n);
    lib.add(name, clipSymbol(l, t));
    levels.push_back(place(name, "ss", 0, 10, n, n));
  }
  lib.add("HintPanelClose", buttonSymbol(90, 36, "Close"));
  levels.push_back(place("HintPanelClose", "close_bt", 230, -135));
  lib.add("HintPanel", clipSymbol(dialog(600, 340, "Hint"), frames(kLevelCount, levels)));
}

}  // namespace shell::sym
