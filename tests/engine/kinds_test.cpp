// Dial locks that take several items back, counters with their own slot
// order, tile swaps, doors that keep the lock, exits started by two flags,
// close-up removal and room pictures inside a child.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

Scene at(int f, std::string label, SceneKind k, std::vector<Child> kids = {}, std::string room = "") {
  Scene s;
  s.frame = f;
  s.label = std::move(label);
  s.kind = k;
  s.children = std::move(kids);
  s.room = std::move(room);
  return s;
}

const LevelTables& kindTables() {
  static const LevelTables l = [] {
    LevelTables t;
    t.totalFrames = 30;
    t.scenes = {at(1, "start", SceneKind::Title),
                at(6, "inst", SceneKind::Instructions),
                at(11, "game", SceneKind::SetUp),
                at(12, "main1", SceneKind::Room, {{"Taker", "taker", 200, 200}}),
                at(13, "main2", SceneKind::Room, {{"Counter", "counter", 300, 200}}),
                at(30, "end", SceneKind::End)};
    t.rooms = {"main1", "main2"};
    UseRule counter;
    counter.items = {"i5", "i6", "i7"};
    counter.scene = "main2";
    counter.target = "counter";
    counter.hit = "bhit";
    counter.effect = Effect::Counter;
    counter.slots = {"b1", "b2", "b3"};
    counter.counterFlags = "part";
    counter.order = {1, 3, 2};
    counter.complete = "allparts";
    t.rules = {counter};
    t.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    for (int k = 0; k <= 8; ++k)
      t.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    auto add = [&](std::vector<Data::Flag> f) { t.flags.insert(t.flags.end(), f.begin(), f.end()); };
    add(family("taken", 8));
    add(family("solved", 4));
    add(family("part", 3));
    add({{"allparts"}});
    return t;
  }();
  return l;
}

std::shared_ptr<Library> kindLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addDialLock(*lib, "Taker",
              {.targets = {2}, .usesItem = 3, .usesItems = {1}, .solved = "solved1", .release = 4, .rest = 5},
              box);
  for (int k = 1; k <= 3; ++k)
    addTarget(*lib, "Part" + std::to_string(k), {.flag = "part" + std::to_string(k), .release = 3, .rest = 4},
              box);
  lib->add("CounterHit", shapeSymbol(label(160, 120, "")));
  lib->add(
      "Counter",
      clipSymbol(box.look,
                 frames(4, {place("CounterHit", "bhit", 0, 0, 1, 4, 1), place("Part1", "b1", -50, 0, 1, 1, 2),
                            place("Part2", "b2", 0, 0, 1, 1, 2), place("Part3", "b3", 50, 0, 1, 1, 2)})));
  addEngineSymbols(*lib, kindTables(), [] { return make<GameMc>(kindTables()); });
  return lib;
}

class KindTest : public EngineTest {
 protected:
  GameMc& playKinds() {
    if (root_) host_->removeChild(root_.get());
    lib_ = kindLibrary();
    root_ = makeLevelRoot(lib_);
    host_->addChild(root_);
    advance(50);
    game().playfn();
    game().backfn();
    advance(300);
    return game();
  }
  // Drags the holder of item `n` onto `target` and lets go.
  void drop(int n, const std::string& target) {
    containermc* h = game().holderOf("i" + std::to_string(n));
    ASSERT_NE(h, nullptr);
    Point from = h->bounds().centre(), to = game().at(target)->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

TEST_F(KindTest, AnOpenedLockTakesBackEachOfItsItemsThatIsHeld) {
  struct Case {
    std::vector<int> held, left;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, {2, 4}},
      {{3, 4, 1}, {4}},
      {{2, 3}, {2}},  // item 1 is not held: nothing else goes
      {{2, 4}, {2, 4}},
  };
  for (auto& c : cases) {
    GameMc& g = playKinds();
    for (int i : c.held) pick(i);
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
  for (auto c : {Case{{5, 6, 7}}, Case{{7, 5, 6}}}) {
    GameMc& g = playKinds();
    for (int i : c.items) pick(i);
    g.goScene("main2");
    const char* filled[] = {"part1", "part3", "part2"};
    for (std::size_t k = 0; k < c.items.size(); ++k) {
      drop(c.items[k], "counter.bhit");
      for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(Data::flag(filled[j]), j <= k) << k << " " << j;
      advance(300);
    }
    EXPECT_TRUE(Data::flag("allparts"));
    EXPECT_EQ(shownItems(), std::vector<int>{});
    advance(1000);
    EXPECT_FALSE(Data::locked());
  }
}

}  // namespace
}  // namespace enginetest
