#include <algorithm>
#include <deque>

#include "flagtable/art.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/level.h"
#include "platform/art.h"
#include "platform/compose.h"
#include "platform/stage.h"
#include "platform/top_bar.h"

namespace flagtable {

using platform::LookKind;
using platform::Placement;
namespace topbar = platform::topbar;

namespace {

// The mute toggle: frame 1 sound on, frame 2 sound off.
class MuteButton : public platform::Clip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      look.caption = "Sound: on";
    });
    addFrameScript(2, [this] {
      stop();
      look.caption = "Sound: off";
    });
  }
};

// Where a scene's hotspots stand: a room's composed as a room (clear of the
// arrows at its sides, down to the strip, and clear of the scene's own clips
// as `lib` draws them), but for a part of one of those clips, which its
// level places itself (a door's key slot); a view's where its level puts them.
std::vector<platform::Rect> spotAreas(const Scene& s, const platform::Library* lib) {
  std::vector<platform::Rect> out;
  for (auto& h : s.hotspots) out.push_back(h.area);
  if (s.form != Form::Room) return out;
  constexpr double kArrows = 66;  // the left and right arrows' width from the sides
  platform::Rect room{0, layout::kSceneTop, layout::kWidth, layout::kSceneBottom - layout::kSceneTop};
  platform::RoomSpace space = platform::roomSpace(room);
  space.left = std::max(space.left, kArrows);
  space.right = std::min(space.right, layout::kWidth - kArrows);
  space.front = room.y + room.h - 10;
  if (lib)
    for (const Placement& c : s.clips) {
      platform::Rect b = platform::symbolArea(*lib, c.symbol);
      if (!b.empty()) space.taken.push_back({c.x + b.x, c.y + b.y, b.w, b.h});
    }
  std::vector<platform::Picture> pieces;
  std::vector<std::size_t> composed;
  for (std::size_t k = 0; k < s.hotspots.size(); ++k) {
    if (!s.hotspots[k].area.empty()) {
      space.taken.push_back(s.hotspots[k].area);
      continue;
    }
    pieces.push_back(s.hotspots[k].picture);
    composed.push_back(k);
  }
  platform::RoomLayout layout = platform::composeRoom(space, pieces);
  for (std::size_t i = 0; i < composed.size(); ++i) out[composed[i]] = layout.pieces[i].box;
  return out;
}

enum Depth {
  kBackdrop = 0,
  kSceneClips = 10,
  kHotspots = 20,
  kNav = 40,
  kStripDepth = 50,
  kHud = 60,
  kWalk = 70,
  kPause = 80
};

// A title, instructions or score screen: a room of the level's setting under the bar's strip.
platform::Look screen(const Tables& t, const std::string& title) {
  platform::Look l = look(LookKind::Panel, layout::kWidth, 480, title);
  l.variant = platform::art::kScreenPanel;
  l.setting = t.setting;
  return l;
}

// A button of those screens, in the gold of the bar's buttons.
platform::Look screenButton(double w, double h, const std::string& caption) {
  platform::Look l = look(LookKind::Button, w, h, caption);
  l.fill = platform::art::palette::kGold;
  return l;
}

// A room's backdrop, or a view's: the wall of its room, seen closer.
platform::Look backdropLook(const Tables& t, const Scene& s) {
  platform::Look l = look(LookKind::Room, layout::kWidth, layout::kSceneBottom - layout::kSceneTop, s.title);
  l.setting = t.settingOf(s);
  l.variant = s.form == Form::Room ? 0 : 1;
  return l;
}

std::string backdropSymbol(const std::string& label) { return "ft_scene_" + label; }
std::string hotspotSymbol(int n) { return "ft_hotspot_mv" + std::to_string(n); }

