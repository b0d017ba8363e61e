#include "shell/symbols.h"

#include "platform/symbols.h"
#include "platform/top_bar.h"

namespace shell {

void addSymbols(platform::Library& lib) {
  sym::addScreenSymbols(lib);
  sym::addLevelSelectSymbols(lib);
  sym::addGameSymbols(lib);
  sym::addPanelSymbols(lib);
}

// Screens are frames; what a frame places is made afresh on each entry. The
// exit dialog and the notices (no network, progress not saved) belong to
// every frame.
platform::Timeline mainTimeline() {
  using platform::place;
  constexpr int kAll = 6;
  constexpr platform::Point play = platform::topbar::kPlayCentre;
  platform::Timeline t;
  t.totalFrames = kAll;
  t.labels = {{2, "mainpage"}, {3, "level"}, {4, "game"}};
  t.placements = {
      place("Symbol6copy2_1", "splash", 0, 0, 1, 1, 0),
      // Main page.
      place("MainPage", "mainbg", 0, 0, 2, 2, 0),
      place("PlayButton", "play_btnm", 400, 428.7, 2, 2, 1),
      place("MoreButton", "more_btn", 620, 428.7, 2, 2, 1),
      place("Symbol26copy2_66", "Symbol26copy2_66", 180, 428.7, 2, 2, 1),
      place("Symbol5copy_21", "moregamespanel", 400, 215, 2, 2, 5),
      // Level select.
      place("LevelPage", "levelbg", 0, 0, 3, 3, 0),
      place("LevelStrip", "comm1", 0, 0, 3, 3, 1),
      place("PrevArrow", "prevlevel", 45, 255, 3, 3, 2),
      place("NextArrow", "nextlevel", 755, 255, 3, 3, 2),
      place("CoinDisplay", "totmc", 715, 40, 3, 3, 2),
      place("EarnButton", "earn_bt", 110, 40, 3, 3, 2),
      place("LevelCompleted", "levelCompletedPlay", 400, 240, 3, 3, 3),
      // Level host.
      place("LevelContainer", "mc", 0, 0, 4, 4, 0),
      place("LoaderAnim", "LoaderAnim", 400, 240, 4, 4, 1),
      place("Symbol6_165", "optionbt", 0, 0, 4, 4, 2),
      // Over a level, on its play area: clear of its bar and its inventory column.
      place("OptionPanel", "optionPanel", play.x, play.y, 4, 4, 10),
      place("HintDialog", "hintbox", play.x, play.y, 4, 4, 11),
      place("WalkDialog", "walkpanel", play.x, play.y, 4, 4, 11),
      place("HintPanel", "hintboxpanel", play.x, -1000, 4, 4, 12),
      place("LevelCompleted", "levelCompletedPlay", play.x, play.y, 4, 4, 3),
      // Coins, on the level select and over a level.
      place("EarnPanel", "purchasepanel", 400, 240, 3, 3, 20),
      place("SpinPanel", "spinPanel", 400, 240, 3, 3, 21),
      place("EarnPanel", "purchasepanel", play.x, play.y, 4, 4, 20),
      place("SpinPanel", "spinPanel", play.x, play.y, 4, 4, 21),
      // Play-again page.
      place("PlayAgainPage", "playagainbg", 0, 0, 5, 5, 0),
      place("PlayAgainButton", "playag", 400, 300, 5, 5, 1),
      place("MoreButton", "more_btn", 620, 428.7, 5, 5, 1),
      // Every screen.
      place("NetNotice", "netcheck", 400, 240, 1, kAll, 80),
      place("AdLoad", "ad_load", 400, 240, 1, kAll, 81),
      place("SaveNotice", "savenotice", 400, 76, 1, kAll, 82),
      place("ExitDialog", "gamesClose_mc", 400, 1200, 1, kAll, 90),
  };
  return t;
}

}  // namespace shell
