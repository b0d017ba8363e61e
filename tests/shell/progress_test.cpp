// The progress record "room1": defaults, partial and damaged records, the
// round trip through the store file across a restart, purchases cut short,
// and stores another program holds or this one may not write.
#include "shell/progress.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/stage.h"
#include "platform/store.h"
#include "shell/hint_pages.h"
#include "shell_env.h"
#include "support/nested_json.h"
#include "support/other_program.h"

namespace {

using platform::Json;
using platform::Store;
using shell::Progress;
using shelltest::FakeSlot;
using shelltest::ShellEnv;
using storetest::Other;
using storetest::Sleeps;

class ProgressRecord : public ::testing::Test {
 protected:
  void SetUp() override { path_ = shelltest::freshFolder() + "/store.sqlite"; }
  void TearDown() override { std::filesystem::remove_all(std::filesystem::path(path_).parent_path()); }
  // A record as a previous run left it, read by a fresh start.
  Progress readBack(const std::map<std::string, Json>& stored) {
    {
      Store store(path_);
      auto& r = store.record("room1");
      for (auto& [k, v] : stored) r.set(k, v);
      EXPECT_TRUE(r.flush());
    }
    Store store(path_);
    Progress p;
    p.read(store.record("room1"));
    return p;
  }
  // Writes a row's text as it stands, as a damaged or hostile file would hold it.
  void storeText(const std::string& key, const std::string& text) {
    {
      Store store(path_);
      store.record("room1").set(key, 0);
      ASSERT_TRUE(store.flushAll());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1 WHERE key = ?2", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  std::string path_;
};

TEST_F(ProgressRecord, FreshInstallHasTheDefaults) {
  Progress p = readBack({});
  EXPECT_EQ(p.coinPoint, 10);
  EXPECT_EQ(p.mycoinvar, 0);
  EXPECT_EQ(p.giftDay, 1);
  EXPECT_FALSE(p.lastFbShare || p.lastFbInvite || p.lastTwShare || p.lastcommanShare);
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(p.levelopen[n], n == 1 || n == 2 || n == 21);
    EXPECT_FALSE(p.levelCompletedPoints[n]);
    EXPECT_FALSE(p.Walkthrough[n]);
    EXPECT_FALSE(p.hintBought(n, 1));
  }
  ASSERT_EQ(p.hintarr.size(), 31u);
  EXPECT_EQ(p.hintarr[0], "");
  EXPECT_EQ(p.hintarr[5], Json::array({""}));
  EXPECT_FALSE(p.isFacebookAvaiable || p.isFacebookAvaiable1 || p.isTwitterAvaiable || p.commanShare);
}

TEST_F(ProgressRecord, SomeKeysKeepTheOtherDefaults) {
  Progress p =
      readBack({{"coinPoint", 75}, {"levelopen_7", true}, {"Walkthrough_3", true}, {"lastTwShare", 12}});
  EXPECT_EQ(p.coinPoint, 75);
  EXPECT_TRUE(p.levelopen[7]);
  EXPECT_TRUE(p.Walkthrough[3]);
  EXPECT_EQ(p.lastTwShare, 12);
  EXPECT_EQ(p.giftDay, 1);
  EXPECT_TRUE(p.levelopen[1] && p.levelopen[2] && p.levelopen[21]);
  EXPECT_FALSE(p.levelopen[8]);
  EXPECT_FALSE(p.lastFbShare);
}

TEST_F(ProgressRecord, AValueOfTheWrongTypeIsMissing) {
  struct Case {
    const char* key;
    Json value;
  };
  const Case cases[] = {
      {"coinPoint", "500"},       {"coinPoint", true},
      {"giftDay", Json::array()}, {"levelopen_2", 0},
      {"levelopen_2", "false"},   {"Walkthrough_4", 1},
      {"hintarr", "bought"},      {"isTwitterAvaiable", "yes"},
      {"lastFbShare", "monday"},  {"levelCompletedPoints_9", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    Progress p = readBack({{c.key, c.value}});
    Progress fresh;
    EXPECT_EQ(p.coinPoint, fresh.coinPoint);
    EXPECT_EQ(p.giftDay, fresh.giftDay);
    EXPECT_EQ(p.levelopen, fresh.levelopen);
    EXPECT_EQ(p.Walkthrough, fresh.Walkthrough);
    EXPECT_EQ(p.levelCompletedPoints, fresh.levelCompletedPoints);
    EXPECT_EQ(p.hintarr, fresh.hintarr);
    EXPECT_EQ(p.isTwitterAvaiable, fresh.isTwitterAvaiable);
    EXPECT_EQ(p.lastFbShare, fresh.lastFbShare);
    std::filesystem::remove(path_);
  }
}

// The balance is a number within 0 .. 2147483647: a stored value beyond an end
// reads as that end, one that is not a number as the start balance, each said
// in one line.
TEST_F(ProgressRecord, TheBalanceIsReadWithinItsRange) {
  struct Case {
    Json stored;
    int read;
    bool said;
  };
  const Case cases[] = {
      {0, 0, false},
      {75, 75, false},
      {75.9, 75, false},
      {2147483647, 2147483647, false},
      {-500, 0, true},
      {-1, 0, true},
      {2147483648.0, 2147483647, true},
      {1e300, 2147483647, true},
      {-1e300, 0, true},
      {"500", 10, true},
      {true, 10, true},
      {Json::array({500}), 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    testing::internal::CaptureStderr();
    Progress p = readBack({{"coinPoint", c.stored}, {"giftDay", 9}});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.coinPoint, c.read);
    EXPECT_EQ(p.giftDay, 9);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.said ? 1 : 0) << err;
    if (c.said) {
      EXPECT_NE(err.find("coinPoint"), std::string::npos) << err;
      EXPECT_NE(err.find("read as " + std::to_string(c.read) + "\n"), std::string::npos) << err;
    }
    std::filesystem::remove(path_);
  }
}

// However deep another run or a hostile hand nested the hint list, the game
// starts with empty hints, the rest of the record, and a list it can write.
TEST_F(ProgressRecord, AHintListNestedTooDeepReadsAsNoHints) {
  for (int depth : {65, 100000}) {
    SCOPED_TRACE(depth);
    storeText("hintarr", testsupport::nestedText(depth));
    {
      Store store(path_);
      store.record("room1").set("coinPoint", 70);
      ASSERT_TRUE(store.flushAll());
    }
    Progress p;
    {
      testing::internal::CaptureStderr();
      Store store(path_);
      p.read(store.record("room1"));
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find("hintarr"), std::string::npos) << err;
      EXPECT_EQ(p.coinPoint, 70);
      EXPECT_EQ(p.hintarr, Progress::defaultHints());
      p.buyHint(6, 2);
      EXPECT_TRUE(p.storeobject1(store.record("room1")));
    }
    Store store(path_);
    Progress after;
    after.read(store.record("room1"));
    EXPECT_TRUE(after.hintBought(6, 2));
    std::filesystem::remove(path_);
  }
}

TEST_F(ProgressRecord, EverythingSurvivesARestart) {
  Progress before;
  before.coinPoint = 33;
  before.mycoinvar = 1;
  before.giftDay = 17;
  before.levelopen[9] = true;
  before.levelCompletedPoints[21] = true;
  before.Walkthrough[21] = true;
  before.buyHint(4, 3);
  before.buyHint(30, 1);
  {
    Store store(path_);
    auto& r = store.record("room1");
    EXPECT_TRUE(before.storeobject1(r));
    EXPECT_TRUE(before.storeobject(r));
  }
  Store store(path_);
  auto& r = store.record("room1");
  Progress after;
  after.read(r);
  EXPECT_EQ(after.coinPoint, 33);
  EXPECT_EQ(after.mycoinvar, 1);
  EXPECT_EQ(after.giftDay, 17);
  EXPECT_EQ(after.levelopen, before.levelopen);
  EXPECT_EQ(after.levelCompletedPoints, before.levelCompletedPoints);
  EXPECT_EQ(after.Walkthrough, before.Walkthrough);
  // The nested form comes back as it went in: [level][page] = 1.
  EXPECT_EQ(*r.get("hintarr"), before.hintarr);
  EXPECT_EQ((*r.get("hintarr"))[4], Json::parse(R"(["", null, null, 1])"));
  EXPECT_TRUE(after.hintBought(4, 3));
  EXPECT_FALSE(after.hintBought(4, 2));
  EXPECT_TRUE(after.hintBought(30, 1));
  // Unset share days are left out rather than stored as something else.
  EXPECT_FALSE(r.has("lastFbShare"));
  for (int n = 1; n <= 30; ++n) EXPECT_TRUE(r.has("levelopen_" + std::to_string(n)));
}

TEST_F(ProgressRecord, ADamagedHintListStillTakesPurchases) {
  // Too short, and with entries that are not lists.
  Progress p = readBack({{"hintarr", Json::parse(R"(["", ["", 1], 7, "x"])")}});
  EXPECT_TRUE(p.hintBought(1, 1));
  ASSERT_EQ(p.hintarr.size(), 31u);
  for (int level : {2, 3, 30}) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(p.hintBought(level, 1));
    p.buyHint(level, 2);
    EXPECT_TRUE(p.hintBought(level, 2));
  }
  p.buyHint(0, 1);
  p.buyHint(31, 1);
  p.buyHint(5, 0);
  EXPECT_FALSE(p.hintBought(0, 1) || p.hintBought(31, 1) || p.hintBought(5, 0));
}

