/*
 * Supplies the steps that prop clips run on their frames and the builders that register such clips
 * in a library. At build time a PropArt gathers the look, extra children and area names, and
 * addPropSymbol turns it into a clip symbol with its tap and drop areas. At run time the Prop
 * methods decide from the flags in Data and go through the game clip for saving, sounds, scene
 * changes and pickups. Timers watch their clip through weak pointers and do nothing once it has
 * gone.
 */
#include "engine/props/prop.h"

#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

// Null when the stage instance is not a GameMc, so the methods below test the result before using
// it.
GameMc* Prop::game() const { return dynamic_cast<GameMc*>(Data::stageIns()); }

// With `from` 2 and `release` 20, frame 2 takes the lock and frame 20 gives it back. The playhead
// must reach `release`, or this pair never lets go of the input.
void Prop::lockDuring(int from, int release) {
  addFrameScript(from, [this] { lockOn(); });
  addFrameScript(release, [this] { lockOff(); });
}

// The stop comes first, so a prop that is not done waits on this frame. A true result means the
// clip already stands at `rest`, and the caller can leave out the setup of the frame it came from.
bool Prop::stopOrSkip(const std::string& done, int rest) {
  stop();
  if (done.empty() || !Data::flag(done)) return false;
  gotoAndStop(rest);
  return true;
}

// Without a game clip the flag is set in Data alone, so later flag checks still see it.
void Prop::store(const std::string& flag, Json value) {
  if (GameMc* g = game())
    g->storeFlag(flag, value);
  else
    Data::set(flag, value);
}

void Prop::mark(const std::string& flag, bool stored) {
  if (stored)
    store(flag);
  else
    Data::set(flag, true);
}

bool Prop::keepSlot(const KeepSlotUse& use) {
  GameMc* g = game();
  // Item 0 means that no tool takes part. That case and a missing game clip both answer false, as
  // a tool with uses left does.
  if (!use.item || !g) return false;
  if (!Data::all(use.uses)) {
    g->visibletrue(use.item);
    return false;
  }
  g->visiblefalse(use.item);
  // A parent that is not a Clip has no frames to go to and is left as it is.
  if (use.parentFrame)
    if (auto* holder = dynamic_cast<Clip*>(parent())) holder->gotoAndStop(use.parentFrame);
  if (!use.scene.empty()) g->goScene(use.scene);
  return true;
}

void Prop::playsound(const std::string& linkage) {
  if (GameMc* g = game()) g->playsound(linkage);
}

std::vector<Placement> sceneButtonAt(Library& lib, const std::string& symbol, const std::string& to,
                                     const PropArt& art, int frame, Point at) {
  if (to.empty()) return {};
  std::string sym = art.buttonSymbol;
  // A button symbol named by the art is only placed here, so it must be registered elsewhere. The
  // default opening is added under the prop's own name plus `.go`, which keeps the openings of two
  // props apart.
  if (sym.empty()) {
    sym = symbol + ".go";
    lib.add(sym, shapeSymbol(pictured(hotspot(70, 100, "Way through"), art.way), {.hand = true}));
  }
  return {place(sym, to, at.x, at.y, frame, frame, 6)};
}

void Prop::endLevelSoon(const std::string& scene, double ms) {
  // Kept by the game clip, not by this clip: leaving the view now still ends the level.
  GameMc* g = game();
  // With no delay the level ends inside this call. A missing game clip falls through to the timer,
  // where the empty weak pointer makes the task do nothing.
  if (g && ms <= 0) {
    g->endLevel(scene);
    return;
  }
  std::weak_ptr<DisplayObject> weak = g ? g->weak_from_this() : std::weak_ptr<DisplayObject>{};
  rt().loop().setTimeout(ms, [weak, scene] {
    if (auto game = std::dynamic_pointer_cast<GameMc>(weak.lock())) game->endLevel(scene);
  });
}

