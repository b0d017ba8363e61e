#pragma once
// The template every prop and puzzle clip follows: frame 1 stops and guards
// on a flag, the animation holds the input lock, the rest frame offers the
// reward. A clip keeps no state of its own; flags carry it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/symbols.h"
#include "platform/art/faces.h"
#include "platform/clip.h"
#include "platform/look.h"

namespace engine {

class GameMc;

// A further pickup a prop offers on its last frame, beside its first one.
struct Reward {
  int item = 0;
  std::string flag;
  std::string child;  // the pickup's instance name ("ob1"; "" "pt" + item)
};

// The keep-slot decision of a tool used on several targets (its rule hides
// it but keeps its slot), taken on a target's give-back frame: once every
// flag of `uses` is set the tool leaves the column (and the target's parent
// goes to `parentFrame` and stops there, 0: not); else it shows in its slot again.
struct KeepSlotUse {
  int item = 0;
  std::vector<std::string> uses;
  int parentFrame = 0;
  std::string scene;  // once every use is done the game clip goes there
};

class Prop : public platform::Clip {
 public:
  GameMc* game() const;

  // The steps every kind is made of; public, so that a stage of a clip's
  // timeline (engine/props/stage.h) can run them on the clip it belongs to.
  void lockOn() { Data::enablefalse(this); }
  void lockOff() { Data::enabletrue(); }
  // The animation from `from` to `release` holds the input lock.
  void lockDuring(int from, int release);
  // Stops here, and a prop whose `done` flag is set ("": none) goes on to
  // stand at `rest`. True when it went on.
  bool stopOrSkip(const std::string& done, int rest);
  // Sets a flag and writes it into the save record in the same step.
  void store(const std::string& flag, Json value = true);
  // Sets a flag, writing it into the save record only when `stored`.
  void mark(const std::string& flag, bool stored);
  // Takes the keep-slot decision; true when the tool left the column.
  bool keepSlot(const KeepSlotUse& use);
  // The reward pickup "pt" + item: hidden once taken, else a tap takes it.
  void offer(int item, const std::string& flag, std::vector<std::string> companions = {});
  // The same under the row's reward child name ("" the usual "pt" + item).
  void offer(const std::string& child, int item, const std::string& flag,
             std::vector<std::string> companions = {}) {
    offerChild(child.empty() ? "pt" + std::to_string(item) : child, item, flag, std::move(companions));
  }
  void offerChild(const std::string& child, int item, const std::string& flag,
                  std::vector<std::string> companions);
  // The tap handler's name of a pickup child.
  std::string takeFunFor(const std::string& child, int item) const;
  void offer(const std::vector<Reward>& rewards) {
    for (auto& r : rewards) offer(r.child, r.item, r.flag);
  }
  // Shows the pickup's picture without offering it; hidden once taken.
  void showOnly(int item, const std::string& flag);
  // Hand cursor and a click handler on a child (or on the clip, for "").
  void wire(const std::string& child, const std::string& key, std::function<void(platform::Event&)> fn,
            platform::Ev type = platform::Ev::Click);
  void unwire(const std::string& child, const std::string& key, platform::Ev type = platform::Ev::Click);
  // A one-shot delay that is dropped when the clip has left the display by then.
  void after(double ms, std::function<void()> task);
  void playsound(const std::string& linkage);
  // The exit's last step, 500 ms on: the game clip ends the level on `scene`.
  void endLevelSoon(const std::string& scene = "end", double ms = 500);
};

// What a kind draws: the clip's own look, its size and extra children (clues,
// pictures) placed by frame ranges. `rewardAt` is where a pickup or a scene
// button stands, in the clip's units.
struct PropArt {
  platform::Look look;
  std::vector<platform::Placement> extra;
  platform::Point rewardAt{0, -60};
  std::string buttonSymbol;  // a door's scene button; default a way through drawn as `way`
  platform::Picture way = platform::Picture::Doorway;
  std::string hitName;         // a drop area of this name over the look too ("" none)
  std::string tapName = "mc";  // the hit or tap child covering the look
};

// Registers `symbol` with a class made by `make`, a timeline of `total`
// frames, the art, a hit or tap child `art.tapName` covering the look (unless `noMc`)
// and the given extra placements.
void addPropSymbol(platform::Library& lib, const std::string& symbol, int total, const PropArt& art,
                   std::function<std::shared_ptr<platform::DisplayObject>()> make,
                   std::vector<platform::Placement> own = {}, bool noMc = false,
                   std::map<int, std::string> labels = {});

// A scene button `to` (the art's button symbol, else the opening `art.way`) on
// frame `frame` at `at`; none when `to` is empty.
std::vector<platform::Placement> sceneButtonAt(platform::Library& lib, const std::string& symbol,
                                               const std::string& to, const PropArt& art, int frame,
                                               platform::Point at);

// A card showing `lines` under `caption`, drawn as `picture`, added to `lib`
// as `symbol`; taps go through it.
void addCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
             std::vector<std::string> lines, double w = 260, double h = 120,
             platform::Picture picture = platform::Picture::Card);
