// The scene tour: every scene of play of a level of each engine form, at the
// level's start and with every flag set, entered as play enters it, with the
// hot spots a tap reaches there; and the atlas drawn from it.
#include "app/pictures/tour.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "app/pictures/atlas.h"
#include "platform/clip.h"
#include "support/resident.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

const tour::Options kOptions{.levelFolder = ROOMESCAPE_LEVEL_DIR};

bool built(int level) {
  return std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(level) +
                                 ".so");
}

// What the tour saw of a level: each scene's form and hot spots by pass, and
// the scenes of play the level's own map of ways in names.
struct Seen {
  std::map<std::string, SceneForm> forms;
  std::map<tour::Pass, std::set<std::string>> visited;
  std::map<tour::Pass, std::map<std::string, std::set<std::string>>> spots;  // scene -> hot spot paths
  std::map<tour::Pass, std::map<std::string, std::string>> shown;
  std::map<tour::Pass, std::set<std::string>> locked;  // input still off once settled
  std::set<std::string> scenesOfPlay;
};

Seen tourOf(int level) {
  Seen seen;
  std::string why = tour::tourLevel(
      level,
      [&](const tour::Visit& v) {
        seen.forms[v.label] = v.form;
        seen.visited[v.pass].insert(v.label);
        seen.shown[v.pass][v.label] = v.shown;
        if (!v.game.mouseChildren || !v.game.mouseEnabled) seen.locked[v.pass].insert(v.label);
        for (auto& h : v.hotSpots()) {
          seen.spots[v.pass][v.label].insert(h.path);
          EXPECT_FALSE(h.bounds.empty()) << v.label << " " << h.path;
        }
        if (seen.scenesOfPlay.empty())
          for (auto& [scene, ways] : v.probe.waysIn()) seen.scenesOfPlay.insert(scene);
      },
      kOptions);
  EXPECT_EQ(why, "");
  return seen;
}

// One level of each engine form: the room-escape engine's first form, its
// fresh-start form, its last form (Play that waits before the set-up) and
// the flag-table engine.
struct Row {
  int level;
  // The scenes of the level's ending: the ending sends the game on from them.
  std::set<std::string> ending;
  std::map<std::string, SceneForm> knownForms;
  std::string room;
  std::set<std::string> roomSpots;  // among the room's hot spots at the start
  std::string view;
  std::string pickup;  // a hot spot of the view at the start, gone once its item is taken
};

const Row kRows[] = {
    {1,
     {},
     {{"main1", SceneForm::Room}, {"zoom2", SceneForm::Zoom}, {"iner2", SceneForm::CloseUp}},
     "main1",
     {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7"},
     "zoom2",
     "pt1"},
    {19,
     {},
     {{"p1", SceneForm::Room}, {"p9", SceneForm::Zoom}},
     "p1",
     {"mv1", "mv2", "mv3", "mv4", "mv5", "mv6", "mv7", "right_btn"},
     "p9",
     "stone3"},
    {25,
     {},
     {{"main1", SceneForm::Room}, {"zoom2", SceneForm::Zoom}, {"iner1", SceneForm::CloseUp}},
     "main1",
     {"zoom2", "zoom3"},
     "zoom2",
     "holder_flower_taken1"},
    {30,
     {"zoom14", "zoom15"},
     {{"main3", SceneForm::Room}, {"zoom12", SceneForm::Zoom}, {"iner1", SceneForm::CloseUp}},
     "main1",
     {"main2", "main3"},
     "",
     ""},
};

TEST(SceneTour, VisitsEverySceneOfPlayInBothPassesWithItsForm) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!built(row.level)) continue;
    Seen seen = tourOf(row.level);
    EXPECT_FALSE(seen.scenesOfPlay.empty());
    EXPECT_EQ(seen.visited[tour::Pass::Start], seen.scenesOfPlay);
    EXPECT_EQ(seen.visited[tour::Pass::AllFlags], seen.scenesOfPlay);
    for (auto& [label, form] : row.knownForms) EXPECT_EQ(seen.forms[label], form) << label;
    // As the level starts, every scene but the ending's stays where it was
    // entered, its input free once the scene has opened.
    for (auto& [label, shown] : seen.shown[tour::Pass::Start])
      if (!row.ending.count(label)) {
        EXPECT_EQ(shown, label);
        EXPECT_FALSE(seen.locked[tour::Pass::Start].count(label)) << label << " input locked";
      }
  }
}