TEST_F(ProgressRecord, AStoreThatCannotBeWrittenKeepsTheFieldsInMemory) {
  // A data folder under a plain file can never hold the store.
  std::string blocker = std::filesystem::path(path_).parent_path().string() + "/file";
  std::ofstream(blocker) << "x";
  Store store(blocker + "/store.sqlite");
  Progress p;
  p.coinPoint = 40;
  p.levelopen[5] = true;
  EXPECT_FALSE(p.storeobject1(store.record("room1")));
  EXPECT_FALSE(p.storeobject(store.record("room1")));
  EXPECT_EQ(p.coinPoint, 40);
  EXPECT_TRUE(p.levelopen[5]);
}

// ---- purchases cut short, stores held or forbidden

std::string button(int n) { return "comm1.commonlevel1.S" + std::to_string(n); }

// What the file holds, as the next start would read it.
Json stored(ShellEnv& env, const std::string& key) {
  Store file(env.rt().store().path());
  return file.record("room1").get(key).value_or(Json());
}

// A purchase's price and what it buys reach the file in one transaction: a
// game killed during it (no commit lands after the first k) keeps both or neither.
TEST(Purchase, APurchaseKilledHalfwayKeepsBothOrNeither) {
  constexpr int kHintLevel = 5, kCoins = 60, kSpinDay = 5;
  struct Case {
    const char* what;
    int price;
    const char* key;  // where the file shows it bought
    Json bought;
    std::function<shell::Main&(ShellEnv&)> prepare;
    std::function<void(ShellEnv&)> buy;
  };
  const Case cases[] = {
      {"level", 50, "levelopen_23", true,
       [](ShellEnv& env) -> shell::Main& {
         return env.toLevelSelect(std::make_unique<FakeSlot>(FakeSlot::Options{}));
       },
       [](ShellEnv& env) { ASSERT_TRUE(env.tap(button(23))); }},
      {"hint", 10, "hintarr",
       [] {
         Json a = Progress::defaultHints();
         a[kHintLevel] = Json::array({"", 1});
         return a;
       }(),
       [](ShellEnv& env) -> shell::Main& {
         auto& main = env.toLevel(kHintLevel);
         env.game()->gotoAndStop(2);  // main1
         env.advance(50);
         EXPECT_TRUE(env.tap("optionbt.hint_mc"));
         return main;
       },
       [](ShellEnv& env) { ASSERT_TRUE(env.tap("hintbox.opt.btnok")); }},
      {"walkthrough", 40, "Walkthrough_12", true,
       [](ShellEnv& env) -> shell::Main& {
         auto& main = env.toLevel(12);
         EXPECT_TRUE(env.tap("optionbt.mc.Menu_bt"));
         EXPECT_TRUE(env.tap("optionPanel.Symbol22_183"));
         return main;
       },
       [](ShellEnv& env) { ASSERT_TRUE(env.tap("walkpanel.opt.btnok")); }},
      // The daily spin pays rather than costs: its day and its coins.
      {"daily spin", -10, "giftDay", kSpinDay,
       [](ShellEnv& env) -> shell::Main& {
         auto& main = env.toLevelSelect(std::make_unique<FakeSlot>(FakeSlot::Options{}));
         EXPECT_TRUE(env.tap("earn_bt"));
         EXPECT_TRUE(env.tap("purchasepanel.mc1"));
         return main;
       },
       [](ShellEnv& env) { ASSERT_TRUE(env.tap("spinPanel.spinbt")); }},
  };
  shell::HintPages saved = shell::hintPages(kHintLevel);
  shell::replaceHintPages(kHintLevel, {{"main1", "Look under the rug."}});
  for (const auto& c : cases) {
    for (int commits : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + ", dies after " + std::to_string(commits) + " commits");
      ShellEnv env({{"date", "2027-03-05"}});
      env.record().set("coinPoint", kCoins);
      env.record().flush();
      auto& main = c.prepare(env);
      env.rt().store().faults().commitsLeft = commits;
      c.buy(env);
      env.advance(1000);
      EXPECT_EQ(main.coins(), kCoins - c.price) << "the game itself goes on";
      bool landed = commits > 0;
      EXPECT_EQ(stored(env, "coinPoint"), landed ? kCoins - c.price : kCoins);
      EXPECT_EQ(stored(env, c.key) == c.bought, landed) << stored(env, c.key);
    }
  }
  shell::replaceHintPages(kHintLevel, saved);
}

