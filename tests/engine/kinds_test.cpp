// Dial locks that take several items back, counters with their own slot
// order, tile swaps, doors that keep the lock, exits started by two flags,
// close-up removal and room pictures inside a child.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Plays a second level, made for the puzzle and door kinds, and checks their flags, frames and the
// input lock. These tables and kindLibrary belong together: rules name targets, hit areas and
// slots by the child names the library places, and both sides share flag names. KindTest starts a
// game on them, and TileTest adds helpers that run the same steps on two tile rows set up
// differently. Most tests store flags or pick items, show a scene, act, and advance the clock past
// the pause or the animation before reading the result. The lock is checked along the way, since
// some kinds must hold it and others must give it back.
const LevelTables& kindTables() {
  static const LevelTables l = [] {
    // Starts from empty tables, not from miniTables, so every sound, item and flag this level
    // needs has to be listed here.
    LevelTables t;
    t.totalFrames = 30;
    t.scenes = {
        sceneRow(1, "start", SceneKind::Title), sceneRow(6, "inst", SceneKind::Instructions),
        sceneRow(11, "game", SceneKind::SetUp),
        sceneRow(12, "main1", SceneKind::Room, {{"Taker", "taker", 200, 200}}),
        sceneRow(13, "main2", SceneKind::Room, {{"Counter", "counter", 300, 200}}),
        sceneRow(14, "main3", SceneKind::Room, {{"Glowing", "glow", 170, 200}, {"Fading", "fade", 480, 200}}),
        sceneRow(15, "zoom1", SceneKind::Zoom, {{"Door", "door", 300, 200}}, "main1"),
        sceneRow(16, "main4", SceneKind::Room, {{"Twin", "twin", 300, 200}}),
        sceneRow(17, "zoom2", SceneKind::Zoom, {{"Wheels", "wheels", 300, 200}}, "main1"),
        sceneRow(18, "iner1", SceneKind::Closeup),
        sceneRow(19, "main5", SceneKind::Room, {{"Pics", "pj", 300, 200}}),
        sceneRow(20, "main6", SceneKind::Room, {{"Outer", "pl", 300, 200}}),
        sceneRow(21, "main7", SceneKind::Room, {{"Early", "early", 170, 200}, {"Late", "late", 480, 200}}),
        // A door into a room whose exit door takes the lock over.
        sceneRow(22, "zoom3", SceneKind::Zoom, {{"Door2", "door2", 300, 200}}, "main1"),
        sceneRow(23, "main8", SceneKind::Room, {{"Leave", "leave", 300, 200}}),
        sceneRow(30, "end", SceneKind::End)};
    t.rooms = {"main1", "main2", "main3", "main4", "main5", "main6", "main7", "main8"};
    // Rows 10 and 11 are main5 and main6, counted from 0 in the list above; a row added earlier
    // would shift them. Each hides the pictures of items 1 and 3.
    t.scenes[10].hides = t.scenes[11].hides = {1, 3};
    t.scenes[10].hidesIn = "pj";
    // A path of two steps: the Outer clip is placed as pl and holds Pics, again under the name pl.
    t.scenes[11].hidesIn = "pl.pl";
    UseRule door;
    door.items = {"i4"};
    door.scene = "zoom1";
    door.target = "door";
    // One flag both guards the rule and records its use, so the door takes its item once.
    door.guard = door.used = "opened";
    // Copied after items and the flags are filled in; what differs between the two doors is set
    // below.
    UseRule door2 = door;
    door2.scene = "zoom3";
    door2.target = "door2";
    door2.guard = door2.used = "opened2";
    UseRule counter;
    counter.items = {"i5", "i6", "i8"};
    counter.scene = "main2";
    counter.target = "counter";
    counter.hit = "bhit";
    counter.effect = Effect::Counter;
    counter.slots = {"b1", "b2", "b3"};
    counter.counterFlags = "part";
    // The n-th drop fills the n-th part named here, so the second item goes to part 3 and the
    // third to part 2, whichever items they are.
    counter.order = {1, 3, 2};
    counter.complete = "allparts";
    UseRule wheels;
    wheels.items = {"i5", "i6"};
    wheels.scene = "zoom2";
    wheels.target = "wheels";
    wheels.hit = "ihit";
    wheels.effect = Effect::Set;
    wheels.slots = {"i1", "i2"};
    wheels.counterFlags = "wheel";
    // Filling both wheels stores w1, which is also one of the two triggers of the Wheels one-shot.
    wheels.complete = "w1";
    wheels.after = AfterSet::Nothing;
    t.rules = {counter, door, wheels, door2};
    t.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    // Row 0 is a blank entry, so that items[k] is item k and the indexes 2 and 7 below mean those
    // items.
    for (int k = 0; k <= 8; ++k)
      t.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    // Items 2 and 7, a pair inspected in one close-up, both go once `gate` is set.
    t.items[2].closeup = t.items[7].closeup = "iner1";
    // Each row names the item that was open, the flag that must be set and the item to remove.
    // Both items are listed under both openings, so the pair goes whichever one was looked at.
    t.closeRemovals = {{"i7", "gate", 7}, {"i7", "gate", 2}, {"i2", "gate", 7}, {"i2", "gate", 2}};
    auto add = [&](std::vector<Data::Flag> f) { t.flags.insert(t.flags.end(), f.begin(), f.end()); };
    add(family("taken", 8));
    add(family("solved", 4));
    add(family("part", 3));
    add({{"allparts"},
         {"g1"},
         {"g2"},
         {"inB"},
         {"solvedA"},
         {"solvedB"},
         {"opened"},
         {"opened2"},
         {"w1"},
         {"w2"},
         {"gate"}});
    add(family("wheel", 2));
    add({{"go"}, {"early"}, {"late"}});
    return t;
  }();
  return l;
}