// A room's hot spots are its buttons by name; a pickup stands in its view as
// the level starts and is gone once every flag (its taken flag among them) is set.
TEST(SceneTour, HotSpotsAreWhatATapReachesAndATakenPickupIsGone) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!built(row.level)) continue;
    Seen seen = tourOf(row.level);
    auto& room = seen.spots[tour::Pass::Start][row.room];
    for (auto& name : row.roomSpots) EXPECT_TRUE(room.count(name)) << row.room << " lacks " << name;
    if (row.pickup.empty()) continue;
    auto hasPickup = [&](tour::Pass pass) {
      for (auto& path : seen.spots[pass][row.view])
        if (path == row.pickup || path.rfind(row.pickup + ".", 0) == 0 ||
            path.find("." + row.pickup) != std::string::npos)
          return true;
      return false;
    };
    EXPECT_TRUE(hasPickup(tour::Pass::Start)) << row.view << " shows no " << row.pickup;
    EXPECT_FALSE(hasPickup(tour::Pass::AllFlags)) << row.view << " still shows " << row.pickup;
  }
}

TEST(SceneTour, AnUnknownLevelIsAnErrorNotACrash) {
  int visits = 0;
  EXPECT_NE(tour::tourLevel(
                31, [&](const tour::Visit&) { ++visits; }, kOptions),
            "");
  EXPECT_EQ(visits, 0);
}

// Every tour loads its level once per scene and pass, renders and lets go of
// it all: touring again and again holds no more memory.
TEST(SceneTour, MemoryStaysFlatHoweverOftenALevelIsToured) {
  const int level = 19;
  if (!built(level)) GTEST_SKIP();
  auto once = [&] {
    EXPECT_EQ(tour::tourLevel(
                  level, [](const tour::Visit& v) { (void)v.hotSpots(), (void)v.render(0.5); }, kOptions),
              "");
  };
  for (int i = 0; i < 3; ++i) once();
  long before = testsupport::residentBytes();
  for (int i = 0; i < 20; ++i) once();
  long growth = testsupport::residentBytes() - before;
  RecordProperty("residentGrowth", std::to_string(growth));
  EXPECT_LT(growth, 8L << 20) << "resident bytes grew by " << growth;
}

// The atlas of a small level: one pair of cells (start, all flags) for each
// scene of play, on a sheet of the grid's size.
TEST(Atlas, WritesASheetOfOnePairOfCellsPerScene) {
  const int level = 8;
  if (!built(level)) GTEST_SKIP();
  std::string file = testsupport::freshFolder("atlas") + "/atlas.png";
  int scenes = 0;
  ASSERT_EQ(tour::writeAtlas(level, file, scenes, ROOMESCAPE_LEVEL_DIR), "");
  EXPECT_EQ(static_cast<std::size_t>(scenes), tourOf(level).scenesOfPlay.size());
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), tour::AtlasGrid::width());
  EXPECT_EQ(cairo_image_surface_get_height(png), tour::AtlasGrid::height(scenes));
  cairo_surface_destroy(png);
}

// The program's command line: an argument that starts with "-" and is no
// option is an error, never the name of the file to write.
TEST(Atlas, CommandLine) {
  struct Case {
    std::string args;
    int exit;
    std::string writes;  // the file it leaves in its folder, "" for none
  };
  const Case cases[] = {
      {"-x out.png", 2, ""},
      {"--levle 8 out.png", 2, ""},
      {"--level", 2, ""},
      {"--level 31 out.png", 2, ""},
      {"--level 8x out.png", 2, ""},
      {"--level 8", 2, ""},
      {"--level 8 a.png b.png", 2, ""},
      {"", 2, ""},
      {"--help", 0, ""},
      {"-h", 0, ""},
      {"sheet.png Door", 0, "sheet.png"},
      {"--level 8 out.png", 0, "out.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string dir = testsupport::freshFolder("pictures");
    std::string command =
        "cd '" + dir + "' && '" ROOMESCAPE_BIN_DIR "/roomescape-pictures' " + c.args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exit);
    std::set<std::string> files;
    for (auto& f : std::filesystem::directory_iterator(dir)) files.insert(f.path().filename().string());
    EXPECT_EQ(files, c.writes.empty() ? std::set<std::string>{} : std::set<std::string>{c.writes});
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
