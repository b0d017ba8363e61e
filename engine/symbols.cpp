/*
 * Builds the symbols the engine draws itself and the game clip's timeline, which places them by
 * name. addEngineSymbols adds the inventory, the bar and the screens before "GameMc". In the
 * timeline each scene takes one frame, holding its backdrop, its children and the buttons its kind
 * needs. The bar, the inventory and the pause overlay are placed once instead, over the whole run
 * from the SetUp frame to the last frame of play.
 */
#include "engine/symbols.h"

#include <algorithm>

#include "engine/containermc.h"
#include "engine/game_mc.h"
#include "engine/pause_mc.h"
#include "engine/scrollbar.h"
#include "engine/views.h"
#include "platform/art.h"
#include "platform/compose.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/top_bar.h"

namespace engine {

using namespace platform;

namespace {

// Scene buttons take depths 2 and 3, between the children and the bar. The tap effect goes at 8,
// just under the pause overlay, which covers everything.
constexpr int kBackDepth = 0, kSceneDepth = 1, kBarDepth = 5, kPauseDepth = 9;
constexpr double kItemNameW = 250;
// The score's middle: below the heading of the score screen's card.
const double kScoreY = art::screenCard({0, 0, kStageWidth, kStageHeight}).y + 110;

// addScreens registers and gameTimeline places backdrops under this name, frame 12 giving
// "Backdrop12", so scenes need frames of their own.
std::string backdropOf(const Scene& s) { return "Backdrop" + std::to_string(s.frame); }

// Play scenes are drawn at the size of the layout's scene area and the other kinds at that of the
// stage. gameTimeline makes the same split when it positions them, so a new kind has to be sorted
// in both places.
Look backdropLook(const LevelTables& t, const Scene& s) {
  const Rect& a = t.layout.scene;
  switch (s.kind) {
    case SceneKind::Room:
    case SceneKind::Zoom:
    case SceneKind::Closeup: {
      // A view looks closer at a wall of its room.
      Look l = room(a.w, a.h, s.caption);
      l.setting = t.settingOf(s);
      l.variant = s.kind == SceneKind::Room ? 0 : 1;
      return l;
    }
    case SceneKind::Title:
    case SceneKind::Instructions:
    case SceneKind::End: {
      // A room in the level's setting, its title and buttons before it.
      Look l = panel(kStageWidth, kStageHeight, s.caption, {}, kSheetFace);
      l.variant = art::kScreenPanel;
      l.setting = t.setting;
      return l;
    }
    default:
      return panel(kStageWidth, kStageHeight, s.caption, {}, kSheetFace);
  }
}

void addInventory(Library& lib, const LevelTables& t) {
  // The symbol factories can run after this function has returned, so they keep the pictures alive
  // through shared pointers.
  auto icons = std::make_shared<std::vector<Look>>();
  auto flying = std::make_shared<std::vector<Look>>();
  for (auto& item : t.items) {
    icons->push_back(itemIcon(item, false));
    flying->push_back(itemIcon(item, true));
  }
  // Entry 0 of the item table is a blank, so 5 entries give 4 frames. A level without items still
  // gets one frame.
  int total = std::max<int>(1, static_cast<int>(t.items.size()) - 1);
  auto flight = [flying] {
    auto c = make<containermc>(flying);
    // The flying picture must not catch presses meant for what lies under it.
    c->mouseEnabled = false;
    return c;
  };
  lib.add("containermc",
          clipSymbol({}, frames(total), {.make = [icons] { return make<containermc>(icons); }}));
  lib.add("tweenMc", clipSymbol({}, frames(total), {.make = flight}));

  // Starts at 1 to pass over the blank entry, which keeps symbol numbers equal to item ids.
  for (std::size_t k = 1; k < t.items.size(); ++k)
    lib.add(itemSymbol(static_cast<int>(k)), shapeSymbol(itemIcon(t.items[k], true)));

  const Layout& l = t.layout;
  Timeline column;
  // Holder i1 sits at y 3 and each next one a step lower: a step of 80 puts i3 at 163.
  for (int i = 1; i <= t.slots; ++i)
    column.placements.push_back(place("containermc", "i" + std::to_string(i), 6, 3 + (i - 1) * l.holderStep));
  lib.add("InventoryColumn", clipSymbol({}, column));
  double view = l.inventoryView;
  auto scrolled = [view] {
    auto c = make<Clip>();
    // The column may be longer than the panel; this window shows only a part of it, as high as the
    // scroll bar made below.
    c->scrollRect = Rect{0, 0, 92, view};
    return c;
  };
  lib.add("InventoryPanel",
          clipSymbol({}, frames(1, {place("InventoryColumn", "mcContainer", 0, 0)}), {.make = scrolled}));

  Symbol bar;
  bar.make = [view] { return make<ScrollBar>(view); };
  lib.add("InventoryScroll", bar);
}

void addBar(Library& lib) {
  lib.add("TimeText", textSymbol(field(topbar::kTimeW, 30, 18, art::palette::kParchment)));
  // The held item's name on a plate of its own below the bar, clear of its buttons.
  Look name = field(kItemNameW, 28, 15, art::palette::kParchment);
  name.variant = art::kPlatedField;
  lib.add("ItemName", textSymbol(name, {.fit = true}));
  lib.add("MusicButton", clipSymbol(topbar::button("", {"Music: on", "Music: off"}), frames(2)));
  lib.add("EffectsButton", clipSymbol(topbar::button("", {"Effects: on", "Effects: off"}), frames(2)));
  lib.add("PauseButton", shapeSymbol(topbar::button("Pause"), {.hand = true}));
  lib.add("ResumeButton", handButton(160, 50, "Resume"));
  auto overlay = [] {
    auto p = make<PauseMc>();
    p->modal = true;
    return p;
  };
  // The button stands on frame 2 only, so the overlay's frame 1 is without it.
  lib.add("PauseOverlay", clipSymbol({}, frames(2, {place("ResumeButton", "MC", kStageWidth / 2, 300, 2, 2)}),
                                     {.make = overlay}));
}

void addScreens(Library& lib, const LevelTables& t) {
  lib.add("PlayButton", handButton(160, 56, "Play"));
  lib.add("ContinueButton", handButton(160, 56, "Continue"));
  lib.add("InstructionsButton", handButton(200, 56, "Instructions"));
  // A level may have added its own picture under this name already, and that one is kept.
  if (!lib.has(t.title.moreSymbol)) lib.add(t.title.moreSymbol, handButton(160, 56, "More games"));
  lib.add("StartButton", handButton(180, 56, "Start"));
  lib.add("BackButton", handButton(180, 56, "Back"));
  lib.add("PlayAgainButton", handButton(180, 56, "Play again"));
  lib.add("ScoreText", textSymbol(field(300, 60, 36)));
  lib.add("BackArrow", shapeSymbol(arrow(64, 44, 3, "Back"), {.hand = true}));
  lib.add("CloseButton", handButton(110, 36, "Close"));
  for (auto& s : t.scenes) {
    Look l = backdropLook(t, s);
    if (s.kind == SceneKind::Instructions)
      l.texts = {[&] {
        std::string all;
        // A break goes in only once there is text before it, so two lines get one break between
        // them and none at the end.
        for (auto& line : t.instructions) all += (all.empty() ? "" : "\n") + line;
        return all;
      }()};
    if (s.kind == SceneKind::End) l.texts = {"Your score"};
    lib.add(backdropOf(s), shapeSymbol(l));
  }
}

}  // namespace

void addEngineSymbols(Library& lib, const LevelTables& t,
                      std::function<std::shared_ptr<DisplayObject>()> makeGame) {
  // The symbols come before the timeline because standClear measures scene children through the
  // library. A level's own symbols should be in it by then too.
  addInventory(lib, t);
  addBar(lib);
  addScreens(lib, t);
  if (t.tapEffect.on) addSpark(lib);
  lib.add("GameMc", clipSymbol({}, gameTimeline(t, &lib), {.make = std::move(makeGame)}));
}

namespace {

// A composed room stood again clear of what the level stands in it itself.
Scene standClear(const Scene& s, const Library& lib) {
  // Marks the children that stand or lie as pieces of the composed room; those left unmarked are
  // the level's own. The indices in pieces must match the order of children.
  std::vector<bool> composed(s.children.size());
  for (auto& st : s.pieces.standing) composed[st.child] = true;
  for (auto& l : s.pieces.lying) composed[l.child] = true;
  std::vector<Rect> taken, buttons;
  for (std::size_t i = 0; i < s.children.size(); ++i) {
    if (composed[i]) continue;
    const Child& c = s.children[i];
    // The area is relative to the child's origin: one starting at (-20, -10) for a child at (100,
    // 200) is taken as starting at (80, 190).
    Rect b = symbolArea(lib, c.symbol);
    if (b.empty()) continue;
    // Searching back from position 0 can match only at the start, so this is a prefix test:
    // "RoomButton2" passes, "MyRoomButton" does not.
    bool toRoom = c.symbol.rfind("RoomButton", 0) == 0;
    (toRoom ? buttons : taken).push_back({c.x + b.x, c.y + b.y, b.w, b.h});
  }
  // The tables are const, so the pieces are moved in a copy; with nothing to keep clear of, the
  // copy goes back unchanged.
  Scene out = s;
  if (!taken.empty() || !buttons.empty()) standPieces(out, taken, buttons);
  return out;
}

}  // namespace

Timeline gameTimeline(const LevelTables& t, const Library* lib) {
  Timeline tl;
  tl.totalFrames = t.totalFrames;
  // Gathered over the loop for the bar's run of frames; 0 means no such scene was met.
  int setUp = 0, lastPlay = 0;
  const Rect& a = t.layout.scene;
  for (auto& s : t.scenes) {
    tl.labels[s.frame] = s.label;
    bool full = s.kind == SceneKind::Title || s.kind == SceneKind::Instructions ||
                s.kind == SceneKind::SetUp || s.kind == SceneKind::End || s.kind == SceneKind::Pass;
    tl.placements.push_back(
        place(backdropOf(s), "bg", full ? 0 : a.x, full ? 0 : a.y, s.frame, s.frame, kBackDepth));
    // Both branches yield a value, so s is copied even when nothing moves, and the reference keeps
    // that temporary alive for the loop below.
    const Scene& laid = lib && !s.pieces.standing.empty() ? standClear(s, *lib) : s;
    for (auto& c : laid.children) {
      tl.placements.push_back(place(c.symbol, c.name, c.x, c.y, s.frame, s.frame, kSceneDepth));
      // place() is given no size here, so the child's own is written into the placement just
      // added; nothing may be pushed in between.
      tl.placements.back().w = c.w;
      tl.placements.back().h = c.h;
    }
    double midX = a.x + a.w / 2, bottom = a.y + a.h;
    switch (s.kind) {
      case SceneKind::Title: {
        // Below the stage until they fly in; the lean title's stand placed.
        bool fly = t.form.titleFlyIn;
        double playY = fly ? kStageHeight + 80 : t.title.play.y,
               contY = fly ? kStageHeight + 80 : t.title.cont.y;
        tl.placements.push_back(place("PlayButton", "playbtn", t.title.play.x, playY, s.frame, s.frame, 2));
        // Both kinds of title use the same spot: a fresh-start game has nothing to continue and
        // offers the instructions there.
        if (t.form.freshStart)
          tl.placements.push_back(
              place("InstructionsButton", "instbtn", t.title.cont.x, contY, s.frame, s.frame, 2));
        else
          tl.placements.push_back(
              place("ContinueButton", "continuebtn", t.title.cont.x, contY, s.frame, s.frame, 2));
        if (fly)
          tl.placements.push_back(
              place(t.title.moreSymbol, "mbut", t.title.more.x, kStageHeight + 80, s.frame, s.frame, 2));
        break;
      }
      case SceneKind::Instructions:
        // Only the symbol differs; the name stays "backbtn" in both forms.
        tl.placements.push_back(place(t.form.freshStart ? "BackButton" : "StartButton", "backbtn",
                                      kStageWidth / 2, 420, s.frame, s.frame, 2));
        break;
      case SceneKind::End:
        // Inside the screen's card, below its "Your score".
        tl.placements.push_back(place("ScoreText", "score", kStageWidth / 2, kScoreY, s.frame, s.frame, 2));
        tl.placements.push_back(
            place("PlayAgainButton", "playagnbtn", kStageWidth / 2, 380, s.frame, s.frame, 2));
        break;
      case SceneKind::SetUp:
        setUp = s.frame;
        break;
      case SceneKind::Pass:
        break;
      case SceneKind::Zoom:
        tl.placements.push_back(place("BackArrow", "downbtn", midX, bottom - 24, s.frame, s.frame, 3));
        lastPlay = std::max(lastPlay, s.frame);
        break;
      case SceneKind::Closeup:
        tl.placements.push_back(place("CloseButton", "closeBtn", midX, bottom - 24, s.frame, s.frame, 3));
        lastPlay = std::max(lastPlay, s.frame);
        break;
      case SceneKind::Room:
        // A room below another has a down arrow back to it.
        if (!s.room.empty())
          tl.placements.push_back(place("BackArrow", "downbtn", midX, bottom - 24, s.frame, s.frame, 3));
        lastPlay = std::max(lastPlay, s.frame);
        break;
    }
  }
  // Without a SetUp scene, or with no play scene at or after it, there is no bar at all. SetUp on
  // frame 3 and play up to frame 20 put it on frames 3 to 20, including any other scene in
  // between.
  if (setUp > 0 && lastPlay >= setUp) {
    const Layout& l = t.layout;
    auto bar = [&](const std::string& sym, const std::string& name, double x, double y,
                   int depth = kBarDepth) {
      tl.placements.push_back(place(sym, name, x, y, setUp, lastPlay, depth));
    };
    int n = 0;
    auto button = [&](const std::string& sym, const std::string& name) {
      // Each call takes the next place, so leaving out the effects button moves Pause up without a
      // gap.
      bar(sym, name, topbar::buttonCentre(n++), topbar::kMiddle);
    };
    bar("TimeText", "timeText", topbar::kTimeCentre, topbar::kMiddle);
    button("MusicButton", "btnMute");
    if (t.form.effectsButton) button("EffectsButton", "effectsoundbtn");
    button("PauseButton", "pausebut");
    // At the top right of the play area, beside the inventory column it names.
    bar("ItemName", "txtObject", a.x + a.w - kItemNameW / 2 - 4, a.y + 17);
    bar("InventoryPanel", "mcContent", l.inventoryX, l.inventoryY);
    // The panel's window is 92 wide, so 98 leaves 6 px between it and the scroll bar.
    bar("InventoryScroll", "mcScrollbar", l.inventoryX + 98, l.inventoryY);
    // Off the stage until the first press moves it there.
    if (t.tapEffect.on) bar("spark_30", "effect_mc", -100, -100, kPauseDepth - 1);
    bar("PauseOverlay", "pauseMc", 0, 0, kPauseDepth);
  }
  return tl;
}

Symbol stillShape(Look look) {
  Symbol s = shapeSymbol(std::move(look));
  // Replaces the factory so that every object made from the symbol ignores the pointer.
  s.make = [] {
    auto d = make<DisplayObject>();
    d->mouseEnabled = false;
    return d;
  };
  return s;
}

Symbol handButton(double w, double h, const std::string& caption) {
  return shapeSymbol(button(w, h, caption, {}, kButtonFace), {.hand = true});
}

// Frames count from 1 and are stored from 0. Ranges are cut to 1..total, a later span overwrites
// an earlier one, and uncovered frames stay empty: total 4 with {2, 9, "open"} gives an empty text
// and three times "open". A total of 0 or less gives an empty list.
std::vector<std::string> spans(int total, const std::vector<Span>& parts) {
  std::vector<std::string> out(static_cast<std::size_t>(total > 0 ? total : 0));
  for (auto& p : parts)
    for (int f = p.from; f <= p.to && f <= total; ++f)
      if (f >= 1) out[static_cast<std::size_t>(f - 1)] = p.text;
  return out;
}

}  // namespace engine
