// A player who keeps going back to the level select: the same levels entered
// and left again and again in one process, through the level host and the
// real loader. Every entry finds its level in its first state (scene, flags,
// inventory), however the entries before it were played, and the process
// does not grow with the entries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/drive/driver.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "shell/main.h"
#include "support/resident.h"

namespace {

// What a level shows of itself: its scene, every flag it knows and the
// members beside them, and how many items the player holds.
using State = std::map<std::string, std::string>;

// The members of the flag tables beside the level's own flags (the probe
// answers for those of its engine only).
const char* const kMembers[] = {"timeCount", "langvar", "currentlabel", "bgsoundon", "effctsound",
                                "volumse",   "locked",  "Pause",        "gameScore", "cframe"};

// A level, its save record and the first steps of its walkthrough: they
// leave the level changed (timer run, an item held, a flag set, the game
// saved), and every other run turns the music off on the way, so that
// whatever an entry keeps of the one before shows on the next.
struct Level {
  int number;
  const char* record;  // "" for none
  std::vector<const char*> toFirstRoom;
  const char* toggle;  // the music switch
  std::vector<const char*> play;
};

const Level kLevel1 = {
    1,
    "abcd",
    {"wait 3100", "tap @.playbtn", "wait 100", "tap @.backbtn", "wait 300", "expect scene main1"},
    "tap @.btnMute",
    {"reach zoom2", "tap @.pt1", "wait 800", "expect flag objtaken1 true", "wait 1200"}};
const Level kLevel19 = {
    19,
    "",
    {"wait 1000", "tap @.playbtn", "wait 100", "tap @.nextbtn", "wait 100", "expect scene p1"},
    "tap @.mute",
    {"reach p9", "tap ~stone3", "wait 400", "expect flag stone3_taken true", "wait 1200"}};

// The mappings of level module files in the process.
int moduleMappings() {
  std::ifstream maps("/proc/self/maps");
  int n = 0;
  for (std::string line; std::getline(maps, line);) n += line.find("/level-") != std::string::npos;
  return n;
}

class Reentry : public ::testing::Test {
 protected:
  void SetUp() override {
    run("seed room1 coinPoint 5000");
    run("set levelFolder " ROOMESCAPE_LEVEL_DIR);
    run("start");
    run("wait 5000");
    run("tap play_btnm");
    run("expect screen level");
  }

  void run(const std::string& line) {
    std::string error = driver_.runLine(line);
    if (!error.empty()) ADD_FAILURE() << line << ": " << error;
  }

  // Into the level as its open button does, up to its title. With `clear`
  // the level's record goes first, so the title has no game to restore.
  State enter(const Level& level, bool clear) {
    platform::Runtime& runtime = *driver_.runtime();
    if (clear && *level.record)
      runtime.store().record(level.record + ("@" + std::to_string(level.number))).clear();
    auto* main = dynamic_cast<shell::Main*>(runtime.stage().root());
    if (!main) return {};
    main->setLev(level.number);
    main->gotoAndStop("game");
    run("wait 100");
    return state();
  }

  void playAndLeave(const Level& level, bool toggle) {
    for (const char* step : level.toFirstRoom) run(step);
    if (toggle) run(level.toggle);
    for (const char* step : level.play) run(step);
    run("tap optionbt.mc.Menu_bt");
    run("tap optionPanel.levelSelect");
    run("expect screen level");
  }

  State state() const {
    auto* app = dynamic_cast<platform::AppProbe*>(driver_.runtime()->stage().root());
    auto* probe = app ? dynamic_cast<platform::LevelProbe*>(app->gameClip()) : nullptr;
    if (!probe) return {{"level", "none"}};
    State s{{"scene", probe->sceneLabel()}, {"held", std::to_string(probe->heldItems().size())}};
    std::vector<std::string> names = probe->flagNames();
    names.insert(names.end(), std::begin(kMembers), std::end(kMembers));
    for (auto& n : names) s[n] = probe->flag(n).value_or("<none>");
    return s;
  }

  drive::Driver driver_;
};

std::string differences(const State& first, const State& now) {
  std::string out;
  for (auto& [k, v] : first) {
    auto it = now.find(k);
    std::string seen = it == now.end() ? "<missing>" : it->second;
    if (seen != v) out += " " + k + ": " + v + " -> " + seen;
  }
  return out;
}

// The record is kept: from the second entry on, the title restores the game
// the entry before saved, and that is the same every time.
TEST_F(Reentry, FiveHundredEntriesEachStartFirstAndTheProcessDoesNotGrow) {
  constexpr int kEntries = 500;
  State restored;
  long afterFive = 0;
  int mappings = 0;
  for (int entry = 1; entry <= kEntries; ++entry) {
    State s = enter(kLevel1, false);
    if (entry == 1) {
      EXPECT_EQ(s["scene"], "start");
      EXPECT_EQ(s["held"], "0");
      EXPECT_EQ(s["objtaken1"], "false");
      EXPECT_EQ(s["bgsoundon"], "false");
    } else if (entry == 2) {
      restored = s;
      EXPECT_EQ(s["objtaken1"], "true") << "the game saved is restored";
      EXPECT_EQ(s["bgsoundon"], "false");
    } else {
      ASSERT_EQ(differences(restored, s), "") << "entry " << entry;
    }
    playAndLeave(kLevel1, entry % 2 == 1);
    if (HasFailure()) FAIL() << "entry " << entry;
    if (entry == 5) {
      afterFive = testsupport::residentBytes();
      mappings = moduleMappings();
    }
  }
  EXPECT_EQ(moduleMappings(), mappings) << "the module is mapped once";
  long growth = testsupport::residentBytes() - afterFive;
  RecordProperty("residentGrowth", std::to_string(growth));
  EXPECT_LT(growth, 10L << 20) << "resident bytes grew by " << growth << " from entry 5 to " << kEntries;
}

// A level of each engine in turn, each without a game saved: every entry of
// each is its very first state.
TEST_F(Reentry, TwoLevelsInTurnEachStartFirstEveryTime) {
  std::map<int, State> first;
  for (int round = 1; round <= 100; ++round) {
    for (const Level* level : {&kLevel1, &kLevel19}) {
      State s = enter(*level, true);
      auto [kept, fresh] = first.emplace(level->number, s);
      if (fresh) {
        EXPECT_EQ(s["scene"], "start") << level->number;
        EXPECT_EQ(s["held"], "0") << level->number;
      } else {
        ASSERT_EQ(differences(kept->second, s), "") << "level " << level->number << ", round " << round;
      }
      playAndLeave(*level, round % 2 == 1);
      if (HasFailure()) FAIL() << "level " << level->number << ", round " << round;
    }
  }
}

}  // namespace
