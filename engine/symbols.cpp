#include "engine/symbols.h"

#include <algorithm>

#include "engine/containermc.h"
#include "engine/game_mc.h"
#include "engine/looks.h"
#include "engine/pause_mc.h"
#include "engine/scrollbar.h"
#include "platform/art.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;
using looks::put;

namespace {

constexpr int kBackDepth = 0, kSceneDepth = 1, kBarDepth = 5, kPauseDepth = 9;

std::string backdropOf(const Scene& s) { return "Backdrop" + std::to_string(s.frame); }

Look backdropLook(const LevelTables& t, const Scene& s) {
  const Rect& a = t.layout.scene;
  switch (s.kind) {
    case SceneKind::Room:
      return looks::room(a.w, a.h, s.caption);
    case SceneKind::Zoom:
      return looks::panel(a.w, a.h, s.caption);
    case SceneKind::Closeup: {
      Look l = looks::panel(a.w, a.h, s.caption);
      l.fill = art::palette::kParchmentDark;
      return l;
    }
    default:
      return looks::panel(kStageWidth, kStageHeight, s.caption, {});
  }
}

void addInventory(Library& lib, const LevelTables& t) {
  auto icons = std::make_shared<std::vector<Look>>();
  auto flying = std::make_shared<std::vector<Look>>();
  for (auto& item : t.items) {
    icons->push_back(itemIcon(item, false));
    flying->push_back(itemIcon(item, true));
  }
  int frames = std::max<int>(1, static_cast<int>(t.items.size()) - 1);
  Symbol holder;
  holder.timeline.totalFrames = frames;
  holder.stopped = true;
  holder.make = [icons] { return make<containermc>(icons); };
  lib.add("containermc", holder);

  Symbol flight;
  flight.timeline.totalFrames = frames;
  flight.stopped = true;
  flight.make = [flying] {
    auto c = make<containermc>(flying);
    c->mouseEnabled = false;
    return c;
  };
  lib.add("tweenMc", flight);

  for (std::size_t k = 1; k < t.items.size(); ++k)
    lib.add(itemSymbol(static_cast<int>(k)), looks::shapeSymbol(itemIcon(t.items[k], true)));

  const Layout& l = t.layout;
  Timeline column;
  for (int i = 1; i <= t.slots; ++i)
    column.placements.push_back(
        put("containermc", "i" + std::to_string(i), 6, 3 + (i - 1) * l.holderStep, 1, 1 << 30, 0));
  lib.add("InventoryColumn", looks::clipSymbol({}, column));
  Timeline panel;
  panel.placements.push_back(put("InventoryColumn", "mcContainer", 0, 0));
  Symbol content = looks::clipSymbol({}, panel);
  double view = l.inventoryView;
  content.make = [view] {
    auto c = make<Clip>();
    c->scrollRect = Rect{0, 0, 92, view};
    return c;
  };
  lib.add("InventoryPanel", content);

  Symbol bar;
  bar.make = [view] { return make<ScrollBar>(view); };
  lib.add("InventoryScroll", bar);
}

void addBar(Library& lib) {
  lib.add("TimeText", looks::textSymbol(70, 30, 18, true, art::palette::kParchment));
  lib.add("ItemName", looks::textSymbol(110, 30, 15, true, art::palette::kGold));
  Timeline two;
  two.totalFrames = 2;
  lib.add("MusicButton", looks::clipSymbol(looks::button(96, 32, "", {"Music: on", "Music: off"}), two));
  lib.add("EffectsButton",
          looks::clipSymbol(looks::button(104, 32, "", {"Effects: on", "Effects: off"}), two));
  lib.add("PauseButton", looks::shapeSymbol(looks::button(60, 32, "Pause"), true));
  lib.add("ResumeButton", looks::shapeSymbol(looks::button(160, 50, "Resume"), true));
  Symbol pause;
  pause.timeline.totalFrames = 2;
  pause.timeline.placements.push_back(put("ResumeButton", "MC", kStageWidth / 2, 300, 2, 2));
  pause.stopped = true;
  pause.make = [] {
    auto p = make<PauseMc>();
    p->modal = true;
    return p;
  };
  lib.add("PauseOverlay", pause);
}

void addScreens(Library& lib, const LevelTables& t) {
  lib.add("PlayButton", looks::shapeSymbol(looks::button(160, 56, "Play"), true));
  lib.add("ContinueButton", looks::shapeSymbol(looks::button(160, 56, "Continue"), true));
  if (!lib.has(t.title.moreSymbol))
    lib.add(t.title.moreSymbol, looks::shapeSymbol(looks::button(160, 56, "More games"), true));
  lib.add("StartButton", looks::shapeSymbol(looks::button(180, 56, "Start"), true));
  lib.add("PlayAgainButton", looks::shapeSymbol(looks::button(180, 56, "Play again"), true));
  lib.add("ScoreText", looks::textSymbol(300, 60, 36));
  lib.add("BackArrow", looks::shapeSymbol(looks::arrow(64, 40, 3, "Back"), true));
  lib.add("CloseButton", looks::shapeSymbol(looks::button(110, 36, "Close"), true));
  for (auto& s : t.scenes) {
    Look l = backdropLook(t, s);
    if (s.kind == SceneKind::Instructions)
      l.texts = {[&] {
        std::string all;
        for (auto& line : t.instructions) all += (all.empty() ? "" : "\n") + line;
        return all;
      }()};
    if (s.kind == SceneKind::End) l.texts = {"Your score"};
    lib.add(backdropOf(s), looks::shapeSymbol(l));
  }
}

}  // namespace