std::string Prop::takeFunFor(const std::string& child, int item) const {
  // The pickups "ob", "ob1", "ob2" take "takeFun1".. in that order among
  // those the clip has (a clip may begin at "ob1"); "mc" takes "takeFun" and
  // "mc1" "takeFun1"; "pt" + item pickups take "takeFun" + item.
  static const std::vector<std::string> kOb = {"ob", "ob1", "ob2"};
  if (child.rfind("mc", 0) == 0) return "takeFun" + child.substr(2);
  // Names outside the two families go by the item: child `pt7` with item 7 gives `takeFun7`.
  if (std::find(kOb.begin(), kOb.end(), child) == kOb.end()) return "takeFun" + std::to_string(item);
  int rank = 0;
  // The rank counts the children present now, so it depends on the clip. With `ob1` and `ob2`
  // alone, `ob1` gives `takeFun1`; with `ob` there too, it gives `takeFun2`.
  for (auto& ob : kOb) {
    if (getChildByName(ob)) ++rank;
    if (ob == child) break;
  }
  return "takeFun" + std::to_string(rank);
}

void Prop::offer(int item, const std::string& flag, std::vector<std::string> companions) {
  offerChild("pt" + std::to_string(item), item, flag, std::move(companions));
}

void Prop::offerChild(const std::string& child, int item, const std::string& flag,
                      std::vector<std::string> companions) {
  // The pickup must already stand on the current frame; if it does not, nothing is offered.
  DisplayObject* pt = getChildByName(child);
  if (!pt) return;
  // Companions are looked up when the hiding happens, so one that is not on the frame by then is
  // passed over.
  auto hideAll = [this, companions](DisplayObject* p) {
    p->visible = false;
    for (auto& c : companions)
      if (DisplayObject* d = getChildByName(c)) d->visible = false;
  };
  if (Data::flag(flag)) {
    hideAll(pt);
    return;
  }
  pt->buttonMode = true;
  // The handler is kept by the pickup itself, so a shared pointer in it would make the pickup own
  // itself and never be freed.
  std::weak_ptr<DisplayObject> weak = pt->weak_from_this();
  std::string key = takeFunFor(child, item);
  pt->on(Ev::Click, key, [this, weak, item, flag, key, hideAll](Event&) {
    auto p = weak.lock();
    GameMc* g = game();
    // A refused take returns before anything is hidden or unhooked, so the pickup stays and a
    // later tap can try again.
    if (!p || !g || !g->takePickup(item, flag)) return;
    hideAll(p.get());
    p->off(Ev::Click, key);
  });
}

void Prop::showOnly(int item, const std::string& flag) {
  if (DisplayObject* pt = getChildByName("pt" + std::to_string(item))) {
    pt->visible = !Data::flag(flag);
    pt->mouseEnabled = false;
  }
}

// An empty `child` wires the clip itself, and a child missing from the current frame is skipped
// silently. Unwiring needs the same key and event type.
void Prop::wire(const std::string& child, const std::string& key, std::function<void(Event&)> fn, Ev type) {
  DisplayObject* d = child.empty() ? this : getChildByName(child);
  if (!d) return;
  d->buttonMode = true;
  d->on(type, key, std::move(fn));
}

void Prop::unwire(const std::string& child, const std::string& key, Ev type) {
  DisplayObject* d = child.empty() ? this : getChildByName(child);
  if (d) d->off(type, key);
}

void Prop::after(double ms, std::function<void()> task) {
  // The timer does not keep the clip alive while it waits. Once it fires, the locked pointer holds
  // the clip until the task has returned.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  rt().loop().setTimeout(ms, [weak, task = std::move(task)] {
    auto self = weak.lock();
    if (self && self->onStage()) task();
  });
}

Look panelPicture(double w, double h, const std::string& caption, Picture picture) {
  Look l = pictured(panel(w, h, caption, {}, kPanelFace), picture);
  l.fill = Look{}.fill;  // the panel's parchment would tint the picture
  return l;
}

PropArt lockArt(const std::string& caption, int dials, Picture picture, double dialW, double h) {
  PropArt a;
  // Each dial takes its width plus 8, with 40 over for the sides. Four dials of 50 give 272; three
  // give 214, which is raised to 240.
  double w = std::max(240.0, dials * (dialW + 8) + 40);
  a.look = panelPicture(w, h, caption, picture);
  a.rewardAt = {0, -45};
  return a;
}

