// The progress record "room1": defaults, partial and damaged records, and
// the round trip through the store file across a restart.
#include "shell/progress.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/store.h"
#include "shell_env.h"
#include "support/nested_json.h"

namespace {

using platform::Json;
using platform::Store;
using shell::Progress;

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

}  // namespace