void addEngineSymbols(Library& lib, const LevelTables& t,
                      std::function<std::shared_ptr<DisplayObject>()> makeGame) {
  addInventory(lib, t);
  addBar(lib);
  addScreens(lib, t);
  Symbol game;
  game.timeline = gameTimeline(t);
  game.stopped = true;
  game.make = std::move(makeGame);
  lib.add("GameMc", game);
}

Timeline gameTimeline(const LevelTables& t) {
  Timeline tl;
  tl.totalFrames = t.totalFrames;
  int setUp = 0, lastPlay = 0;
  const Rect& a = t.layout.scene;
  for (auto& s : t.scenes) {
    tl.labels[s.frame] = s.label;
    bool full = s.kind == SceneKind::Title || s.kind == SceneKind::Instructions ||
                s.kind == SceneKind::SetUp || s.kind == SceneKind::End;
    tl.placements.push_back(
        put(backdropOf(s), "bg", full ? 0 : a.x, full ? 0 : a.y, s.frame, s.frame, kBackDepth));
    for (auto& c : s.children)
      tl.placements.push_back(put(c.symbol, c.name, c.x, c.y, s.frame, s.frame, kSceneDepth));
    double midX = a.x + a.w / 2, bottom = a.y + a.h;
    switch (s.kind) {
      case SceneKind::Title: {
        // Below the stage until they fly in.
        tl.placements.push_back(
            put("PlayButton", "playbtn", t.title.play.x, kStageHeight + 80, s.frame, s.frame, 2));
        tl.placements.push_back(
            put("ContinueButton", "continuebtn", t.title.cont.x, kStageHeight + 80, s.frame, s.frame, 2));
        tl.placements.push_back(
            put(t.title.moreSymbol, "mbut", t.title.more.x, kStageHeight + 80, s.frame, s.frame, 2));
        break;
      }
      case SceneKind::Instructions:
        tl.placements.push_back(put("StartButton", "backbtn", kStageWidth / 2, 420, s.frame, s.frame, 2));
        break;
      case SceneKind::End:
        tl.placements.push_back(put("ScoreText", "score", kStageWidth / 2, 230, s.frame, s.frame, 2));
        tl.placements.push_back(
            put("PlayAgainButton", "playagnbtn", kStageWidth / 2, 380, s.frame, s.frame, 2));
        break;
      case SceneKind::SetUp:
        setUp = s.frame;
        break;
      case SceneKind::Zoom:
        tl.placements.push_back(put("BackArrow", "downbtn", midX, bottom - 24, s.frame, s.frame, 3));
        lastPlay = std::max(lastPlay, s.frame);
        break;
      case SceneKind::Closeup:
        tl.placements.push_back(put("CloseButton", "closeBtn", midX, bottom - 24, s.frame, s.frame, 3));
        lastPlay = std::max(lastPlay, s.frame);
        break;
      case SceneKind::Room:
        lastPlay = std::max(lastPlay, s.frame);
        break;
    }
  }
  if (setUp > 0 && lastPlay >= setUp) {
    const Layout& l = t.layout;
    auto bar = [&](const std::string& sym, const std::string& name, double x, double y,
                   int depth = kBarDepth) {
      tl.placements.push_back(put(sym, name, x, y, setUp, lastPlay, depth));
    };
    bar("TimeText", "timeText", 40, 22);
    bar("MusicButton", "btnMute", 125, 22);
    bar("EffectsButton", "effectsoundbtn", 232, 22);
    bar("PauseButton", "pausebut", 320, 22);
    bar("ItemName", "txtObject", 408, 22);
    bar("InventoryPanel", "mcContent", l.inventoryX, l.inventoryY);
    bar("InventoryScroll", "mcScrollbar", l.inventoryX + 98, l.inventoryY);
    bar("PauseOverlay", "pauseMc", 0, 0, kPauseDepth);
  }
  return tl;
}

}  // namespace engine