namespace {

// The art's look grown to `w` x `h` (never shrunk), with what stands beyond its edges.
void growTo(PropArt& art, double w, double h) {
  // For a centred look growing from 200 to 260 wide, `dw` is 60: a child at x 120 moves to 150,
  // one at -120 to -150, and one at 50 stays. With a top-left origin a child at 220 moves to 280,
  // and those left of the look stay.
  double dw = std::max(0.0, w - art.look.w), dh = std::max(0.0, h - art.look.h);
  if (dw == 0 && dh == 0) return;
  // A centred look grows both ways, one from its top-left corner to the right and down.
  double x0 = art.look.centred ? -art.look.w / 2 : 0, y0 = art.look.centred ? -art.look.h / 2 : 0;
  double back = art.look.centred ? 0.5 : 0, on = art.look.centred ? 0.5 : 1;
  auto out = [](double& v, double from, double size, double grow, double backShare, double onShare) {
    if (v > from + size) v += grow * onShare;
    if (v < from) v -= grow * backShare;
  };
  for (Placement& p : art.extra) {
    out(p.x, x0, art.look.w, dw, back, on);
    out(p.y, y0, art.look.h, dh, back, on);
  }
  // The size changes last, because the loop above compares positions with the old edges.
  art.look.w += dw;
  art.look.h += dh;
}

}  // namespace

FaceLayout fitOnFace(PropArt& art, const FaceControls& controls) {
  // The layout is worked out at the present size and reports the size it needs, which growTo then
  // applies.
  FaceLayout lay = layOnFace(art.look.picture, art.look.w, art.look.h, art.look.centred, controls);
  growTo(art, lay.w, lay.h);
  if (paintsOwnControls(art.look.picture)) art.look.variant = kBareFace;
  return lay;
}

void tellSteps(Library& lib, PropArt& art, const std::string& symbol, const std::vector<Span>& parts,
               double w, double y, int total) {
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const Span& part = parts[k];
    // A skipped part still uses up its number: if the second of three is empty, the symbols end in
    // `.say1` and `.say3`.
    if (part.text.empty()) continue;
    std::string say = symbol + ".say" + std::to_string(k + 1);
    lib.add(say, stillShape(label(w + 160, 40, part.text, 16)));
    // A stretch may be given an end past the clip; it is cut to the last frame.
    art.extra.push_back(place(say, "say", 0, y, part.from, std::min(part.to, total), 4));
  }
}

PropArt told(Library& lib, const std::string& symbol, const Told& t) {
  PropArt a;
  a.look = panelPicture(t.w, t.h, t.caption, t.picture);
  a.rewardAt = t.reward;
  // The lines stand 22 beyond half the height: a height of 200 puts them at y 122.
  tellSteps(lib, a, symbol, t.parts, t.w, t.h / 2 + 22, t.total);
  return a;
}

PropArt told(Library& lib, const std::string& symbol, const std::string& caption, Picture picture, int total,
             const std::vector<Span>& parts, double w, double h, Point reward) {
  return told(lib, symbol, Told{caption, picture, total, parts, w, h, reward});
}

PropArt withHit(PropArt a, const std::string& hit) {
  a.hitName = hit;
  return a;
}

PropArt withHits(Library& lib, PropArt a, const std::string& symbol, const std::vector<std::string>& names) {
  // With no names the art keeps whatever `hitName` it already had.
  if (names.empty()) return a;
  a.hitName = names.front();
  for (std::size_t k = 1; k < names.size(); ++k) {
    std::string sym = symbol + ".area." + names[k];
    // This area takes the look's size as it is now, while the first name's area is sized later, in
    // addPropSymbol. Let the look grow before calling this, or the two will differ.
    Look area = label(a.look.w, a.look.h, "");
    area.centred = a.look.centred;
    lib.add(sym, stillShape(area));  // a drop area only: taps go to `mc`
    a.extra.push_back(place(sym, names[k], 0, 0, 1, INT_MAX, 1));
  }
  return a;
}

void addCard(Library& lib, const std::string& symbol, const std::string& caption,
             std::vector<std::string> lines, double w, double h, Picture picture) {
  lib.add(symbol, stillShape(pictured(clue(w, h, caption, std::move(lines)), picture)));
}

