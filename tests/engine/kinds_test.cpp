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
    t.scenes = {at(1, "start", SceneKind::Title), at(6, "inst", SceneKind::Instructions),
                at(11, "game", SceneKind::SetUp),
                at(12, "main1", SceneKind::Room, {{"Taker", "taker", 200, 200}}),
                at(30, "end", SceneKind::End)};
    t.rooms = {"main1"};
    t.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    for (int k = 0; k <= 8; ++k)
      t.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    auto add = [&](std::vector<Data::Flag> f) { t.flags.insert(t.flags.end(), f.begin(), f.end()); };
    add(family("taken", 8));
    add(family("solved", 4));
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

}  // namespace
}  // namespace enginetest
