// Levels 7 and 8: the navigation map is whole and true, and the shell's hint
// pages give one page for each scene.
#include <cctype>
#include <set>

#include "module.h"
#include "shell/hint_pages.h"

namespace fttest {
namespace {

struct Map {
  int level;
  std::size_t views;            // rooms and zoom views the map reaches
  std::set<std::string> inner;  // close-ups, opened from items only
  int links;                    // hotspots, back buttons, arrows
};

class Modules : public LevelModule, public ::testing::WithParamInterface<Map> {
 protected:
  Modules() : LevelModule(GetParam().level) {}
};

TEST_P(Modules, EveryViewIsReachableAndEveryLinkIsTrue) {
  play();
  int links = 0;
  std::set<std::string> seen = walkMap(links);
  EXPECT_EQ(seen.size(), GetParam().views);
  for (auto& inner : GetParam().inner) EXPECT_EQ(seen.count(inner), 0u) << inner;
  EXPECT_EQ(links, GetParam().links);
}

TEST_P(Modules, EverySceneHasOneHintPage) {
  std::set<std::string> named;
  for (auto& page : shell::hintPages(GetParam().level)) {
    EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
    EXPECT_TRUE(named.insert(page.scene).second) << page.scene << " twice";
  }
  for (auto& [frame, label] : game_->timeline().labels)
    if (label.size() > 1 && label[0] == 'p' && std::isdigit(static_cast<unsigned char>(label[1]))) {
      EXPECT_EQ(named.count(label), 1u) << label << " has no page";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Modules,
                         ::testing::Values(Map{7, 16, {"p8", "p10", "p14", "p18"}, 13 + 13 + 4},
                                           Map{8, 14, {"p8", "p9", "p11", "p16"}, 11 + 11 + 4}),
                         [](const auto& test) { return "level" + std::to_string(test.param.level); });

}  // namespace
}  // namespace fttest
