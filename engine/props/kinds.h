#pragma once
// The prop and puzzle kinds, each a class configured by one row.
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/props/prop.h"

namespace engine {

// A one-frame clip that offers its pickup.
struct ItemHolderRow {
  int item = 0;
  std::string flag;
  std::string rewardChild;  // the pickup's instance name ("ob", "ob1"; "" "pt" + item)
  // The whole clip is the pickup (drawn as the item, hidden once taken), its tap silent.
  bool whole = false;
};
void addItemHolder(platform::Library& lib, const std::string& symbol, ItemHolderRow row, PropArt art);
// Item holders from a table: each holds one item of `items`, guarded by its
// taken flag, and is drawn as `style` (size, lines, reward place) with the
// row's caption and picture.
struct Item;
struct ToldHolder {
  const char* symbol;
  int item;
  const char* caption;
  platform::Picture picture;
  const char* child = nullptr;  // in place of the table's pickup child
};
// `rewardChild`: every row's pickup child ("ob"; "" "pt" + item).
void addToldHolders(platform::Library& lib, const std::vector<Item>& items,
                    const std::vector<ToldHolder>& rows, const Told& style,
                    const std::string& rewardChild = "");

// A clip without taps that shows exactly while `flag` is set (what an item
// taken elsewhere leaves in its place), deciding on every showing.
struct MirrorRow {
  std::string flag;
  bool whileUnset = false;  // shown exactly while the flag is unset (a picture of what is still there)
  // Without a stop the clip loops over its `frames` and decides again at
  // every pass of frame 1, so it also follows a flag set while it shows.
  bool stops = true;
  int frames = 1;
  // The picture is this child ("ob"), which follows the flag while the clip
  // itself stays; "" the clip is the picture.
  std::string child;
};
void addMirror(platform::Library& lib, const std::string& symbol, MirrorRow row, PropArt art);

// A clue shown without animation: frame 1 rests until every flag of `needs`
// is set, then the clip stands on frame 2, which stores `sets`.
struct StillRevealRow {
  std::vector<std::string> needs;
  std::string sets;
  bool stored = true;  // false: `sets` is set but not written into the record
};
void addStillReveal(platform::Library& lib, const std::string& symbol, StillRevealRow row, PropArt art);

// A click-through clip: it plays on (frame 1 does not stop it) and neither it
// nor its children take a tap, so taps reach what lies beneath it. Drawn at
// `alpha` (a glass pane shows what it covers).
void addClickThrough(platform::Library& lib, const std::string& symbol, PropArt art, int total = 1,
                     double alpha = 1);

// Opened by taps on its child `mc`. One stage guarded by `flag`, or several
// taps in turn (`stages`, no guard: every visit shows it closed). A stage
// whose `release` is 0 has no animation: the tap shows its rest frame at once.
struct OpenStage {
  int release = 0, rest = 0;
  std::string sets;  // flag set and stored by the tap that plays this stage
};
struct OpenableRow {
  std::string flag;
  int release = 0, rest = 0;
  int item = 0;
  std::string itemFlag;
  bool offerItem = true;          // false: the picture shows but is taken elsewhere
  std::vector<Reward> moreItems;  // offered beside `item`, each wired on its own
  std::string onlyIn;             // taps act only while the game clip shows this scene
  std::vector<OpenStage> stages;
  // No guard: every tap replays it and its last frame goes back to frame 1.
  bool replay = false;
  // The last frame ends the level 500 ms later, on this scene ("end", "cong").
  std::string endScene;
  std::string rewardChild;  // the pickup's instance name ("mc1"; "" "pt" + item)
  bool wholeClip = false;   // the clip itself takes the tap (no `mc`): silent, its handler removed
  // The tap is live only while this flag is set, as frame 1 finds it ("" always).
  std::string liveWhile;
  // A child shown on frame 1 exactly when the tap is live (a mark that says so).
  std::string mark;
  std::string sceneButton;  // a scene button on the last frame: a door into that scene
  // A tap that makes no sound, sets the flag without writing it to the
  // record and takes its handler away (the closed prop's one tap).
  bool quietTap = false;
  bool silent = false;  // a tap opens it without the "click"
  // A clue reveal: the last frame sets this flag, unstored, on every showing.
  std::string clue;
};
void addOpenable(platform::Library& lib, const std::string& symbol, OpenableRow row, PropArt art);

// An openable drawn as `picture` with a line telling its steps: closed, opening, `open`.
struct ToldOpenable {
  const char* symbol;
  const char* flag;
  int release, rest, item;
  const char* itemFlag;
  const char* caption;
  platform::Picture picture;
  const char* open = "Open.";
  const char* closed = "Closed. Tap to open it.";
  double w = 300, h = 200;
  std::vector<Reward> more = {};       // offered beside `item`
  platform::Point reward = {0, -20};   // where the rewards stand
  std::vector<std::string> code = {};  // a card on the open frame with these lines (a code inside)...
  const char* codeFor = "";            // ... captioned with the lock they open
  platform::Point codeAt = {0, 0};
};
void addToldOpenables(platform::Library& lib, const std::vector<ToldOpenable>& rows);

// One-stage targets from a table: an item rule plays one from frame 2 to
// `release`; it rests on release + 1 (labelled `restLabel`, "" none) offering
// item `reward` of `items`, with a line for before, during and after.
struct ToldTarget {
  const char* symbol;
  const char* caption;
  platform::Picture picture;
  const char* flag;
  int release, reward;
  const char* before;
  const char* during;
  const char* after;
  // Where a row differs from its table:
  const char* hit = nullptr;           // its own drop area, in place of the table's `hit`
  double w = 300, h = 200;             // the picture's size
  std::vector<std::string> code = {};  // a card on the rest frame with these lines (a code it shows)...
  const char* codeFor = "";            // ... captioned with the lock they open
  platform::Point codeAt = {0, 0};
  bool giveAtRest = false;  // the rest frame gives the reward straight into the column (no pickup)
};
// `hit`: a drop area of that name over each look, for rules that test it ("" none).
void addToldTargets(platform::Library& lib, const std::vector<Item>& items,
                    const std::vector<ToldTarget>& rows, const std::string& restLabel = "",
                    const std::string& rewardChild = "", const std::string& hit = "");

// Played by an item-use rule; also doors (a scene button on the rest frame),
// the exit door (the level ends 500 ms after its rest frame) and the parts of
// an item set (no flag).
struct TargetRow {
  std::string flag;  // frame-1 guard ("" none)
  int release = 0, rest = 0;
  int total = 0;  // beyond `rest`: plays on and wraps to frame 1, where it waits again
  int item = 0;
  std::string itemFlag;
  std::string rewardChild;              // the pickup's instance name ("ob"; "" "pt" + item)
  std::vector<std::string> companions;  // hidden together with the pickup
  int giveBackFrame = 0, giveBackItem = 0;
  // What the give-back frame does in place of giving `giveBackItem` back (a
  // level's own game-clip operation that decides about the kept tool).
  std::function<void(GameMc&)> atGiveBack;
  KeepSlotUse keepSlot;  // the give-back frame decides whether the kept tool goes or shows again
  std::string sceneButton;
  bool exit = false;
  std::string endScene = "end";  // the exit's score scene ("cong" ends a level uncounted)
  bool holdLock = false;         // the exit keeps the input lock on from its rest frame to the end
  // A door into a scene: its rest frame sends the game clip there, the input lock kept on.
  std::string sceneAtRest;
  // The frame before the rest that makes that jump in its place, so that a
  // guard's jump to the rest frame sends nothing (0: the rest frame).
  int sceneFrame = 0;
  bool twin = false;      // a view twin: shows the stages by the flag, with no hit child to play it
  std::string waitLabel;  // the stage label of frame 1, where its rule waits ("a2")
  // The rest frame gives `item` at once, without a pickup, a tap or a sound,
  // whenever it is shown while the item's taken flag is unset.
  bool giveAtRest = false;
  // A clue reveal: the rest frame sets this flag, storing it or not.
  std::string clue;
  bool clueStored = true;
  // The release frame turns the input lock off, then sends the game clip to this scene.
  std::string sceneAtRelease;
  std::string restLabel;  // the stage label of the rest frame ("s3"), where a level names it
  // Shown with its flag set, frame 1 plays the animation again from frame 2
  // (a door whose last frame sends the game clip on) in place of standing at rest.
  bool replays = false;
};
void addTarget(platform::Library& lib, const std::string& symbol, TargetRow row, PropArt art);

// A slot clip of a panel: empty on frame 1, showing `item` once a rule plays
// it, held by `used` on its last frame.
void addSlot(platform::Library& lib, const std::string& symbol, const std::string& used, int release,
             int rest, const Item& item);
// A part clip of an item set drawn as `picture` alone: nothing on frame 1,
// the picture from frame 2 on. A rule plays it from frame 2, which holds the
// input lock to `release`; it rests on release + 1, where `used` sends it on
// every later showing. It takes no tap: the set's drop area takes the item.
// Returns `symbol`, for the set's `partSymbols`.
std::string addPicturePart(platform::Library& lib, const std::string& symbol, const std::string& used,
                           int release, const platform::Look& picture);

// Several items in a fixed order, each played from its rest frame to the next.
// lockOn 0: the stage jumps to its rest with no animation; lockOff 0: the
// lock stays on (an exit's last stage).
struct StagedStep {
  std::string flag;  // the stage's used flag
  int lockOn = 2, lockOff = 0, rest = 0;
  std::string label;       // stage label of its rest frame, where a level names them
  bool tap = false;        // started by a tap on `mc` (which sets `flag`), not by an item
  int giveBack = 0;        // the unlock frame shows this item again in its slot
  std::string startLabel;  // stage label of its first frame ("a1"), where a level names it
  int giveBackFrame = 0;   // where `keepSlot` decides, if not on the unlock frame
  // Played without a rule: the rest before it plays it on once every one of
  // these flags is set; its own flag is then set (not stored) on its rest frame.
  std::vector<std::string> startWhen = {};
  KeepSlotUse keepSlot;  // the unlock frame decides whether the kept tool goes or shows again
};
// A child shown exactly while its flag is set (what is in already).
struct Mark {
  std::string child, flag;
};
struct StagedRow {
  std::vector<StagedStep> steps;
  int item = 0;
  std::string itemFlag;
  std::string rewardChild;  // the pickup's instance name ("ob"; "" "pt" + item)
  std::string sets;         // stored on every arrival at the last rest ("" none)
  bool setsStored = true;   // false: `sets` is set but not written into the record
  std::vector<Reward> moreItems;
  std::vector<Mark> marks;              // set on frame 1 and on every rest frame
  std::string sceneButton;              // on the last frame: a door into that scene
  bool exit = false;                    // the level ends 500 ms after the last frame
  bool twin = false;                    // a view twin: shows the stages by the flags; nothing plays it
  std::function<void(GameMc&)> atLast;  // what else the last frame does
  // The last frame sends the game clip to this scene, the input lock kept on,
  // unless `sceneUnless` is set.
  std::string sceneAtLast, sceneUnless;
  // Stage labels "s1" on frame 1, then "s2", "s3" ... on each stage's start and rest frames.
  bool sLabels = false;
  // Children of the last frame that picture the reward too: hidden with its
  // pickup once taken, never tappable.
  std::vector<std::string> companions;
};
void addStaged(platform::Library& lib, const std::string& symbol, StagedRow row, PropArt art);

inline constexpr int kPartsGuardThemselves = -1;
// An exit door whose frame 1 chooses its state by flags: with `played` set it
// stands on its last frame (and the level ends), else the first state whose
// flag is set is shown or played from its frame, else it waits on frame 1.
// A played state holds the input lock to the end; the last frame stores
// `played` ("" none) and ends the level 500 ms later.
struct DoorState {
  std::string flag;
  int frame = 1;
  bool plays = false;  // plays on from `frame`; else shows it and stops
};
struct ExitDoorRow {
  std::string played;
  std::vector<DoorState> states;  // tested in order
  int rest = 0;                   // the last frame
  std::string sceneButton;        // a scene button on frames 1 .. `buttonTo`
  int buttonTo = 1;
  std::map<int, std::string> labels;  // the states' labels ("a2", "a3")
  // A played state takes the lock on this frame (0: as it starts); one it
  // finds on (handed over from another scene) it keeps from the start.
  int lockFrom = 0;
};
void addExitDoor(platform::Library& lib, const std::string& symbol, ExitDoorRow row, PropArt art);

// Numbered parts filled one by one (the counter rule plays or shows each
// part); once all are in, the set plays to its rest frame and offers its reward.
struct ItemSetRow {
  char letter = 'b';  // the parts are letter + 1.., the hit child letter + "hit"
  std::string partSymbol;
  std::vector<std::string> partSymbols;  // a symbol of its own for each part (in place of `partSymbol`)
  std::vector<platform::Point> parts;    // b1, b2 ... at these places
  std::string partFlags;                 // "coin_hitted" -> coin_hitted1 ...
  // A filled part's frame; 0: a part shows only once filled; kPartsGuardThemselves:
  // each part is a clip with its own guard on its flag (addSlot, addPicturePart), always shown.
  int partFull = 0;
  std::string complete;
  int release = 0, rest = 0;
  int item = 0;
  std::string itemFlag;
  std::string rewardChild;        // the pickup's instance name ("ob"; "" "pt" + item)
  platform::Rect hit;             // the hit child `bhit`, in the clip's units
  std::vector<Reward> moreItems;  // offered beside `item`
  std::string sets;               // stored on every arrival at the rest frame ("" none)
  // The exit door: the rest frame ends the level 500 ms later on this scene
  // ("" none), also when shown with the set already complete.
  std::string endScene;
};
void addItemSet(platform::Library& lib, const std::string& symbol, ItemSetRow row, PropArt art);
// Item sets from a table, each drawn as a box with a place per item of
// `parts` (parts `letter`1.., each showing its item's picture once in), the
// used flags `family` + 1.., opening from frame 2 to `last` with a line for
// before, during and after, and offering item `reward` of `items` there.
struct ToldSet {
  const char* symbol;
  const char* caption;
  const char* wants;
  std::vector<int> parts;
  const char* family;
  const char* complete;
  int last, reward;
  const char* opened = "Open.";
  std::vector<Reward> more = {};  // offered beside `reward`
};
void addToldSets(platform::Library& lib, const std::vector<Item>& items, const std::vector<ToldSet>& rows,
                 char letter, const std::string& rewardChild = "");

// Parts `letter`1.. on frame 1, each shown exactly while its taken flag of
// `flags` is set; once all are, frame 2 offers the joined item on
// `rewardChild`, hidden once taken. No tap but the pickup's, no input lock.
struct AssemblyRow {
  std::vector<std::string> flags;        // part k shows while flags[k - 1] is set
  std::vector<std::string> partSymbols;  // what each part shows
  std::vector<platform::Point> parts;    // where each part stands
  char letter = 'c';
  int item = 0;
  std::string itemFlag;
  std::string rewardChild = "ob";
};
void addAssembly(platform::Library& lib, const std::string& symbol, AssemblyRow row, PropArt art);

// Plays once when its trigger flag is set (or on every showing), storing its
// played flag; afterwards it shows its last frame. Without a played flag it
// plays on every showing while its trigger is set.
struct OneShotRow {
  std::string played;
  std::string trigger;                // "" plays on every showing until played
  std::vector<std::string> triggers;  // more trigger flags, all needed
  int release = 0, rest = 0;          // release 0: the lock stays on to the end
  std::string sets;                   // stored on the rest frame
  std::string sceneButton;
  bool exit = false;             // the level ends 500 ms after the rest frame
  bool playedAtRest = false;     // the played flag is stored on the rest frame, not when the clip starts
  bool playedAtRelease = false;  // the played flag is set on the release frame, not written to the record
  int from = 2;              // it plays from this frame, which holds the lock; later than 2: labelled "a2"
  double exitDelayMs = 500;  // from the rest frame to the end of the level (0: at once)
  std::string endScene = "end";  // the exit's score scene
  // The rest frame sends the game clip to this scene, the input lock kept on.
  std::string sceneAtRest;
};
void addOneShot(platform::Library& lib, const std::string& symbol, OneShotRow row, PropArt art);

// A picture of what a holder elsewhere offers: it loops, and its `pt` + item
// child takes no tap and is hidden on frame 1 once the taken flag is set.
struct TakenPictureRow {
  int item = 0;
  std::string flag;
  int total = 12;
  std::string picture;  // the child's symbol; "" the item's pickup picture (with its name)
};
void addTakenPicture(platform::Library& lib, const std::string& symbol, TakenPictureRow row, PropArt art);

// What stands before a lock's dials: frame 1 waits until `flag` is set, by a
// tap on the cover `mc` (animated: plays frames 2..release, else jumps
// straight on) or by an item set whose parts the level places on frame 1.
struct DialCover {
  std::string flag;
  bool tap = true;
  int release = 0;  // 0: no animation
};

// Dials `letter`1.. advance one frame per tap; the lock opens when each shows
// its target (or, for a pair lock, each pair shows its two values in either
// order) and every gate flag is set.
struct DialLockRow {
  char letter = 'N';
  std::vector<int> targets;
  std::vector<std::pair<int, int>> pairs;  // pair lock: one answer per two dials
  int dialFrames = 0;                      // 0: the highest target, at least 9
  std::vector<std::string> faces;          // what each dial frame shows; default the numbers
  std::string gate;
  std::vector<std::string> gates;  // more gate flags, all needed
  int usesItem = 0;
  std::vector<int> usesItems;  // more items taken back on opening, in this order after `usesItem`
  std::string solved;
  int release = 0, rest = 0;
  int item = 0;
  std::string itemFlag;
  std::vector<Reward> moreItems;  // offered beside `item`
  std::string sceneAtRelease;
  std::string sceneButton;  // a scene button on the last frame, beside the reward
  // A second finished state: the lock rests on `rest` (its label "a2") until
  // `laterFlag` is set, and from then on on `laterFrame`, its last frame.
  std::string laterFlag;
  int laterFrame = 0;
  bool byName = false;     // the tapped child names its dial by the part after its first letter
  std::string sets;        // stored on every arrival at the last frame, also through the guard ("" none)
  bool setsStored = true;  // false: `sets` is set but not written into the record
  // Checked only by a tap on the button `okBut`, which keeps its handler; no
  // frame-1 guard: every showing starts closed with its dials on frame 1.
  bool okBut = false;
  double dialW = 50, dialH = 62;  // at most: rowed on the lock's face, they shrink to fit it
  // Buttons `letter`k that step the displays `display`k (0: the dials are tapped themselves).
  char display = 0;
  // The dials stand from this frame on, after the cover; the opening plays from the next one.
  int dialFrame = 1;
  bool silent = false;       // a tap turns a dial without the "click"
  bool wrap = false;         // a tap on the last symbol turns the dial back to its first
  double openDelayMs = 400;  // from the answer to the opening
  int removesAtRest = 0;     // an item taken out of the column whenever the last frame shows
  DialCover cover;
  // Solving sends the game clip to `jumpTo` 400 ms later in place of the
  // opening (kept by the game clip: leaving the view does not cancel it); the
  // last frame sends it there again while `jumpUntil` ("" never) is unset.
  std::string jumpTo, jumpUntil;
  std::string rewardChild;  // the reward pickup's instance name ("mc", "mc1"; "" "pt" + item)
};
void addDialLock(platform::Library& lib, const std::string& symbol, DialLockRow row, PropArt art);

// A plain dial lock drawn as `picture` with `caption` on its front (where its
// code is), its dials sized to their number; it opens on its last frame, which
// offers its rewards and shows `shows` (the next link's clue) if any.
struct CaptionedLock {
  const char* symbol;
  const char* caption;
  platform::Picture picture;
  std::vector<int> targets;
  std::vector<std::string> gates;
  const char* solved;
  int usesItem = 0;
  int release = 0;  // the last frame is the next one
  Reward reward = {};
  std::vector<Reward> more = {};
  std::vector<std::string> shows = {};
  int dialFrames = 0;
  std::vector<int> usesItems = {};  // more items taken back, in this order after `usesItem`
  char letter = 'N';                // the dials' names: letter + 1..
  bool silent = false;              // taps without the "click"
  platform::Colour mark = 0;        // the lock's colour, shared with its clue (0: the picture's own)
  int rest = 0;                     // the last frame, where it is not release + 1
  double dialW = 0;                 // the dials' width at most (0: 60, or 54 beyond five dials)
  double h = 230;                   // the lock's height
  double openDelayMs = 400;         // from the answer to the opening
};
void addCaptionedLocks(platform::Library& lib, const std::vector<CaptionedLock>& rows);

// Tiles `letter`1.. each showing a face (its frame, 1..faces). A tile picked
// is marked; picking a second swaps the two faces after a pause. The puzzle
// opens when every tile shows its goal face and every gate flag is set.
// A red glow, 0.8 opacity, nothing shown, or the tile's child `mc` on its
// frame 2 (a red frame; frame 1 plain).
enum class TileMark { Glow, Fade, None, Child };
struct TileSwapRow {
  char letter = 'M';
  std::vector<int> start, goal;          // faces by tile, set anew on every showing
  std::vector<platform::Picture> faces;  // what each face shows; drawn in its own colour
  std::vector<std::string> gates;
  bool armOnlyWithGates = false;  // tiles stay inert for a showing that finds a gate unset
  TileMark mark = TileMark::Glow;
  bool onPress = false;         // a tile answers the press, not the click
  double pauseMs = 200;         // from the second pick to the swap and test (0: at once)
  bool lockGame = false;        // the pause holds the game's input lock; else the puzzle alone ignores input
  bool sameTwiceSwaps = false;  // the marked tile picked again swaps with itself; else the pick is dropped
  bool click = true;            // a pick plays "click"
  std::string entry;            // before `tileFrame`: frame 1 waits for this flag
  int tileFrame = 1;            // the tiles stand on this frame; the opening plays from the next one
  double openDelayMs = 400;
  bool dropUnmarks = false;    // a tile picked twice loses its mark with the pick (nothing stays marked)
  bool keepFirstPick = false;  // a tap on the marked tile does nothing: a first pick cannot be taken back
  double holdMs = 0;           // after a swap both tiles stay marked, and input ignored, this long
  bool testAfterHold = false;  // the solve test waits for the end of the hold, not the swap
  bool storeSolved = true;     // false: the solved flag is set without a record entry
  int usesItem = 0;            // taken back from the inventory on solving
  // The rest frame sends the game clip to `sceneAtRest` while `sceneUnless` is unset.
  std::string sceneAtRest, sceneUnless;
  std::string solved;
  int release = 0, rest = 0;  // release 0: the opening holds no lock
  int item = 0;
  std::string itemFlag;
  int columns = 4;
  double tileY = 0, tileSize = 56;
};
void addTileSwap(platform::Library& lib, const std::string& symbol, TileSwapRow row, PropArt art);

// Buttons `letter`1.. with companions `companion`1.. standing on `frame`. A
// press acts only while every `needs` flag is set, else it makes no sound and
// moves nothing; it steps the button (which stays on its last frame,
// `pressed`) and its companion one frame. Once every button shows `pressed`,
// `solved` is stored and, `delayMs` later, the game clip goes to `scene` with
// the input lock on. Shown again solved, the buttons stand pressed.
struct PressRow {
  int frame = 1;
  char letter = 'b', companion = 'c';
  int count = 3;
  int pressed = 2;
  int companionFrames = 6;
  std::vector<std::string> needs;
  std::string solved;
  double delayMs = 400;
  std::string scene;
  std::string caption = "Push";  // on the buttons
  double w = 70;                 // a button's width; the buttons stand in a row on the clip's face
};

// Kinds that follow one another on one clip's timeline. Each stage owns the
// frames [from, to]: its children stand only there and its scripts elsewhere
// are dropped, so a stage whose guard skips to its rest frame (`to` + 1)
// lands on the stage after it. Rows keep their own frame numbers.
struct WaitRow {
  std::string flag;  // stops on its frame; with the flag set goes on to the next stage
  // A rule that sets the flag plays the stage on from its frame: frames
  // `lockOn` to `lockOff` hold the input lock (0: no animation).
  int lockOn = 0, lockOff = 0;
  // Children shown exactly while their flags are set, as its frame finds them
  // (the parts of an item set whose next stage is a puzzle).
  std::vector<Mark> marks;
};
struct ClipStage {
  int from = 1, to = INT_MAX;
  std::variant<DialLockRow, WaitRow, TileSwapRow, PressRow> kind;
};
struct StagesRow {
  std::vector<ClipStage> stages;
  std::map<int, std::string> labels;  // stage labels, e.g. a rule's "a2"
  std::string done;                   // the flag of the last stage, for the navigation map
};
void addStages(platform::Library& lib, const std::string& symbol, StagesRow row, PropArt art);

// A room or zoom button that is a clip: its children (a picture, a caption)
// take no input, so a click reports the button's own name to the navigation.
void addSceneButton(platform::Library& lib, const std::string& symbol, platform::Look look,
                    std::vector<platform::Placement> children = {});

// Buttons that open pages: a link (an address setting) and the share
// buttons, which send the level root's Game_url and Game_Name.
enum class Share { Sharer, Status, Url };
void addLinkButton(platform::Library& lib, const std::string& symbol, platform::Look look,
                   const std::string& setting, const std::string& fallback);
void addShareButton(platform::Library& lib, const std::string& symbol, platform::Look look, Share kind,
                    const std::string& setting, const std::string& fallback);
// The address a share button opens, from the page and the root's two values.
std::string shareAddress(Share kind, const std::string& page, const std::string& url,
                         const std::string& name);

// A laptop whose password is a row of dials: its shut lid (frame 1) opens on
// a tap, which sets `lid`; the keys stand on frame 2 and, once every gate is
// set and they show the password, it plays to `release` and rests on `rest`,
// unlocked, taking `usesItem` back.
struct LaptopLock {
  const char* symbol;
  std::vector<int> password;
  std::vector<std::string> gates;
  int usesItem = 0;
  const char* solved;
  const char* lid;
  int release = 0, rest = 0;
  char letter = 'N';  // the keys' names: letter + 1..
};
void addLaptopLock(platform::Library& lib, const LaptopLock& row);

}  // namespace engine