std::shared_ptr<Library> kindLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  // Item 3 is the lock's main item and item 1 an extra. One tap on the dial N1 is enough to solve
  // it.
  addDialLock(*lib, "Taker",
              {.targets = {2}, .usesItem = 3, .usesItems = {1}, .solved = "solved1", .release = 4, .rest = 5},
              box);
  for (int k = 1; k <= 3; ++k)
    addTarget(*lib, "Part" + std::to_string(k), {.flag = "part" + std::to_string(k), .release = 3, .rest = 4},
              box);
  lib->add("CounterHit", shapeSymbol(label(160, 120, "")));
  // The child names b1 to b3 and bhit are those the counter rule lists as its slots and its hit
  // area.
  lib->add(
      "Counter",
      clipSymbol(box.look,
                 frames(4, {place("CounterHit", "bhit", 0, 0, 1, 4, 1), place("Part1", "b1", -50, 0, 1, 1, 2),
                            place("Part2", "b2", 0, 0, 1, 1, 2), place("Part3", "b3", 50, 0, 1, 1, 2)})));
  PropArt board;
  board.look = panel(280, 220, "tiles", {}, kPanelFace);
  // Swapping tiles 1 and 2 turns 1, 2, 3 into the goal 2, 1, 3. With armOnlyWithGates the tiles do
  // not react at all in a showing without g1.
  addTileSwap(*lib, "Glowing",
              {.start = {1, 2, 3},
               .goal = {2, 1, 3},
               .faces = {Picture::Star, Picture::Heart, Picture::Gem},
               .gates = {"g1"},
               .armOnlyWithGates = true,
               .solved = "solvedA",
               .release = 4,
               .rest = 5,
               .item = 8,
               .itemFlag = "taken8"},
              board);
  // Here too swapping tiles 1 and 2 reaches the goal, 2, 1, 2, 1. The tiles stand on frame 2,
  // which the clip shows once inB is set, and they are named with the letter b. Without g2 they
  // still swap, but the goal does not open.
  addTileSwap(*lib, "Fading",
              {.letter = 'b',
               .start = {1, 2, 2, 1},
               .goal = {2, 1, 2, 1},
               .faces = {Picture::Star, Picture::Heart},
               .gates = {"g2"},
               .mark = TileMark::Fade,
               .onPress = true,
               .pauseMs = 50,
               .lockGame = true,
               .sameTwiceSwaps = true,
               .click = false,
               .entry = "inB",
               .tileFrame = 2,
               .openDelayMs = 0,
               .solved = "solvedB",
               .release = 5,
               .rest = 6},
              board);
  addTarget(*lib, "Door", {.flag = "opened", .rest = 6, .sceneAtRest = "main4"}, box);
  // Shares the flag opened with Door, so it shows the same state in main4, but as a twin it has no
  // mc to drop on.
  addTarget(*lib, "Twin", {.flag = "opened", .rest = 6, .twin = true}, box);
  addTarget(*lib, "Door2", {.flag = "opened2", .rest = 6, .sceneAtRest = "main8"}, box);
  // Its trigger is the flag Door2 stores, so it starts as soon as that door has sent the game into
  // main8.
  addOneShot(*lib, "Leave", {.trigger = "opened2", .rest = 8, .exit = true}, box);
  PropArt wheels = box;
  // Has to match the hit name in the wheels rule. The copy of the art leaves box unchanged for the
  // symbols added after it.
  wheels.hitName = "ihit";
  addTarget(*lib, "Wheel1", {.flag = "wheel1", .release = 3, .rest = 4}, box);
  addTarget(*lib, "Wheel2", {.flag = "wheel2", .release = 3, .rest = 4}, box);
  wheels.extra = {place("Wheel1", "i1", -30, 0, 1, 1, 2), place("Wheel2", "i2", 30, 0, 1, 1, 2)};
  // Two one-shots storing their played flag on starting, or on their rest frame.
  addOneShot(*lib, "Early", {.played = "early", .trigger = "go", .release = 11, .rest = 12}, box);
  addOneShot(*lib, "Late",
             {.played = "late", .trigger = "go", .release = 11, .rest = 12, .playedAtRest = true}, box);
  // Needs both flags before it runs and leads out of the game. It carries the two wheels as extra
  // children, so one clip is both the drop target and the exit.
  addOneShot(*lib, "Wheels", {.triggers = {"w1", "w2"}, .rest = 8, .exit = true}, wheels);
  lib->add("Pics", clipSymbol(box.look, frames(1, {place(itemSymbol(1), "pt1", -30, 0),
                                                   place(itemSymbol(3), "pt3", 30, 0)})));
  lib->add("Outer", clipSymbol(box.look, frames(1, {place("Pics", "pl", 0, 0)})));
  addEngineSymbols(*lib, kindTables(), [] { return make<GameMc>(kindTables()); });
  return lib;
}