void addStrip(platform::Library& lib) {
  // The strip's own art is its child 0; items rest on it at x 75, 175 ...
  addShape(lib, "ft_strip_art", look(LookKind::Shape, 3000, 90));
  addClip(lib, "ft_strip", [] { return platform::make<Strip>(); },
          platform::frames(1, {place("ft_strip_art", "art", 25, -45)}), {});
  addShape(lib, "ft_strip_frame", look(LookKind::Panel, 800, 95));
  platform::Look left = look(LookKind::Arrow, 50, 60);
  left.variant = 0;
  platform::Look right = left;
  right.variant = 1;
  addShape(lib, "ft_strip_left", left);
  addShape(lib, "ft_strip_right", right);
  addClip(lib, "ft_invMc", nullptr,
          platform::frames(1, {place("ft_strip_frame", "frame", 0, layout::kSceneBottom),
                               place("ft_strip_left", "Lbtn", 10, 400),
                               place("ft_strip_right", "Rbtn", 680, 400), place("ft_strip", "mc", 70, 387)}),
          {});
}

void addWalkPanel(platform::Library& lib, const Tables& t) {
  platform::Timeline content;
  for (std::size_t i = 0; i < t.walkthrough.size(); ++i) {
    std::string sym = "ft_walk_line" + std::to_string(i + 1);
    addShape(lib, sym, look(LookKind::Label, 540, 26, t.walkthrough[i]));
    content.placements.push_back(
        place(sym, "line" + std::to_string(i + 1), 0, 28.0 * static_cast<double>(i)));
  }
  addClip(lib, "ft_walk_content", nullptr, content, {});
  addShape(lib, "ft_walk_window", look(LookKind::None, 540, 280));
  platform::Look track = look(LookKind::Shape, 10, 240);
  track.fill = 0x8B7355;
  addShape(lib, "ft_walk_track", track);
  addShape(lib, "ft_walk_thumb", look(LookKind::Button, 30, 40));
  addShape(lib, "ft_walk_close", look(LookKind::Button, 100, 30, "Close"));
  addShape(lib, "ft_walk_title", look(LookKind::Label, 300, 26, "Walkthrough"));
  platform::Timeline walk;
  walk.placements = {place("ft_walk_title", "title", 20, 8),      place("ft_walk_window", "window", 20, 40),
                     place("ft_walk_content", "content", 20, 40), place("ft_walk_track", "track", 620, 40),
                     place("ft_walk_thumb", "thumb", 610, 40),    place("ft_walk_close", "closeBtn", 570, 5)};
  // Over the scene, which it dims once it has slid onto the screen.
  platform::Look panel = look(LookKind::Panel, 680, 340, "");
  panel.variant = platform::art::kDialogPanel;
  addClip(
      lib, "ft_walk", [] { return platform::make<WalkPanel>(); }, walk, panel);
}

}  // namespace

platform::Setting Tables::settingOf(const Scene& s) const {
  auto b = back.find(s.label);
  auto own = roomSettings.find(b != back.end() ? b->second : s.label);
  return own != roomSettings.end() ? own->second : setting;
}

