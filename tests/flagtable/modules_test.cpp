// Every built flag-table level: its navigation map is whole and true, and the
// shell's hint pages give one page for each of its scenes.
#include <cctype>
#include <deque>
#include <set>

#include "module_fixture.h"
#include "shell/hint_pages.h"

namespace fttest {
namespace {

struct Map {
  int level;
  std::size_t views;            // rooms and zoom views the map reaches
  std::set<std::string> inner;  // close-ups, opened from items only
  int links;                    // hotspots, back buttons, arrows
};

class Modules : public ::testing::TestWithParam<Map>, protected LevelModule {
 protected:
  void SetUp() override {
    if (!load(GetParam().level)) GTEST_SKIP() << "level " << GetParam().level << " is not built";
  }
  void TearDown() override { unload(); }
};

TEST_P(Modules, EveryViewIsReachableAndEveryLinkIsTrue) {
  play();
  std::set<std::string> seen{"p1"};
  std::deque<std::string> todo{"p1"};
  int links = 0;
  while (!todo.empty()) {
    std::string scene = todo.front();
    todo.pop_front();
    for (auto& link : probe_->navigation(scene)) {
      SCOPED_TRACE(scene + " " + link.path);
      game_->gotoAndStop(scene);
      // A jump no player can make may cut an animation short; its lock goes on the next frame.
      runtime_->advance(100);
      waitUnlocked();  // a scene's own animation
      ASSERT_TRUE(tap(game_->getChildByName(link.path)));
      EXPECT_EQ(probe_->sceneLabel(), link.scene);
      ++links;
      if (seen.insert(link.scene).second) todo.push_back(link.scene);
    }
  }
  EXPECT_EQ(seen.size(), GetParam().views);
  for (auto& inner : GetParam().inner) EXPECT_EQ(seen.count(inner), 0u) << inner;
  EXPECT_EQ(links, GetParam().links);
}

TEST_P(Modules, HintPagesNameItsScenes) {
  const auto& pages = shell::hintPages(GetParam().level);
  ASSERT_FALSE(pages.empty());
  std::set<std::string> named;
  for (auto& page : pages) {
    EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
    EXPECT_TRUE(named.insert(page.scene).second) << page.scene << " twice";
  }
  for (auto& [frame, label] : game_->timeline().labels)
    if (label.size() > 1 && label[0] == 'p' && std::isdigit(static_cast<unsigned char>(label[1])))
      EXPECT_EQ(named.count(label), 1u) << label << " has no page";
}

INSTANTIATE_TEST_SUITE_P(Levels, Modules,
                         ::testing::Values(Map{7, 16, {"p8", "p10", "p14", "p18"}, 13 + 13 + 4},
                                           Map{8, 14, {"p8", "p9", "p11", "p16"}, 11 + 11 + 4},
                                           Map{19, 19, {"p16", "p17"}, 16 + 16 + 4}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace fttest