class KindTest : public EngineTest {
 protected:
  GameMc& playKinds() { return playLibrary(kindLibrary()); }
  // The path has to lead to a clip in the scene now on show, since the result is used directly.
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

TEST_F(KindTest, AnOpenedLockTakesBackEachOfItsItemsThatIsHeld) {
  struct Case {
    std::vector<int> held, left;
  };
  // The second row picks the items in another order. The last row opens the lock without item 3 or
  // 1 and loses nothing.
  const Case cases[] = {
      {{1, 2, 3, 4}, {2, 4}},
      {{3, 4, 1}, {4}},
      {{2, 3}, {2}},  // item 1 is not held: nothing else goes
      {{2, 4}, {2, 4}},
  };
  for (auto& c : cases) {
    GameMc& g = playKinds();
    for (int i : c.held) pick(i);
    // The dial is solved by the tap alone; the items are taken back as part of opening, before the
    // clock moves.
    tap(g.at("taker.N1"));
    EXPECT_TRUE(Data::flag("solved1"));
    EXPECT_EQ(shownItems(), c.left);
    advance(1000);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(KindTest, ACounterFillsItsPartsInItsOwnOrder) {
  // Whichever like item comes, the n-th one fills the n-th part of the order.
  struct Case {
    std::vector<int> items;
  };
  for (auto c : {Case{{5, 6, 8}}, Case{{8, 5, 6}}}) {
    GameMc& g = playKinds();
    for (int i : c.items) pick(i);
    g.goScene("main2");
    // The flags in the order in which they should fill, part 3 before part 2.
    const char* filled[] = {"part1", "part3", "part2"};
    for (std::size_t k = 0; k < c.items.size(); ++k) {
      drop(c.items[k], "counter.bhit");
      // After drop k the first k + 1 flags of that list are set and the rest are not: after the
      // second drop part1 and part3 are on and part2 is still off.
      for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(Data::flag(filled[j]), j <= k) << k << " " << j;
      // Lets the filled part play to its rest frame before the next drop.
      advance(300);
    }
    EXPECT_TRUE(Data::flag("allparts"));
    EXPECT_EQ(shownItems(), std::vector<int>{});
    advance(1000);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(KindTest, ADoorSendsTheGameOnWithTheLockStillOn) {
  GameMc& g = playKinds();
  pick(4);
  // Seen first while opened is not set, to compare with frame 6 after the door has opened.
  g.goScene("main4");
  // The twin shows the closed door and takes nothing.
  EXPECT_EQ(frameOf("twin"), 1);
  EXPECT_EQ(g.at("twin.mc"), nullptr);
  g.goScene("zoom1");
  drop(4, "door.mc");
  EXPECT_TRUE(Data::flag("opened"));
  EXPECT_TRUE(Data::locked());
  // The door runs to its rest frame, and that is where it changes the scene.
  advance(1000);
  EXPECT_EQ(g.currentLabel(), "main4");
  // The door left the stage and nothing in the room took the lock over: it is off.
  EXPECT_FALSE(Data::locked());
  EXPECT_EQ(frameOf("twin"), 6);
  // Shown again, the open door sends the game straight on.
  g.goScene("zoom1");
  // No time passes here: the open door comes up on its rest frame and sends the game on within the
  // same goScene.
  EXPECT_EQ(g.currentLabel(), "main4");
  EXPECT_FALSE(Data::locked());
}

TEST_F(KindTest, AnExitDoorTakesOverTheLockADoorSentOnIntoItsRoom) {
  GameMc& g = playKinds();
  pick(4);
  g.goScene("zoom3");
  drop(4, "door2.mc");
  // From the drop to the score scene, input never comes back on.
  for (int step = 0; step < 200 && g.currentLabel() != "end"; ++step) {
    EXPECT_TRUE(Data::locked()) << g.currentLabel() << " step " << step;
    // Stops at the first gap in the lock, so that one break is reported once.
    if (!Data::locked()) break;
    advance(20);
  }
  EXPECT_EQ(g.currentLabel(), "end");
}

TEST_F(KindTest, ASetTargetStartsTheExitOnlyWithBothFlags) {
  struct Case {
    bool w1, w2, ends;
  };
  const Case cases[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (auto& c : cases) {
    GameMc& g = playKinds();
    if (c.w1) g.storeFlag("w1");
    if (c.w2) g.storeFlag("w2");
    g.goScene("zoom2");
    // The exit has to start while the scene is being shown, so the lock tells the cases apart
    // before the clock moves.
    EXPECT_EQ(Data::locked(), c.ends);
    advance(1200);
    EXPECT_EQ(g.currentLabel(), c.ends ? "end" : "zoom2");
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(KindTest, FillingTheSetDoesNotStartTheExitUntilItIsShownAgain) {
  GameMc& g = playKinds();
  // With w2 already stored, w1 is the one flag missing, and the second drop completes it.
  g.storeFlag("w2");
  pick(5);
  pick(6);
  g.goScene("zoom2");
  drop(5, "wheels.ihit");
  // The first wheel plays to its rest before the second item is dropped.
  advance(500);
  drop(6, "wheels.ihit");
  advance(1200);
  EXPECT_TRUE(Data::flag("w1"));
  // Both triggers are set by now, but they are looked at when the scene is shown, so the clip
  // still stands on its first frame.
  EXPECT_EQ(frameOf("wheels"), 1);
  EXPECT_FALSE(Data::locked());
  g.goScene("main1");
  g.goScene("zoom2");
  advance(1200);
  EXPECT_EQ(g.currentLabel(), "end");
}

TEST_F(KindTest, AOneShotStoresItsPlayedFlagWhenItStartsOrOnItsRest) {
  struct Case {
    const char* clip;
    bool storedAtStart;
  };
  for (auto c : {Case{"early", true}, Case{"late", false}}) {
    SCOPED_TRACE(c.clip);
    GameMc& g = playKinds();
    g.storeFlag("go");
    g.goScene("main7");
    advance(100);
    EXPECT_GT(frameOf(c.clip), 1);
    EXPECT_EQ(Data::flag(c.clip), c.storedAtStart);
    // Left while it plays: the one stored at its start is skipped to its end,
    // the other plays again from its start.
    g.goScene("main1");
    g.goScene("main7");
    // The early clip finds its flag and goes straight to rest frame 12. The late one has stored
    // nothing yet, so it starts over and has just left frame 1.
    EXPECT_EQ(frameOf(c.clip), c.storedAtStart ? 12 : 2);
    advance(1000);
    EXPECT_EQ(frameOf(c.clip), 12);
    EXPECT_TRUE(Data::flag(c.clip));
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(KindTest, ClosingACloseUpRemovesByTheItemItShowed) {
  struct Case {
    std::vector<int> held;
    int inspected;
    bool gate;
    std::vector<int> left;
  };
  // With the gate set, both of the pair go, whichever was opened and in whichever order they were
  // picked. The fourth row holds only item 7, so the removal of item 2 finds nothing to take.
  // Without the gate all three stay.
  const Case cases[] = {
      {{2, 7, 5}, 7, true, {5}}, {{7, 2, 5}, 7, true, {5}},        {{7, 2, 5}, 2, true, {5}},
      {{7, 5}, 7, true, {5}},    {{2, 7, 5}, 7, false, {2, 7, 5}},
  };
  for (auto& c : cases) {
    GameMc& g = playKinds();
    for (int i : c.held) pick(i);
    if (c.gate) g.storeFlag("gate");
    // Found by item name, as the slot depends on the order of picking.
    g.downFun(g.holderOf("i" + std::to_string(c.inspected)));
    g.upFun();
    EXPECT_EQ(g.currentLabel(), "iner1");
    g.zoomFun("closeBtn");
    EXPECT_EQ(g.currentLabel(), "main1");
    EXPECT_EQ(shownItems(), c.left);
  }
}

TEST_F(KindTest, ARoomHidesTakenPicturesInsideItsChild) {
  struct Case {
    const char* room;
    const char* pictures;
  };
  for (auto c : {Case{"main5", "pj"}, Case{"main6", "pl.pl"}}) {
    SCOPED_TRACE(c.room);
    GameMc& g = playKinds();
    // Item 3 alone is taken, so pt1 shows that the room hides by each picture's own item and not
    // the whole group.
    pick(3);
    g.goScene(c.room);
    std::string in = std::string(c.pictures) + ".pt";
    EXPECT_TRUE(g.at(in + "1")->visible);
    EXPECT_FALSE(g.at(in + "3")->visible);
  }
}

// The two rows: a red glow and the puzzle's own 200 ms pause, or 0.8 opacity,
// a press and a 50 ms input lock.
struct Board {
  const char* clip;
  const char* tile;  // tile path prefix
  const char* gate;
  // In milliseconds; it has to agree with the pause the library gives each row, because the tests
  // wait this long plus 10.
  double pause;
  bool glows;
};
const Board kBoards[] = {{"glow", "glow.M", "g1", 200, true}, {"fade", "fade.b", "g2", 50, false}};

class TileTest : public KindTest {
 protected:
  // Flags are stored before main3 is shown, since a row reads its gate and its entry flag at that
  // point. inB matters to the fading row and is set for both.
  GameMc& open(const Board& b, bool gate) {
    GameMc& g = playKinds();
    g.storeFlag("inB");
    if (gate) g.storeFlag(b.gate);
    g.goScene("main3");
    return g;
  }
  // Joins the prefix and the number, as in glow.M1 or fade.b1. A tile's current frame is the face
  // it shows.
  Clip& tile(const Board& b, int k) { return *game().as<Clip>(b.tile + std::to_string(k)); }
  void pickTile(const Board& b, int k) { tap(&tile(b, k)); }
  // The glowing row marks a pick with a glow filter, the other by lowering the tile's opacity.
  bool marked(const Board& b, int k) { return b.glows ? tile(b, k).glow.has_value() : tile(b, k).alpha < 1; }
};

TEST_F(TileTest, TwoPicksAreMarkedThenSwappedAfterThePause) {
  for (auto& b : kBoards) {
    SCOPED_TRACE(b.clip);
    GameMc& g = open(b, true);
    EXPECT_EQ(frameOf(b.clip), b.glows ? 1 : 2);
    pickTile(b, 1);
    EXPECT_TRUE(marked(b, 1));
    EXPECT_FALSE(marked(b, 2));
    pickTile(b, 3);
    EXPECT_TRUE(marked(b, 3));
    // The pause: the game's input lock, or the puzzle alone deaf to a third pick.
    EXPECT_EQ(Data::locked(), !b.glows);
    pickTile(b, 2);
    EXPECT_FALSE(marked(b, 2));
    // The faces must not change until the pause is over.
    EXPECT_EQ(tile(b, 1).currentFrame(), 1);
    advance(b.pause + 10);
    // Tiles 1 and 3 trade places: 1, 2, 3 becomes 3, 2, 1 and 1, 2, 2, 1 becomes 2, 2, 1, 1.
    // Neither is the goal, so the rows stay unsolved and go back to their start when shown again.
    EXPECT_EQ(tile(b, 1).currentFrame(), b.glows ? 3 : 2);
    EXPECT_EQ(tile(b, 3).currentFrame(), 1);
    EXPECT_FALSE(marked(b, 1) || marked(b, 3));
    EXPECT_FALSE(Data::locked());
    // The next pick starts a new pair; shown again, the start faces are back.
    pickTile(b, 2);
    EXPECT_TRUE(marked(b, 2));
    g.goScene("main1");
    g.goScene("main3");
    EXPECT_EQ(tile(b, 1).currentFrame(), 1);
    EXPECT_FALSE(marked(b, 2));
  }
}

TEST_F(TileTest, TheSameTileTwiceIsDroppedOrSwappedWithItself) {
  for (auto& b : kBoards) {
    SCOPED_TRACE(b.clip);
    open(b, true);
    pickTile(b, 1);
    pickTile(b, 1);
    advance(b.pause + 10);
    EXPECT_EQ(tile(b, 1).currentFrame(), 1);
    // The glow stays on the dropped pick; the swap with itself clears the mark.
    EXPECT_EQ(marked(b, 1), b.glows);
    EXPECT_FALSE(Data::locked());
    // Either way no pick is pending: the next two swap with each other.
    pickTile(b, 2);
    // If tile 1 were still pending, the pick of tile 2 would have swapped with it and tile 1 would
    // show face 2. In the fading row tiles 2 and 3 have the same face, so there the check on tile
    // 1 is the one that tells.
    pickTile(b, 3);
    advance(b.pause + 10);
    EXPECT_EQ(tile(b, 2).currentFrame(), b.glows ? 3 : 2);
    EXPECT_EQ(tile(b, 1).currentFrame(), 1);
  }
}

TEST_F(TileTest, TheGoalOpensOnlyWithTheGate) {
  struct Case {
    const Board* b;
    bool gate;
  };
  const Case cases[] = {{&kBoards[0], false}, {&kBoards[0], true}, {&kBoards[1], false}, {&kBoards[1], true}};
  for (auto& c : cases) {
    const Board& b = *c.b;
    SCOPED_TRACE(std::string(b.clip) + (c.gate ? " gate" : " no gate"));
    GameMc& g = open(b, c.gate);
    // Tiles 1 and 2 are the one swap that takes either row from its start to its goal.
    pickTile(b, 1);
    pickTile(b, 2);
    advance(b.pause + 10);
    const char* solved = b.glows ? "solvedA" : "solvedB";
    EXPECT_EQ(Data::flag(solved), c.gate);
    // The glowing row's tiles stay inert for a showing without its gate.
    bool swapped = c.gate || !b.glows;
    EXPECT_EQ(tile(b, 1).currentFrame(), swapped ? 2 : 1);
    advance(1000);
    // With the gate a row ends on its own rest frame, 5 or 6. Without it, it stays on the frame
    // where its tiles stand, 1 or 2.
    EXPECT_EQ(frameOf(b.clip), c.gate ? (b.glows ? 5 : 6) : (b.glows ? 1 : 2));
    EXPECT_FALSE(Data::locked());
    if (!c.gate && !b.glows) {
      // Unsolved on its goal, it keeps taking swaps.
      pickTile(b, 1);
      pickTile(b, 2);
      advance(b.pause + 10);
      // The second swap of the same two tiles puts the start faces back, which shows that the row
      // did not stop on reaching its goal.
      EXPECT_EQ(tile(b, 1).currentFrame(), 1);
    }
    if (c.gate) {
      // Solved, it shows its goal faces on every later showing.
      g.goScene("main1");
      g.goScene("main3");
      // Both goals begin with face 2, while an unsolved row would start again with face 1.
      EXPECT_EQ(tile(b, 1).currentFrame(), 2);
    }
  }
}

}  // namespace
}  // namespace enginetest