void addTemplateSymbols(platform::Library& lib, const Tables& t) {
  const double W = layout::kWidth;
  // Title, instructions, score screen.
  // The title stands below the shell's in-game bar, which covers the screen's top edge.
  addShape(lib, "ft_title", screen(t, t.title));
  addShape(lib, "ft_playbtn", screenButton(140, 50, "Play"));
  addShape(lib, "ft_moregames", screenButton(140, 40, "More games"));
  addShape(lib, "ft_inst_bg", screen(t, ""));
  addShape(lib, "ft_inst", platform::clue(600, 300, "How to play", t.instructions, {}, kCard));
  addShape(lib, "ft_nextbtn", screenButton(140, 50, "Next"));
  platform::Look gover = screen(t, "You escaped!");
  gover.texts = {"Your score"};
  addShape(lib, "ft_gover", gover);
  platform::Look score = look(LookKind::Label, 200, 50);
  score.fontSize = 36;
  addText(lib, "ft_score_txt", score, "0", true);
  addShape(lib, "ft_playAgain", screenButton(180, 50, "Play again"));
  // Play screen.
  // The bar as every level has it: dark, the time in light type, the buttons in one row.
  addShape(lib, "ft_topbar",
           platform::shape(W, layout::kSceneTop, platform::kBackdrop, false, {.centred = false}));
  addText(lib, "ft_time_txt", platform::field(topbar::kTimeW, 30, 18, platform::art::palette::kParchment),
          "00:00", true);
  addShape(lib, "ft_walkthrough", topbar::button("Walkthrough"));
  addShape(lib, "ft_pauseBtn", topbar::button("Pause"));
  addClip(
      lib, "ft_mute", [] { return platform::make<MuteButton>(); }, platform::frames(2), topbar::button(""));
  platform::Look left = look(LookKind::Arrow, 50, 60);
  platform::Look right = left;
  right.variant = 1;
  addShape(lib, "ft_left_btn", left);
  addShape(lib, "ft_right_btn", right);
  addShape(lib, "ft_back_btn", look(LookKind::Button, 100, 40, "Back"));
  addShape(lib, "ft_closebtn", look(LookKind::Button, 100, 36, "Close"));
  addShape(lib, "ft_pause_btn", screenButton(140, 50, "Resume"));
  addClip(lib, "ft_pauseMc", nullptr, platform::frames(1, {place("ft_pause_btn", "btn", 330, 260)}),
          screen(t, "Paused"));
  addShape(lib, "ft_none", look(LookKind::None, 0, 0));
  addStrip(lib);
  addWalkPanel(lib, t);
  // Scene backdrops and hotspots.
  for (auto& s : t.scenes) {
    addShape(lib, backdropSymbol(s.label), backdropLook(t, s));
    std::vector<platform::Rect> areas = spotAreas(s, &lib);
    for (std::size_t k = 0; k < s.hotspots.size(); ++k) {
      const Hotspot& h = s.hotspots[k];
      addShape(lib, hotspotSymbol(h.n),
               platform::pictured(look(LookKind::HotSpot, areas[k].w, areas[k].h, h.caption), h.picture));
    }
  }
}

