#pragma once
// What a room-escape level tells the engine: one row per scene, item, rule.
// The game clip's timeline, its navigation map and its rules all come from here.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data.h"
#include "platform/display.h"
#include "platform/look.h"
#include "platform/sound.h"

namespace engine {

class GameMc;

// Pass: a frame between scenes whose script only moves on (no bar, no buttons).
enum class SceneKind { Title, Instructions, SetUp, End, Room, Zoom, Closeup, Pass };

// One instance a scene places on the game clip.
struct Child {
  std::string symbol, name;
  double x = 0, y = 0;
  double w = 0, h = 0;  // the size the room stands it at; 0: its symbol's own
};

// A room composed from what stands in it (engine/views.h): the children that
// stand there as pieces, and the pictures of what lies on them.
struct RoomPieces {
  struct Standing {
    std::size_t child;
    platform::Picture picture;
  };
  struct Lying {
    std::size_t child;
    int on = -1;  // the standing piece it lies on; -1: on the floor in front
  };
  std::vector<Standing> standing;
  std::vector<Lying> lying;
};

struct Scene {
  int frame = 0;
  std::string label;
  SceneKind kind = SceneKind::Room;
  std::string room;      // a zoom view's (or a room's down arrow) back target; "" keeps the one set before
  std::string homeRoom;  // where a view that keeps the back target returns when none was set (a continue)
  std::string caption;
  std::vector<Child> children;
  bool stores = true;                   // records itself as the resume scene
  bool storesSaved = true;              // ... and writes "saved"
  std::vector<int> pickups;             // game clip pickups "pt" + N wired here
  std::vector<int> hides;               // pictures "pt" + N hidden once taken
  std::string hidesIn;                  // ... inside this child ("pj", "pl.pl"); "" the game clip's own
  std::string clue;                     // clue-seen flag set and stored on entry
  std::string clueIf;                   // ... only while this flag is set
  bool clueStored = true;               // false: the clue flag is set but not written into the record
  std::function<void(GameMc&)> script;  // what else the frame does
  RoomPieces pieces;                    // a room composed by the engine; none: laid out by the level
};

struct Item {
  std::string name;       // shown on hover
  std::string takenFlag;  // set when the item lands
  std::string closeup;    // inspected there; "" when not inspectable
  platform::Look look;    // the icon
};

// One row of a level's item table: item `id` (the level's named constant,
// 1..), its icon `picture` tinted `colour`. Items of one family that serve
// apart wear a `mark` (a number, a letter) and may take a `variant` of the
// picture (a turned piece, a smaller weight).
struct ItemRow {
  int id = 0;
  const char* name = "";
  const char* flag = "";  // "" for an item that is never taken (a part given by a puzzle)
  const char* closeup = "";
  platform::Colour colour = 0;
  platform::Picture picture = platform::Picture::None;
  const char* mark = "";
  int variant = 0;
};
// The items by id ([0] unused). Every id from 1 to the number of rows must
// stand on exactly one row; a table that skips or repeats one is refused
// (std::logic_error), so a constant never names another row's item.
std::vector<Item> itemTable(const std::vector<ItemRow>& rows);

// Closing the close-up of `item` with `flag` (and every flag of `also`) set
// removes item `remove`, then the items of `more` in order.
struct CloseRemoval {
  std::string item;
  std::string flag;
  int remove = 0;
  std::vector<std::string> also = {};
  std::vector<int> more = {};
};
// At every start of play, `flag` (and every flag of `also`) set removes `item`.
struct ResumeRemoval {
  std::string flag;
  int item = 0;
  std::vector<std::string> also = {};
};

// An item used up once `flag` is set (a clue once its lock is open): it
// leaves when its close-up closes with the flag set, and at every start of play.
struct UsedUp {
  int item;
  std::string flag;
  // Flags needed as well (a reward lying in the item's close-up taken too).
  std::vector<std::string> also = {};
};
enum class Effect {
  Use,       // holder hidden, slot freed, flag stored, target plays, gap closed
  KeepSlot,  // holder hidden but keeps its slot: the target gives the tool back
  Slot,      // the first free slot child that the item meets takes it
  Counter,   // any of several like items into the next free numbered part
  Set,       // each item into its own part, with its own used flag
};

// What a full set (Counter or Set) does to its target once `delayMs` has passed.
enum class AfterSet {
  PlayFrom2,    // plays from frame 2
  PlayOn,       // plays on from where it rests
  GoTo2,        // goes to frame 2 and stops there
  UnlockPlay2,  // turns the input lock off, then plays from frame 2
  Nothing,
  GoScene,  // the game clip goes to the rule's `afterScene`, wherever the player has gone
};

struct UseRule {
  std::vector<std::string> items;
  std::string scene;
  std::string guard;       // must be unset ("" none)
  std::string target;      // child of the game clip; "" the game clip itself (its parts and hit child)
  std::string part;        // Use, KeepSlot: this child of the target plays in its place ("p1")
  std::string hit = "mc";  // child of the target whose box is tested; "" the target
  int onFrame = 1;         // where the target must rest...
  std::string onLabel;     // ... or this stage label
  Effect effect = Effect::Use;
  std::string used;  // set and stored when the rule fires
  int playFrom = 2;  // 0: plays on from the frame where it rests
  std::string playLabel;
  // Slot: the slot children in order, the frame each item puts its slot on,
  // and the flag family that records a slot's content ("wc" -> wc1..).
  std::vector<std::string> slots;
  int slotFrame = 0;
  std::string slotFlags;
  // Counter: the parts in order, their used-flag family and the set-complete flag.
  // Set: items[k] goes into slots[k] and sets counterFlags + (k + 1).
  std::string counterFlags;
  std::vector<int> order;  // Counter: the part numbers (1..) in the order they fill; empty: 1, 2 ...
  bool showPart = false;   // Counter, Set: a filled part is shown, not played
  std::string complete;
  double delayMs = 300;
  AfterSet after = AfterSet::PlayFrom2;
  std::string afterScene;  // GoScene: the scene the game clip goes to
  // Items a full set takes from the inventory with its `after` step, in this
  // order; these run also when the target has left the scene by then.
  std::vector<int> afterRemoves;
  // Further flags that must all be set, and other clips of the game clip
  // (paths such as "bmc1") that must rest on the given frames.
  std::vector<std::string> needs;
  std::vector<std::pair<std::string, int>> resting;
  // Set: the hit child of each item, items[k] against hits[k] (empty: `hit` for all).
  std::vector<std::string> hits;
  // The hit child must meet the holder in drawn pixels (HitTest), not only in its box.
  bool exact = false;
  // A game-clip child shown when the rule fires; nothing plays. With no
  // `target` the hit child is the game clip's own and no frame is tested.
  std::string shows;
  // The holder is tested against the target's parent clip, not the target:
  // a peg ("tree.i1") is hit through the tree that holds it.
  bool hitParent = false;
  // Use, KeepSlot: the target goes to this label and stops there, nothing plays.
  std::string stopLabel;
};

// The revision with the tap effect: `effect_mc` (a `spark_30`) on every
// scene of play replays at each press that reaches the game clip until
// `gameEnd`; effect sounds need the music on as well as the effects.
struct TapEffect {
  bool on = false;
  bool gameEndAtTap = false;  // the exit's tap sets gameEnd; else the first step of the end
};

// The name the rules and the inventory give item `id` ("i7"), and of several.
std::string itemName(int id);
std::vector<std::string> itemNames(const std::vector<int>& ids);

// The rule of one item on `target`'s child `hit` in `scene`, guarded by and setting `flag`.
UseRule useRule(int item, const std::string& scene, const std::string& target, const std::string& hit,
                const std::string& flag);
// The same for any one of several items (like coins, any of which fits).
UseRule useRule(const std::vector<int>& items, const std::string& scene, const std::string& target,
                const std::string& hit, const std::string& flag);
// A stage of a chain: any of `items` on the target's `hit` while it rests at
// the stage label `at` (frame 1 when "") sets `flag` and plays the target on from there.
UseRule stageRule(std::vector<std::string> items, const std::string& scene, const std::string& target,
                  const std::string& hit, const std::string& flag, const std::string& at = "");
// A Counter or Set rule: items[k] into the part parts[k], with the used flags
// `family` + 1.. and the set-complete flag `complete`.
UseRule setRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                const std::string& target, const std::string& hit, std::vector<std::string> parts,
                const std::string& family, const std::string& complete, AfterSet after);

