// What a full set does after its delay beyond playing its target (items it
// takes back, also once its scene was left), an openable with two rewards
// wired apart, and a taken-state picture drawn from a symbol of its own.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& laterTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.totalFrames = 20;
    l.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room, {{"Man", "man", 250, 220}}),
                sceneRow(13, "main2", SceneKind::Room,
                         {{"Wardrobe", "wardrobe", 250, 220}, {"PantPicture", "pant", 520, 220}}),
                sceneRow(20, "end", SceneKind::End)};
    l.rooms = {"main1", "main2"};
    l.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}, {"itemcollect", Voice::Pick}};
    for (int k = 0; k <= 5; ++k)
      l.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    UseRule dress = setRule(Effect::Set, {"i1", "i2"}, "main1", "man", "dhit", {"d1", "d2"}, "dressed",
                            "alldressed", AfterSet::PlayFrom2);
    dress.showPart = true;
    dress.afterRemoves = {3};
    l.rules = {dress};
    auto add = [&](std::vector<Data::Flag> f) { l.flags.insert(l.flags.end(), f.begin(), f.end()); };
    add(family("taken", 5));
    add(family("dressed", 2));
    add({{"alldressed"}, {"open1"}});
    return l;
  }();
  return t;
}

std::shared_ptr<Library> laterLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(160, 160, "box", {}, kPanelFace);
  lib->add("Part", shapeSymbol(label(40, 40, "part")));
  addItemSet(*lib, "Man",
             {.letter = 'd',
              .partSymbol = "Part",
              .parts = {{-30, 0}, {30, 0}},
              .partFlags = "dressed",
              .complete = "alldressed",
              .release = 8,
              .rest = 9,
              .item = 4,
              .itemFlag = "taken4",
              .hit = {-80, -80, 160, 160}},
             box);
  addOpenable(*lib, "Wardrobe",
              {.flag = "open1",
               .release = 4,
               .rest = 5,
               .item = 1,
               .itemFlag = "taken1",
               .moreItems = {{2, "taken2"}}},
              box);
  PropArt pic;
  pic.look = look(LookKind::None, 40, 40, "", true);
  pic.rewardAt = {0, 0};
  // Drawn from a symbol of its own, as a room draws the items of its views.
  addTakenPicture(*lib, "PantPicture", {.item = 5, .flag = "taken5", .picture = "Part"}, pic);
  addEngineSymbols(*lib, laterTables(), [] { return make<GameMc>(laterTables()); });
  return lib;
}

class LaterTest : public EngineTest {
 protected:
  GameMc& start() { return playLibrary(laterLibrary()); }
  Clip& clip(const std::string& path) { return *game().as<Clip>(path); }
  bool shown(const std::string& path) {
    DisplayObject* d = game().at(path);
    return d && d->visible;
  }
  bool held(int item) {
    containermc* h = game().holderOf("i" + std::to_string(item));
    return h && h->visible;
  }
};

TEST_F(LaterTest, AFullSetTakesBackItsItemAlsoWhenItsSceneWasLeft) {
  struct Case {
    const char* name;
    bool leave;  // the scene is left within the delay
  };
  for (const Case& c : {Case{"stays", false}, Case{"leaves", true}}) {
    SCOPED_TRACE(c.name);
    GameMc& g = start();
    pick(1);
    pick(2);
    pick(3);
    drop(1, "man.dhit");
    advance(100);
    drop(2, "man.dhit");
    EXPECT_TRUE(Data::flag("alldressed"));
    EXPECT_TRUE(held(3));
    if (c.leave) g.goScene("main2");
    advance(299);
    EXPECT_TRUE(held(3));
    advance(kFramePeriodMs + 1);
    // Not the target's own step: the item leaves wherever the game is.
    EXPECT_FALSE(held(3));
    EXPECT_EQ(shownItems(), std::vector<int>{});
    if (c.leave) {
      // The target that was gone never played and left no lock behind.
      EXPECT_FALSE(Data::locked());
      g.goScene("main1");
      advance(50);
    } else {
      EXPECT_GT(clip("man").currentFrame(), 1);
      advance(1000);
    }
    // Either way it comes to rest complete, offering its reward.
    EXPECT_EQ(clip("man").currentFrame(), 9);
    EXPECT_TRUE(shown("man.pt4"));
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(LaterTest, AnOpenableOffersEachOfItsTwoRewardsOnItsOwn) {
  GameMc& g = start();
  g.goScene("main2");
  advance(50);
  tap(game().at("wardrobe.mc"));
  advance(600);
  ASSERT_EQ(clip("wardrobe").currentFrame(), 5);
  tap(game().at("wardrobe.pt2"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken2"));
  EXPECT_FALSE(Data::flag("taken1"));
  EXPECT_FALSE(shown("wardrobe.pt2"));
  // Shown again open, it still offers the one not yet taken.
  g.goScene("main1");
  advance(50);
  g.goScene("main2");
  advance(50);
  EXPECT_EQ(clip("wardrobe").currentFrame(), 5);
  EXPECT_FALSE(shown("wardrobe.pt2"));
  ASSERT_TRUE(shown("wardrobe.pt1"));
  tap(game().at("wardrobe.pt1"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken1"));
  EXPECT_EQ(shownItems(), (std::vector<int>{2, 1}));
}

TEST_F(LaterTest, ATakenPictureOfItsOwnSymbolGoesOnceItsItemIsTakenAndTakesNoTap) {
  GameMc& g = start();
  g.goScene("main2");
  advance(50);
  ASSERT_TRUE(shown("pant.pt5"));
  tap(game().at("pant.pt5"));
  advance(800);
  EXPECT_FALSE(Data::flag("taken5"));
  EXPECT_EQ(shownItems(), std::vector<int>{});
  pick(5);
  g.goScene("main1");
  advance(50);
  g.goScene("main2");
  advance(50);
  EXPECT_FALSE(shown("pant.pt5"));
}

}  // namespace
}  // namespace enginetest