// Another program holds the store's write lock: every screen still answers at
// once, and what the game wrote meanwhile lands as soon as the lock goes.
TEST(LockedStore, TheGameAnswersWhileAnotherProgramHoldsTheStoreAndSavesWhenItLetsGo) {
  Sleeps sleeps;
  ShellEnv env;
  env.record().set("coinPoint", 60);
  env.record().flush();
  auto& main = env.toMainPage(std::make_unique<FakeSlot>(FakeSlot::Options{}));
  {
    Other other(env.rt().store().path());
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), "");
    ASSERT_TRUE(env.tap("play_btnm"));
    EXPECT_EQ(main.screenLabel(), "level");
    ASSERT_TRUE(env.tap(button(23)));
    env.advance(1000);
    EXPECT_EQ(main.screenLabel(), "game");
    EXPECT_EQ(main.coins(), 10);
    EXPECT_EQ(env.text("optionbt.mc.totmc.totalcoins"), "10");
    EXPECT_EQ(sleeps.ms(), 0) << "the game waited for the lock";
    EXPECT_EQ(stored(env, "coinPoint"), 60);
    EXPECT_FALSE(env.shown("savenotice")) << "the writes are only late";
  }
  env.advance(platform::kFramePeriodMs);
  EXPECT_EQ(stored(env, "coinPoint"), 10);
  EXPECT_EQ(stored(env, "levelopen_23"), true);
}