struct Title {
  double delayMs = 2000;
  platform::Point play{292.65, 428.7}, cont{506.1, 428.7}, more{719.6, 428.7};
  std::string moreSymbol = "MoreButton";  // the third button, a clip of the level
};
// The title many levels show: Play, Continue and the third button in a row
// at height `y` (x 290, 510, 705.05), flying in 500 ms after it shows.
Title titleRow(double y);

// The game clip's form at the edges of play. The default is the resumable
// form; `leanForm()` the lean one, whose record only Continue reads.
struct Form {
  bool titleRestores = true;      // the title copies a saved record into the flags; else Continue does
  bool titleFlyIn = true;         // the three title buttons fly in; else Play and Continue stand placed
  bool playStoresLangvar = true;  // Play writes "langvar"; else it always resets and clears the record
  bool effectsButton = true;      // `effectsoundbtn` on the bar
  bool playAgainAtRoot = false;   // play again sends the level root to its frame 2
  // The title offers Play and Instructions (`instbtn`) only and clears a
  // record holding "saved" without resetting; Play stores "langvar" and goes
  // to "game"; the instructions' back button returns to the title.
  bool freshStart = false;
  // Play again: the level root's frame 2 holds a new game clip, on its title.
  bool newGameAtRoot = false;
};
// The lean form: a title that reads nothing, Play always afresh, no effects
// button, play again through the level root.
Form leanForm();
// The fresh-start form: never continues; the record is written but never read.
// Play again sends the level root to its frame 2, which holds a new game clip.
Form freshStartForm();

