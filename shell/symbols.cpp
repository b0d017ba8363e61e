#include "shell/symbols.h"

#include "platform/art.h"
#include "platform/stage.h"

namespace shell {
namespace sym {

using namespace platform;

Look panel(double w, double h, const std::string& caption, std::vector<std::string> texts) {
  Look l;
  l.kind = LookKind::Panel;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = caption;
  l.texts = std::move(texts);
  l.fill = art::palette::kParchment;
  l.fontSize = 18;
  return l;
}

Look button(double w, double h, const std::string& caption) {
  Look l;
  l.kind = LookKind::Button;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = caption;
  l.fill = art::palette::kGold;
  l.fontSize = 18;
  return l;
}

Look label(double w, double h, const std::string& text, double size) {
  Look l;
  l.kind = LookKind::Label;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = text;
  l.fontSize = size;
  return l;
}

Symbol buttonSymbol(double w, double h, const std::string& caption) {
  Symbol s;
  s.look = button(w, h, caption);
  s.make = [] {
    auto d = make<DisplayObject>();
    d->buttonMode = true;
    return d;
  };
  return s;
}

Symbol shapeSymbol(Look look, bool hidden) {
  Symbol s;
  s.look = std::move(look);
  s.make = [hidden] {
    auto d = make<DisplayObject>();
    d->visible = !hidden;
    return d;
  };
  return s;
}

Symbol clipSymbol(Look look, Timeline t, bool hidden, bool playing) {
  Symbol s;
  s.look = std::move(look);
  s.timeline = std::move(t);
  s.stopped = !playing;
  if (hidden)
    s.make = [] {
      auto c = make<Clip>();
      c->visible = false;
      return c;
    };
  return s;
}

Symbol textSymbol(double w, double h, double size, Colour ink) {
  Symbol s;
  s.make = [w, h, size, ink] {
    auto t = make<TextField>();
    t->look.w = w;
    t->look.h = h;
    t->look.centred = true;
    t->look.fontSize = size;
    t->look.ink = ink;
    t->centredText = true;
    t->mouseEnabled = false;
    return t;
  };
  return s;
}

Placement put(const std::string& symbol, const std::string& name, double x, double y, int from, int to,
              int depth) {
  Placement p;
  p.symbol = symbol;
  p.name = name;
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  p.depth = depth;
  return p;
}

Timeline frames(int total, std::vector<Placement> placements) {
  platform::Timeline t;
  t.totalFrames = total;
  t.placements = std::move(placements);
  return t;
}

}  // namespace sym

void addSymbols(platform::Library& lib) {
  sym::addScreenSymbols(lib);
  sym::addLevelSelectSymbols(lib);
  sym::addGameSymbols(lib);
  sym::addPanelSymbols(lib);
}

// Screens are frames; what a frame places is made afresh on each entry. The
// exit dialog and the network notice belong to every frame.
platform::Timeline mainTimeline() {
  using sym::put;
  constexpr int kAll = 6;
  platform::Timeline t;
  t.totalFrames = kAll;
  t.labels = {{2, "mainpage"}, {3, "level"}, {4, "game"}};
  t.placements = {
      put("Symbol6copy2_1", "splash", 0, 0, 1, 1, 0),
      // Main page.
      put("MainPage", "mainbg", 0, 0, 2, 2, 0),
      put("PlayButton", "play_btnm", 400, 428.7, 2, 2, 1),
      put("MoreButton", "more_btn", 620, 428.7, 2, 2, 1),
      put("Symbol26copy2_66", "Symbol26copy2_66", 180, 428.7, 2, 2, 1),
      put("Symbol5copy_21", "moregamespanel", 400, 215, 2, 2, 5),
      // Level select.
      put("LevelPage", "levelbg", 0, 0, 3, 3, 0),
      put("LevelStrip", "comm1", 0, 0, 3, 3, 1),
      put("PrevArrow", "prevlevel", 45, 255, 3, 3, 2),
      put("NextArrow", "nextlevel", 755, 255, 3, 3, 2),
      put("CoinDisplay", "totmc", 715, 40, 3, 3, 2),
      put("EarnButton", "earn_bt", 110, 40, 3, 3, 2),
      put("LevelCompleted", "levelCompletedPlay", 400, 240, 3, 3, 3),
      // Level host.
      put("LevelContainer", "mc", 0, 0, 4, 4, 0),
      put("LoaderAnim", "LoaderAnim", 400, 240, 4, 4, 1),
      put("Symbol6_165", "optionbt", 0, 0, 4, 4, 2),
      put("OptionPanel", "optionPanel", 400, 240, 4, 4, 10),
      put("HintDialog", "hintbox", 400, 240, 4, 4, 11),
      put("WalkDialog", "walkpanel", 400, 240, 4, 4, 11),
      put("HintPanel", "hintboxpanel", 389, -1000, 4, 4, 12),
      put("LevelCompleted", "levelCompletedPlay", 400, 240, 4, 4, 3),
      // Coins, on the level select and over a level.
      put("EarnPanel", "purchasepanel", 400, 240, 3, 3, 20),
      put("SpinPanel", "spinPanel", 400, 240, 3, 3, 21),
      put("EarnPanel", "purchasepanel", 400, 240, 4, 4, 20),
      put("SpinPanel", "spinPanel", 400, 240, 4, 4, 21),
      // Play-again page.
      put("PlayAgainPage", "playagainbg", 0, 0, 5, 5, 0),
      put("PlayAgainButton", "playag", 400, 300, 5, 5, 1),
      put("MoreButton", "more_btn", 620, 428.7, 5, 5, 1),
      // Every screen.
      put("NetNotice", "netcheck", 400, 240, 1, kAll, 80),
      put("AdLoad", "ad_load", 400, 240, 1, kAll, 81),
      put("ExitDialog", "gamesClose_mc", 400, 1200, 1, kAll, 90),
  };
  return t;
}

}  // namespace shell