Placement codeCard(Library& lib, const std::string& symbol, const std::string& caption,
                   std::vector<std::string> lines, int from, int to, Point at, double w, double h) {
  addCard(lib, symbol, caption, std::move(lines), w, h);
  return place(symbol, "clue", at.x, at.y, from, to, 4);
}

std::string itemPart(Library& lib, const std::vector<Item>& items, int n, double size) {
  std::string sym = "Part_i" + std::to_string(n);
  // The symbol name holds the item number but not the size, so the first size added for an item
  // serves all later calls on this library.
  if (!lib.has(sym)) lib.add(sym, stillShape(itemPicture(items[static_cast<std::size_t>(n)], size)));
  return sym;
}

void addSlot(Library& lib, const std::string& symbol, const std::string& used, int release, int rest,
             const Item& item) {
  PropArt a;
  a.look = panelPicture(70, 70, "", Picture::Slot);
  // The placed item shows from the moment it drops in.
  std::string pic = symbol + ".in";
  lib.add(pic, stillShape(itemPicture(item, 56)));
  a.extra.push_back(place(pic, "in", 0, 0, 2, rest, 4));
  addTarget(lib, symbol, {.flag = used, .release = release, .rest = rest}, a);
}

std::string addPicturePart(Library& lib, const std::string& symbol, const std::string& used, int release,
                           const Look& picture) {
  PropArt a;
  // The clip's own look is an empty label of the picture's size: it draws nothing, so frame 1
  // stays blank until the picture comes in on frame 2.
  a.look = label(picture.w, picture.h, "");
  a.look.centred = true;
  lib.add(symbol + ".in", stillShape(picture));
  // The rest frame is the one after `release`: with `release` 12 the picture shows on frames 2 to
  // 13 and the clip rests on 13.
  a.extra.push_back(place(symbol + ".in", "in", 0, 0, 2, release + 1, 4));
  addTarget(lib, symbol, {.flag = used, .release = release, .rest = release + 1, .twin = true}, a);
  return symbol;
}

Placement pickupAt(int item, Point at, int from, int to, const std::string& name) {
  return place(itemSymbol(item), name.empty() ? "pt" + std::to_string(item) : name, at.x, at.y, from, to, 5);
}

void placeRewards(std::vector<Placement>& own, const std::vector<Reward>& rewards, Point at, int frame) {
  double x = at.x;
  // The step of 76 is taken before placing, which leaves `at` itself free for the first reward:
  // from x 0 the further ones stand at 76 and 152.
  for (auto& r : rewards) own.push_back(pickupAt(r.item, {x += 76, at.y}, frame, frame, r.child));
}

void addPropSymbol(Library& lib, const std::string& symbol, int total, const PropArt& art,
                   std::function<std::shared_ptr<DisplayObject>()> make, std::vector<Placement> own,
                   bool noMc, std::map<int, std::string> labels) {
  Timeline tl = frames(std::max(1, total));
  tl.labels = std::move(labels);
  // A prop drawn as a picture shows what it is itself: its tap area puts no
  // marked square over it (an empty label takes taps and draws nothing).
  auto area = [&](const std::string& name, bool marked) {
    // The areas read the look's final size and origin here, so any change to the art must be made
    // before this call.
    Look a = marked && art.look.picture == Picture::None ? hotspot(art.look.w, art.look.h, "")
                                                         : label(art.look.w, art.look.h, "");
    a.centred = art.look.centred;
    lib.add(symbol + "." + name, shapeSymbol(a));
    tl.placements.push_back(place(symbol + "." + name, name, 0, 0, 1, INT_MAX, 1));
  };
  if (!art.hitName.empty()) area(art.hitName, false);
  // A reward pickup under the tap area's name (a prop whose pickup is `mc`)
  // takes its place: the prop has no tap area then.
  auto named = [&](const std::string& name) {
    return std::any_of(own.begin(), own.end(), [&](const Placement& p) { return p.name == name; });
  };
  // Only the `own` children are searched for the tap name; one in `art.extra` does not hold the
  // area back.
  if (!noMc && !named(art.tapName)) area(art.tapName, true);
  for (auto& p : own) tl.placements.push_back(p);
  for (auto& p : art.extra) tl.placements.push_back(p);
  lib.add(symbol, clipSymbol(art.look, std::move(tl), {.make = std::move(make)}));
}

}  // namespace engine