platform::Timeline gameTimeline(const Tables& t, const platform::Library* lib) {
  platform::Timeline tl;
  tl.totalFrames = kLastFrame;
  tl.labels = {{kStartFrame, "start"}, {kInstFrame, "inst"}, {kInitFrame, "init"}, {kGoverFrame, "gover"}};
  const int playFrom = kInitFrame, playTo = kGoverFrame - 1;
  auto& p = tl.placements;
  // Title: the buttons on the floor, in front of the shut door.
  p.push_back(place("ft_title", "title", 0, 0, kStartFrame, kInstFrame - 1, kBackdrop));
  p.push_back(place("ft_playbtn", "playbtn", 330, 360, kStartFrame, kInstFrame - 1, kHud));
  p.push_back(place("ft_moregames", "moregames", 330, 420, kStartFrame, kInstFrame - 1, kHud));
  // Instructions.
  p.push_back(place("ft_inst_bg", "instbg", 0, 0, kInstFrame, kInitFrame - 1, kBackdrop));
  p.push_back(place("ft_inst", "inst", 100, 50, kInstFrame, kInitFrame - 1, kBackdrop));
  p.push_back(place("ft_nextbtn", "nextbtn", 330, 380, kInstFrame, kInitFrame - 1, kHud));
  // Play screen.
  p.push_back(place("ft_topbar", "topbar", 0, 0, playFrom, playTo, kHud));
  p.push_back(place("ft_time_txt", "time_txt", topbar::kTimeCentre, topbar::kMiddle, playFrom, playTo, kHud));
  // The right end of the top bar belongs to the shell's in-game bar.
  p.push_back(place("ft_mute", "mute", topbar::buttonCentre(0), topbar::kMiddle, playFrom, playTo, kHud));
  p.push_back(
      place("ft_pauseBtn", "pauseBtn", topbar::buttonCentre(1), topbar::kMiddle, playFrom, playTo, kHud));
  p.push_back(place("ft_walkthrough", "walkthrough", topbar::buttonCentre(2), topbar::kMiddle, playFrom,
                    playTo, kHud));
  p.push_back(place("ft_left_btn", "left_btn", 10, 180, playFrom, playTo, kNav));
  p.push_back(place("ft_right_btn", "right_btn", 740, 180, playFrom, playTo, kNav));
  p.push_back(place("ft_back_btn", "back_btn", 350, 335, playFrom, playTo, kNav));
  p.push_back(place("ft_closebtn", "closebtn", 690, 48, playFrom, playTo, kNav));
  p.push_back(place("ft_invMc", "invMc", 0, 0, playFrom, playTo, kStripDepth));
  p.push_back(place("ft_walk", "walk", -700, layout::kSceneTop, playFrom, playTo, kWalk));
  p.push_back(place("ft_pauseMc", "pauseMc", 0, 0, playFrom, playTo, kPause));
  for (auto* n : {"hand", "black_mc", "effect_mc"})
    p.push_back(place("ft_none", n, 0, 0, playFrom, playTo, kHud));
  // Scenes.
  for (std::size_t i = 0; i < t.scenes.size(); ++i) {
    const Scene& s = t.scenes[i];
    int f = sceneFrame(static_cast<int>(i) + 1);
    tl.labels[f] = s.label;
    p.push_back(place(backdropSymbol(s.label), "scene", 0, layout::kSceneTop, f, f, kBackdrop));
    for (Placement c : s.clips) {
      c.from = c.to = f;
      if (c.depth == 0) c.depth = kSceneClips;
      p.push_back(c);
    }
    std::vector<platform::Rect> areas = spotAreas(s, lib);
    for (std::size_t k = 0; k < s.hotspots.size(); ++k)
      p.push_back(place(hotspotSymbol(s.hotspots[k].n), "mv" + std::to_string(s.hotspots[k].n), areas[k].x,
                        areas[k].y, f, f, kHotspots));
  }
  // Score screen.
  p.push_back(place("ft_gover", "goverbg", 0, 0, kGoverFrame, kLastFrame, kBackdrop));
  // The score inside the screen's card, below its heading; the buttons below the card.
  const double scoreTop = platform::art::screenCard({0, 0, layout::kWidth, 480}).y + 85;
  p.push_back(place("ft_score_txt", "score_txt", 300, scoreTop, kGoverFrame, kLastFrame, kHud));
  p.push_back(place("ft_playAgain", "playAgain", 310, 355, kGoverFrame, kLastFrame, kHud));
  p.push_back(place("ft_moregames", "moregames", 330, 415, kGoverFrame, kLastFrame, kHud));
  return tl;
}

void LevelRoot::onAddedToStage() {
  if (done_) return;
  done_ = true;
  platform::Stage* st = stage();
  if (!st) return;
  // The shell's loading animation, wherever the shell keeps it.
  std::deque<platform::DisplayObject*> todo{st};
  while (!todo.empty()) {
    platform::DisplayObject* d = todo.front();
    todo.pop_front();
    if (d->name == "LoaderAnim") {
      d->visible = false;
      return;
    }
    for (auto& c : d->children()) todo.push_back(c.get());
  }
}

platform::DisplayPtr makeLevelRoot(platform::Library& lib, const Tables& tables,
                                   const std::string& gameSymbol,
                                   std::function<std::shared_ptr<FlagTableGame>()> make) {
  if (!lib.has(gameSymbol)) {
    const Tables placed = withPlaces(lib, tables);
    addTemplateSymbols(lib, placed);
    addClip(lib, gameSymbol, [make] { return std::static_pointer_cast<platform::DisplayObject>(make()); },
            gameTimeline(placed, &lib), {});
    addClip(lib, "ft_root", [] { return platform::make<LevelRoot>(); },
            platform::frames(1, {place(gameSymbol, "gameMc", 0, 0)}), {});
  }
  return lib.create("ft_root");
}

}  // namespace flagtable