// The play area and inventory column of the screen.
struct Layout {
  platform::Rect scene{0, 45, 680, 435};
  double inventoryX = 686, inventoryY = 48;
  double inventoryView = 430;  // the column's visible height
  double holderSize = 80, holderStep = 86;
};

// The instructions screen's lines: the level's goal, what the column's items
// show when tapped, and how the engine plays.
std::vector<std::string> howToPlay(const std::string& goal, const std::string& inspect);

// A scene row by its frame, label, kind, caption and children.
Scene makeScene(int frame, const std::string& label, SceneKind kind, const std::string& caption,
                std::vector<Child> children = {});

// The title "start" (frame 1, captioned `title`), "inst" (11) and "game" (21) that most levels open with;
// a level whose instructions and set-up stand on other frames names them.
std::vector<Scene> openingScenes(const std::string& title, int instFrame = 11, int gameFrame = 21);

struct LevelTables {
  std::string name = "Level";
  std::string record = "abcd";  // the name of the level's save record
  int totalFrames = 90;
  std::vector<Scene> scenes;       // every labelled frame of the game clip
  std::vector<std::string> rooms;  // names the navigation handler follows
  std::vector<Item> items;         // index = item frame; [0] unused
  std::vector<CloseRemoval> closeRemovals;
  std::vector<ResumeRemoval> resumeRemovals;
  std::vector<UseRule> rules;
  bool rulesNeedVisible = true;
  // Navigation and release listen on the stage, the whole display: a release
  // anywhere tests the rules, a click acts only inside the level movie.
  bool stageListeners = false;
  Title title;
  Form form;
  TapEffect tapEffect;
  Layout layout;
  int slots = 49;
  std::vector<Data::Flag> flags;
  // Scene buttons that act only while a flag is set: unset, a tap does
  // nothing (no scene change, no sound) and the navigation map leaves them out.
  std::map<std::string, std::string> navGates;
  // Where every pick-up flight starts, in the game clip's units; none: at the pointer.
  std::optional<platform::Point> flightFrom;
  std::map<std::string, platform::Voice> sounds = {{"soundBg", platform::Voice::Music},
                                                   {"arrowsnd", platform::Voice::Slide},
                                                   {"itemcollect", platform::Voice::Pick},
                                                   {"click", platform::Voice::Click}};
  std::vector<std::string> instructions;
  platform::Setting setting = platform::settings::kHouse;  // where the level is
  // Rooms that are somewhere else than the rest of the level (the garden
  // behind the house); a view is drawn in the setting of the room it goes back to.
  std::map<std::string, platform::Setting> roomSettings;

  const Scene* scene(const std::string& label) const;
  // Where a scene is drawn: its own setting, its room's, or the level's.
  platform::Setting settingOf(const Scene& s) const;
  const Scene* sceneAt(int frame) const;
  int frameOf(const std::string& label) const;
};

// The close and resume removals of every item of `used`, in order.
void addUsedUp(LevelTables& l, const std::vector<UsedUp>& used);
// Items used up together once `flag` (and every flag of `also`) is set: all
// of them leave when the close-up of any one closes, and at every start of play.
void addUsedUpTogether(LevelTables& l, const std::vector<int>& items, const std::string& flag,
                       const std::vector<std::string>& also = {});
// The room names "main1".."main<count>" that the navigation follows.
std::vector<std::string> mainRooms(int count);

// The tables a fresh-start level begins with: its name, frame count and
// rooms "main1".."main<rooms>", the fresh-start form, and rules that hit
// their target's whole box without asking whether the holder shows.
LevelTables freshStartTables(const std::string& name, int totalFrames, int rooms);

}  // namespace engine
