// Random taps and drags on level 1, from a fresh game and from a save deep in
// it: no crash, and after every burst of input the lock is off again.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "support/random_input.h"
#include "support/temp_folder.h"

using namespace platform;
using Json = nlohmann::json;

namespace {

// Walks the tree with an explicit stack and counts the root itself as a candidate. Children are
// pushed in order and popped from the back, so of two siblings with the same name the later one is
// found first. Null means no object has the name.
DisplayObject* named(DisplayObject& root, const std::string& name) {
  std::vector<DisplayObject*> todo{&root};
  while (!todo.empty()) {
    DisplayObject* d = todo.back();
    todo.pop_back();
    if (d->name == name) return d;
    for (auto& c : d->children()) todo.push_back(c.get());
  }
  return nullptr;
}

// One way into the game: the keys put into the save record before the level loads. The text in
// what also ends the data folder's name and becomes the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct Start {
  const char* what;
  std::vector<std::pair<std::string, Json>> record;
};

class Level1Soak : public ::testing::TestWithParam<Start> {};

TEST_P(Level1Soak, RandomInputNeverLeavesTheLockOn) {
  std::string folder = ROOMESCAPE_LEVEL_DIR;
  if (!std::filesystem::exists(folder + "/level-1.so")) GTEST_SKIP() << "level 1 is not built";
  std::string data = testsupport::freshFolder(std::string("level1-soak-") + GetParam().what);
  std::filesystem::remove_all(data);
  Runtime runtime(
      {.headless = true, .virtualClock = true, .overrides = {{"levelFolder", folder}, {"dataFolder", data}}});
  Record& save = runtime.store().record("abcd@1");
  for (auto& [k, v] : GetParam().record) save.set(k, v);
  save.flush();
  auto host = make<Clip>();
  runtime.stage().setRoot(host);
  DisplayObject* root = nullptr;
  runtime.loader().load(1, *host, [&](DisplayPtr r) { root = r.get(); }, {});
  // The clock is virtual, so time passes only in these calls. The load callback has to run within
  // this stretch, or root is still null at the check below.
  runtime.advance(3500);
  ASSERT_NE(root, nullptr);
  Stage& stage = runtime.stage();
  auto tapObject = [&](DisplayObject* d) {
    Point p = d->bounds().centre();
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
    stage.pointerUp(p.x, p.y);
  };
  DisplayObject* cont = named(*root, "continuebtn");
  DisplayObject* play = named(*root, "playbtn");
  // A continue button that is absent or hidden means there is nothing to resume, and play is
  // tapped instead.
  tapObject(cont && cont->visible ? cont : play);
  runtime.advance(300);
  if (DisplayObject* back = named(*root, "backbtn")) tapObject(back);
  runtime.advance(300);

  auto* probe = dynamic_cast<LevelProbe*>(root->getChildByName("gameMc"));
  ASSERT_NE(probe, nullptr);
  // The fixed seed repeats the same stream of numbers on each run, so a failing burst can be
  // reached again.
  std::mt19937 rng(1234);
  std::set<std::string> visited;
  for (int burst = 0; burst < 12 && runtime.loader().loaded() == 1; ++burst) {
    for (int event = 0; event < 250; ++event) {
      // A refused action ends this burst only; the clock still runs on and the lock is still
      // checked.
      if (!testsupport::randomAction(runtime, *root, rng)) break;
      // The probe is part of the level's own tree, so it is read only while level 1 is still
      // loaded; an action may have ended the level.
      if (runtime.loader().loaded() == 1) visited.insert(probe->sceneLabel());
    }
    // Ten virtual seconds let whatever the burst set going play out, so that a lock still on
    // counts as stuck, not as busy.
    runtime.advance(10000);
    if (runtime.loader().loaded() != 1) break;  // played out to its end
    EXPECT_EQ(probe->flag("locked"), "false")
        << GetParam().what << ", burst " << burst << ", at " << probe->sceneLabel();
  }
  // The input went somewhere: several scenes were seen.
  EXPECT_GT(visited.size(), 5u) << GetParam().what;
}

// An inventory entry as the record keeps it: slot(19) gives [true, true, 19, "i19"].
Json slot(int frame) { return Json::array({true, true, frame, "i" + std::to_string(frame)}); }

INSTANTIATE_TEST_SUITE_P(
    Starts, Level1Soak,
    ::testing::Values(Start{"fresh", {}},
                      Start{"room6", {{"saved", "saved"},   {"labelname", "main6"},  {"timeCount", 300},
                                      {"hitFin5", true},    {"hitFin8", true},       {"hitFin14", true},
                                      {"hitFin40", true},   {"puzzlesolved6", true}, {"hitFin37", true},
                                      {"objtaken19", true}, {"objtaken21", true},    {"objtaken26", true},
                                      {"objtaken25", true}, {"objtaken27", true},    {"objtaken24", true},
                                      {"inven1", slot(19)}, {"inven2", slot(21)},    {"inven3", slot(26)},
                                      {"inven4", slot(24)}, {"inven5", slot(25)},    {"inven6", slot(27)}}}),
    [](const auto& row) { return std::string(row.param.what); });

}  // namespace