// A store this run cannot save to: the game shows what the file holds, if it
// could be read, says once that progress cannot be saved, and leaves the
// file as it was.
TEST(UnsavedStore, TheGamePlaysOnFromWhatItReadAndSaysSoOnce) {
  struct Case {
    const char* what;
    int coins;       // what the game shows
    bool levelNine;  // bought in the file
    void (*before)(ShellEnv& env, Other& other);
  };
  const Case cases[] = {
      {"readOnlyFile", 500, true, [](ShellEnv& env, Other&) { env.rt().store().faults().readOnly = true; }},
      {"lockedAtStart", 10, false,
       [](ShellEnv&, Other& other) {
         ASSERT_EQ(other.exec("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE"), "");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string folder = shelltest::freshFolder();
    {
      Store file(folder + "/store.sqlite");
      file.record("room1").set("coinPoint", 500);
      file.record("room1").set("levelopen_9", true);
      ASSERT_TRUE(file.flushAll());
    }
    ShellEnv env({}, folder);
    Other other(folder + "/store.sqlite");
    c.before(env, other);
    auto& main = env.start(std::make_unique<FakeSlot>(FakeSlot::Options{}));
    EXPECT_EQ(main.coins(), c.coins);
    EXPECT_EQ(main.progress().levelopen[9], c.levelNine);
    ASSERT_TRUE(env.shown("savenotice"));
    // Out of the way: a press where it shows goes to what lies under it.
    platform::DisplayObject* notice = main.at("savenotice");
    platform::Point centre = notice->bounds().centre();
    EXPECT_NE(env.rt().stage().hitTarget(centre.x, centre.y), notice);
    env.advance(5000);
    ASSERT_TRUE(env.tap("play_btnm"));
    EXPECT_EQ(env.frameOf(button(9)), c.levelNine ? 2 : 1);
    main.continuefun("S1");
    env.advance(6000);
    EXPECT_EQ(main.screenLabel(), "game");
    EXPECT_FALSE(env.shown("savenotice"));
    other.exec("ROLLBACK");
    main.levelSelectfun();
    env.advance(1000);
    EXPECT_FALSE(env.shown("savenotice")) << "said more than once";
    EXPECT_EQ(stored(env, "coinPoint"), 500);
    EXPECT_EQ(stored(env, "levelopen_9"), true);
  }
}

}  // namespace