// The same card (taps go through it), placed as the child "clue" on frames [from, to] of a clip.
platform::Placement codeCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             std::vector<std::string> lines, int from, int to, platform::Point at,
                             double w = 220, double h = 80);

// A pickup child placed on frames [from, to].
platform::Placement pickupAt(int item, platform::Point at, int from, int to, const std::string& name = "");
// The further rewards' pickups, in a row to the right of `at` on `frame`.
void placeRewards(std::vector<platform::Placement>& own, const std::vector<Reward>& rewards,
                  platform::Point at, int frame);

// A panel of `w` x `h` drawn as `picture`, in the picture's own colours.
platform::Look panelPicture(double w, double h, const std::string& caption, platform::Picture picture);

// A lock drawn as what it locks, wide enough for its dials on its front; adding
// the lock grows it further when its picture's face cannot hold them.
PropArt lockArt(const std::string& caption, int dials, platform::Picture picture, double dialW = 50,
                double h = 220);

// Lays `controls` out on the face of the art's picture: the look grows when
// they would not fit, and what stands beyond its edges (the lines under it, a
// clue beside it) moves out with them; a picture that paints a dial or keys
// of its own is drawn without them.
platform::FaceLayout fitOnFace(PropArt& art, const platform::FaceControls& controls);

// Lines `y` below a prop's centre, `w` + 160 wide, each telling what its
// stretch of the frames (up to `total`) shows. Taps go through them.
void tellSteps(platform::Library& lib, PropArt& art, const std::string& symbol,
               const std::vector<Span>& parts, double w, double y, int total);

// A prop drawn as `picture`, with what each stretch of its frames shows said
// in a line under it: the picture shows the thing, the line the step.
struct Told {
  std::string caption;
  platform::Picture picture;
  int total;
  std::vector<Span> parts;
  double w = 300, h = 200;
  platform::Point reward{0, -20};
};
PropArt told(platform::Library& lib, const std::string& symbol, const Told& t);
PropArt told(platform::Library& lib, const std::string& symbol, const std::string& caption,
             platform::Picture picture, int total, const std::vector<Span>& parts, double w = 300,
             double h = 200, platform::Point reward = {0, -20});
// The same art with a drop area `hit` over its look, for the item-use rules.
PropArt withHit(PropArt a, const std::string& hit);
// Drop areas `names` over the whole look, one per name (the first is the art's
// own hit), for rules that tell apart what is dropped on one prop.
PropArt withHits(platform::Library& lib, PropArt a, const std::string& symbol,
                 const std::vector<std::string>& names);

struct Item;
// Item `n`'s picture, `size` square, as a still part symbol "Part_i" + n,
// added to `lib` the first time: what an item set shows in a filled part.
std::string itemPart(platform::Library& lib, const std::vector<Item>& items, int n, double size);
// A slot clip of an item set: empty on frame 1, showing `item` from frame 2,
// when its rule plays it, to its rest frame.
void addSlot(platform::Library& lib, const std::string& symbol, const std::string& used, int release,
             int rest, const Item& item);

}  // namespace engine
