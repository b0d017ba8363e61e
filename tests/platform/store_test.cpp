/*
 * Tests the key-value store kept in a SQLite file, mostly by changing records through one Store
 * and reading them back through a second one on the same path. Values live in memory until a flush
 * writes them, so closing the first Store without a flush shows what really reached the file.
 * Other tests damage, lock or write-protect the file behind the store's back and check that
 * progress is neither lost nor overwritten. The store opens its file on first use, so faults and
 * locks are put in place between making a Store and asking it for something.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/nested_json.h"
#include "support/other_program.h"

namespace fs = std::filesystem;
using platform::Json;
using platform::Store;
using storetest::Other;
using storetest::Sleeps;
using testsupport::nestedText;

namespace {

// Gives a test its own folder under the system's temporary directory, emptied before and removed
// after, so no test sees another's file.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart, even when they run the same
    // test.
    std::string name = std::string("roomescape-store-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(getpid());
    // Names of parameterised tests contain slashes, which would turn one folder into several:
    // "Values/StoreRoundTrip" becomes "Values_StoreRoundTrip".
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The "data" folder is left out on purpose: the store has to create it on first use.
    file_ = (dir_ / "data" / "store.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Makes a new Store on the same path at each call. Used as a temporary, as in
  // open()->record(..), it is closed again at the end of the statement.
  std::unique_ptr<Store> open() { return std::make_unique<Store>(file_); }

  static void writeBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that is missing reads as empty text, so compare with known content where its existence
  // matters.
  static std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Runs SQL on the file behind the store's back, as another program (or damage) would.
  static void sql(const std::string& path, const std::string& statements) {
    fs::create_directories(fs::path(path).parent_path());
    // exec gives back the error text, and empty text means the statements ran.
    EXPECT_EQ(Other(path).exec(statements), "");
  }

  fs::path dir_;
  std::string file_;
};

// ---- values ----

struct RoundTrip {
  const char* what;
  Json value;
};
// GoogleTest finds this by argument type and prints the short label for a failed row instead of
// the raw parameter. It has to stay in the same namespace as the struct.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.what; }

class StoreRoundTrip : public StoreTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(StoreRoundTrip, ValueComesBackAfterReopen) {
  const Json& value = GetParam().value;
  {
    auto store = open();
    ASSERT_TRUE(store->writable());
    auto& r = store->record("room1");
    r.set("k", value);
    EXPECT_EQ(r.get("k"), value) << "before flush";
    ASSERT_TRUE(r.flush());
    EXPECT_FALSE(r.dirty());
  }
  // The first store was destroyed with the block above, so what is read from here on came from the
  // file.
  auto store = open();
  auto got = store->record("room1").get("k");
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, value);
  EXPECT_STREQ(got->type_name(), value.type_name());
  EXPECT_TRUE(store->setAside().empty());
}

Json nested(int depth) { return Json::parse(nestedText(depth)); }

// A list of 31 entries, mostly small arrays. Writing index 3 of the one-element array at 7 makes
// it grow, so the places between the text and the 1 were never set and must survive the trip as
// well.
Json hintarr() {
  Json a = Json::array({""});
  for (int i = 1; i <= 30; ++i) a.push_back(Json::array({""}));
  a[7][3] = 1;
  return a;
}

// The limit is 64 levels, and objects count like arrays: 32 arrays, one object and 31 more arrays
// make exactly 64. In the last row an escaped quote sits inside text within 60 arrays; taking it
// for the end of the text would count the opening brackets after it and pass the limit. The labels
// become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreRoundTrip,
    testing::Values(RoundTrip{"zero", 0}, RoundTrip{"integer", 500}, RoundTrip{"negative", -17},
                    RoundTrip{"fraction", 0.1}, RoundTrip{"huge", 1e300}, RoundTrip{"true", true},
                    RoundTrip{"false", false}, RoundTrip{"emptyText", ""}, RoundTrip{"text", "saved"},
                    RoundTrip{"quotes", "it's \"quoted\"; DROP TABLE entries; --"},
                    RoundTrip{"unicode", "Thimbleroot \xc3\xbc \xe2\x82\xac"},
                    RoundTrip{"emptyArray", Json::array()},
                    RoundTrip{"nested", Json::array({"", Json::array({""}), Json::array({1, ""})})},
                    RoundTrip{"inventorySlot", Json::array({true, false, 12, "i12"})},
                    RoundTrip{"hintarr", hintarr()}, RoundTrip{"nestedToTheLimit", nested(64)},
                    RoundTrip{"nestedToTheLimitInObjects",
                              Json::parse(std::string(32, '[') + R"({"a": )" + nestedText(31) + "}" +
                                          std::string(32, ']'))},
                    // Brackets in text are not nesting, nor is a quote in it the end of the text.
                    RoundTrip{"bracketsInText", std::string(100, '[') + "\"" + std::string(100, '{')},
                    RoundTrip{"bracketsInTextInArrays", Json::parse(nestedText(60, R"("]]]]\"[[[[[[[[")"))}),
    [](const auto& row) { return std::string(row.param.what); });

// A program shows its first screen before it touches the disk: the folder and
// the file are made when a record is first asked for, not with the store.
TEST_F(StoreTest, FileIsOpenedWhenARecordIsFirstAskedFor) {
  auto store = open();
  // Making the Store must not even create the folder.
  EXPECT_FALSE(fs::exists(fs::path(file_).parent_path()));
  store->flushAll();
  EXPECT_FALSE(fs::exists(file_)) << "nothing to write opens nothing";
  store->record("room1").set("coins", 3);
  EXPECT_TRUE(fs::exists(file_));
  EXPECT_TRUE(store->writable());
  EXPECT_TRUE(store->flushAll());
  // A second store reads this while the first is still open, so a flush has to be complete without
  // closing.
  EXPECT_EQ(open()->record("room1").getNum("coins"), 3);
}

TEST_F(StoreTest, KeyNeverWrittenIsMissing) {
  auto store = open();
  auto& r = store->record("abcd@1");
  r.set("saved", "saved");
  ASSERT_TRUE(r.flush());
  EXPECT_FALSE(r.get("labelname").has_value());
  EXPECT_FALSE(r.has("labelname"));
  EXPECT_EQ(r.getNum("timeCount", 7), 7);
  // Asking for a record that was never written gives an empty one and is no error.
  EXPECT_FALSE(store->record("neverUsed").get("saved").has_value());
}

struct TypedRead {
  const char* what;
  Json stored;
  double num;       // getNum(.., -1)
  int boolean;      // getBool(.., fallback) for both fallbacks: -1 means the fallback comes back
  const char* str;  // getStr(.., "fallback")
};
void PrintTo(const TypedRead& c, std::ostream* os) { *os << c.what; }

class StoreTypedRead : public StoreTest, public testing::WithParamInterface<TypedRead> {};

TEST_P(StoreTypedRead, OtherTypesGiveTheFallback) {
  const auto& c = GetParam();
  auto store = open();
  auto& r = store->record("room1");
  r.set("k", c.stored);
  EXPECT_EQ(r.getNum("k", -1), c.num);
  if (c.boolean < 0) {
    EXPECT_TRUE(r.getBool("k", true));
    EXPECT_FALSE(r.getBool("k", false));
  } else {
    // The fallback passed is the opposite of the stored value, so the right answer can come from
    // the record alone. For a stored true, the call is getBool("k", false) and must give true.
    EXPECT_EQ(r.getBool("k", !c.boolean), c.boolean == 1);
  }
  EXPECT_EQ(r.getStr("k", "fallback"), c.str);
}

// Reads do not convert between types: 1 is not true, "12" is not a number and "true" is not a
// boolean. A number of -1 in a row means that the fallback came back.
INSTANTIATE_TEST_SUITE_P(
    Types, StoreTypedRead,
    testing::Values(TypedRead{"number", 500, 500, -1, "fallback"},
                    TypedRead{"fraction", 2.5, 2.5, -1, "fallback"}, TypedRead{"one", 1, 1, -1, "fallback"},
                    TypedRead{"boolTrue", true, -1, 1, "fallback"},
                    TypedRead{"boolFalse", false, -1, 0, "fallback"},
                    TypedRead{"text", "saved", -1, -1, "saved"}, TypedRead{"numericText", "12", -1, -1, "12"},
                    TypedRead{"trueText", "true", -1, -1, "true"}, TypedRead{"emptyText", "", -1, -1, ""},
                    TypedRead{"array", Json::array({1}), -1, -1, "fallback"},
                    TypedRead{"null", nullptr, -1, -1, "fallback"}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- flushing ----

TEST_F(StoreTest, OnlyFlushedValuesReachTheFile) {
  {
    auto store = open();
    auto& r = store->record("room1");
    r.set("coinPoint", 10);
    ASSERT_TRUE(r.flush());
    r.set("coinPoint", 20);
    r.set("mycoinvar", 1);
    EXPECT_TRUE(r.dirty());
  }
  // The first store went away with changes pending. Its destructor must not write them, so the
  // file still holds 10 and not 20.
  auto store = open();
  auto& r = store->record("room1");
  EXPECT_EQ(r.get("coinPoint"), Json(10));
  EXPECT_FALSE(r.has("mycoinvar"));
}

TEST_F(StoreTest, FlushedValuesAreVisibleToAnotherStoreAtOnce) {
  auto writer = open();
  writer->record("room1").set("coinPoint", 30);
  ASSERT_TRUE(writer->record("room1").flush());
  auto reader = open();
  EXPECT_EQ(reader->record("room1").getNum("coinPoint"), 30);
}

TEST_F(StoreTest, RemovedKeyIsGoneAfterReopen) {
  {
    auto store = open();
    auto& r = store->record("abcd@1");
    r.set("a", 1);
    r.set("b", 2);
    ASSERT_TRUE(r.flush());
    // The key is in the file by now, so the flush has to delete its row; dropping the value from
    // memory would let it return on reopening.
    r.remove("a");
    EXPECT_FALSE(r.has("a"));
    ASSERT_TRUE(r.flush());
  }
  auto store = open();
  auto& r = store->record("abcd@1");
  EXPECT_FALSE(r.has("a"));
  EXPECT_EQ(r.get("b"), Json(2));
}

TEST_F(StoreTest, ClearThenFlushDeletesEveryKeyButLaterSets) {
  {
    auto store = open();
    auto& r = store->record("abcd@1");
    r.set("saved", "saved");
    r.set("open11", true);
    ASSERT_TRUE(r.flush());
    r.clear();
    EXPECT_TRUE(r.values().empty());
    EXPECT_TRUE(r.dirty());
    // Set after clear() but before the flush, so one flush has to delete the old rows without
    // taking this one along. Comparing the whole map below also shows that no old key is left.
    r.set("langvar", 1);
    ASSERT_TRUE(r.flush());
    EXPECT_FALSE(r.dirty());
  }
  auto store = open();
  auto& r = store->record("abcd@1");
  EXPECT_EQ(r.values(), (std::map<std::string, Json>{{"langvar", 1}}));
}

TEST_F(StoreTest, ClearWithoutFlushLeavesTheFile) {
  {
    auto store = open();
    auto& r = store->record("abcd@1");
    r.set("saved", "saved");
    ASSERT_TRUE(r.flush());
    r.clear();
  }
  auto store = open();
  EXPECT_EQ(store->record("abcd@1").getStr("saved"), "saved");
}

TEST_F(StoreTest, FlushAllWritesEveryDirtyRecord) {
  {
    auto store = open();
    store->record("room1").set("coinPoint", 5);
    store->record("abcd@3").set("saved", "saved");
    // Asked for but not changed; a clean record must not make flushAll report failure.
    store->record("abcd@4");
    ASSERT_TRUE(store->flushAll());
    EXPECT_FALSE(store->record("room1").dirty());
    EXPECT_FALSE(store->record("abcd@3").dirty());
  }
  auto store = open();
  EXPECT_EQ(store->record("room1").getNum("coinPoint"), 5);
  EXPECT_EQ(store->record("abcd@3").getStr("saved"), "saved");
}

TEST_F(StoreTest, RecordIsOneObjectPerName) {
  auto store = open();
  store->record("room1").set("giftDay", 3);
  // Compares addresses: callers keep the reference from record() for as long as the store lives,
  // and two objects under one name could overwrite each other's values.
  EXPECT_EQ(&store->record("room1"), &store->record("room1"));
  EXPECT_EQ(store->record("room1").getNum("giftDay"), 3);
}

TEST_F(StoreTest, FailedFlushWritesNothingAndStaysDirty) {
  {
    auto store = open();
    // Opens the store so that the entries table exists, which the trigger below needs.
    ASSERT_TRUE(store->record("abcd@1").flush());
  }
  // Damage that hits the second key of a flush: the first must not land either.
  sql(file_,
      "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  {
    auto store = open();
    ASSERT_TRUE(store->writable());
    auto& r = store->record("abcd@1");
    r.set("a", 1);
    r.set("bad", 2);
    EXPECT_FALSE(r.flush());
    EXPECT_TRUE(r.dirty());
    EXPECT_EQ(r.get("a"), Json(1)) << "memory keeps the values";
    // Read through a separate store, since the first one still has the value in memory. A flush is
    // one transaction: when "bad" is refused, "a" must be rolled back with it.
    EXPECT_FALSE(Store(file_).record("abcd@1").has("a")) << "half a flush reached the file";
    sql(file_, "DROP TRIGGER refuse;");
    EXPECT_TRUE(r.flush()) << "the next flush tries again";
  }
  auto store = open();
  EXPECT_EQ(store->record("abcd@1").get("a"), Json(1));
  EXPECT_EQ(store->record("abcd@1").get("bad"), Json(2));
}

// The loop flushes every frame: a flush that waited for the lock would stall
// the game for as long as the other program holds it.
TEST_F(StoreTest, FlushFailsAtOnceWhileAnotherProgramHoldsTheWriteLockAndLandsAfter) {
  // Runs on across both rounds. The first writes 41 to a store without coins, the second writes 42
  // over 41, so each round can tell the old value from the new.
  int coins = 40;
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    SCOPED_TRACE(lock);
    Sleeps sleeps;
    auto store = open();
    auto& r = store->record("room1");
    r.set("coinPoint", ++coins);
    {
      Other other(file_);
      ASSERT_EQ(other.exec(lock), "");
      for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store->flushAll());
      EXPECT_FALSE(r.flush());
      EXPECT_TRUE(r.dirty());
      EXPECT_TRUE(r.writable());
      EXPECT_EQ(sleeps.ms(), 0) << "a flush waited for the lock";
      // During the first lock the file has no coins yet and reads as 0; during the second it holds
      // 41. Reading under BEGIN EXCLUSIVE works in SQLite only with a write-ahead log, so this
      // also depends on the store's journal mode.
      EXPECT_EQ(open()->record("room1").getNum("coinPoint"), coins == 41 ? 0 : coins - 1)
          << "the locked file reads as it was";
    }
    // The other program's lock ended with its scope, and the values that stayed dirty go out
    // without being set again.
    EXPECT_TRUE(store->flushAll());
    EXPECT_EQ(open()->record("room1").getNum("coinPoint"), coins);
  }
}

// Quitting under another program's lock: one short wait for it, however
// many records are left, then one line that names them.
TEST_F(StoreTest, TheLastFlushWaitsAMomentAtMostAndNamesWhatIsLeft) {
  Sleeps sleeps;
  {
    auto store = open();
    store->record("room1").set("coinPoint", 10);
    ASSERT_TRUE(store->flushAll());
    // Leaves three records dirty under the lock, so a wait made for each record would add up and
    // show in the total.
    for (const char* name : {"room1", "abcd@1", "abcd@2"}) store->record(name).set("saved", name);
    Other other(file_);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), "");
    // Capturing starts after the setup, so the count of newlines covers the messages of the last
    // flush alone.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store->flushBeforeExit());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LE(sleeps.ms(), 1000) << "the last flush waited once for each record";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    for (const char* name : {"room1", "abcd@1", "abcd@2"})
      EXPECT_NE(said.find(name), std::string::npos) << said;
    EXPECT_NE(said.find("locked"), std::string::npos) << said;
  }
  auto store = open();
  // The pending change to this record was lost with its store, while the value flushed before the
  // lock is untouched.
  EXPECT_EQ(store->record("room1").getNum("coinPoint"), 10);
  EXPECT_FALSE(store->record("abcd@1").has("saved"));
  // Without a lock the last flush writes at once.
  store->record("abcd@1").set("saved", "saved");
  EXPECT_TRUE(store->flushBeforeExit());
  EXPECT_EQ(open()->record("abcd@1").getStr("saved"), "saved");
}

// ---- records apart ----

TEST_F(StoreTest, RecordsWithEqualKeysNeverMeet) {
  {
    auto store = open();
    store->record("abcd@1").set("saved", "one");
    store->record("abcd@2").set("saved", "two");
    store->record("abcd@2").set("open11", true);
    ASSERT_TRUE(store->flushAll());
    // Clearing deletes by record name as well as by key: "saved" exists in both records, and the
    // one in "abcd@2" must stay.
    store->record("abcd@1").clear();
    ASSERT_TRUE(store->record("abcd@1").flush());
  }
  auto store = open();
  EXPECT_TRUE(store->record("abcd@1").values().empty());
  EXPECT_EQ(store->record("abcd@2").getStr("saved"), "two");
  EXPECT_TRUE(store->record("abcd@2").getBool("open11"));
  // "abcd" is the start of two stored names, so this fails if records are matched by prefix.
  EXPECT_FALSE(store->record("abcd").has("saved"));
}

TEST_F(StoreTest, NamesAreDataNotSql) {
  // Pasted into a statement, the quote would end the text and the rest would run as SQL. The empty
  // setAside() below shows that the table is still there and the file is still taken for a store.
  const std::string record = "x'); DROP TABLE entries; --";
  const std::string key = "k\" OR 1=1; --";
  {
    auto store = open();
    store->record("room1").set("coinPoint", 1);
    store->record(record).set(key, "v");
    ASSERT_TRUE(store->flushAll());
  }
  auto store = open();
  EXPECT_TRUE(store->setAside().empty());
  EXPECT_EQ(store->record(record).getStr(key), "v");
  EXPECT_EQ(store->record("room1").getNum("coinPoint"), 1);
  // "x" is what would remain of the name if it were cut at the quote.
  EXPECT_EQ(store->record("x").values().size(), 0u);
}

// ---- files that are not ours ----

std::string garbage(std::string head = "") {
  // A fixed pattern that starts with 11, 48, 85. As 37 is odd, it passes through all 256 byte
  // values, zero included, and it is the same on every run.
  for (int i = 0; i < 5000; ++i) head.push_back(static_cast<char>((i * 37 + 11) % 256));
  return head;
}

struct NotAStore {
  const char* what;
  std::string sql;  // run on a fresh file; empty: write the bytes instead
  std::string bytes;
};
void PrintTo(const NotAStore& c, std::ostream* os) { *os << c.what; }

class StoreSetAside : public StoreTest, public testing::WithParamInterface<NotAStore> {};

TEST_P(StoreSetAside, FileIsMovedAsideIntactAndAFreshStoreStarts) {
  if (GetParam().sql.empty())
    writeBytes(file_, GetParam().bytes);
  else
    sql(file_, GetParam().sql);
  const std::string before = readBytes(file_);
  {
    auto store = open();
    // No record has been asked for yet, so the answer cannot wait for one. It is the new path of
    // the moved file.
    EXPECT_EQ(store->setAside(), file_ + ".corrupt");
    EXPECT_EQ(readBytes(file_ + ".corrupt"), before);
    ASSERT_TRUE(store->writable());
    auto& r = store->record("room1");
    EXPECT_TRUE(r.values().empty());
    r.set("coinPoint", 10);
    ASSERT_TRUE(r.flush());
  }
  auto store = open();
  // The file now in place was written by the store itself, so opening it again must not move it
  // too.
  EXPECT_TRUE(store->setAside().empty());
  EXPECT_EQ(store->record("room1").getNum("coinPoint"), 10);
  EXPECT_EQ(readBytes(file_ + ".corrupt"), before);
}

// The explicit length of 16 keeps the zero byte that ends SQLite's file header; built from the
// bare literal, the string would stop before it. The SQL rows are sound databases with the wrong
// shape. "otherKey" has the right columns, but with key alone as primary key two records could not
// hold the same key.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreSetAside,
    testing::Values(NotAStore{"garbage", "", garbage()},
                    NotAStore{"sqliteHeaderThenGarbage", "", garbage(std::string("SQLite format 3\0", 16))},
                    NotAStore{"otherColumns",
                              "CREATE TABLE entries(a TEXT, b TEXT); INSERT INTO entries VALUES(1,2);", ""},
                    NotAStore{"otherKey",
                              "CREATE TABLE entries(record TEXT, key TEXT, value TEXT, PRIMARY KEY(key));",
                              ""},
                    NotAStore{"otherTables", "CREATE TABLE scores(name TEXT, points INTEGER);", ""}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(StoreTest, SetAsideTakesTheNextFreeNameAndItsCompanions) {
  writeBytes(file_ + ".corrupt", "first");
  writeBytes(file_, "not a database, second");
  // SQLite keeps its log and shared memory beside the database under these suffixes. They have to
  // move along under the new name, or they would be paired with the fresh file and lost to the old
  // one.
  writeBytes(file_ + "-wal", "wal of the second");
  writeBytes(file_ + "-shm", "shm of the second");
  auto store = open();
  // The plain name is taken, so a number is added; the file set aside earlier must not be
  // overwritten.
  EXPECT_EQ(store->setAside(), file_ + ".corrupt.1");
  EXPECT_EQ(readBytes(file_ + ".corrupt"), "first");
  EXPECT_EQ(readBytes(file_ + ".corrupt.1"), "not a database, second");
  EXPECT_EQ(readBytes(file_ + ".corrupt.1-wal"), "wal of the second");
  EXPECT_EQ(readBytes(file_ + ".corrupt.1-shm"), "shm of the second");
  EXPECT_TRUE(store->writable());
  EXPECT_TRUE(store->record("room1").values().empty());
}

TEST_F(StoreTest, EmptyFileBecomesAStore) {
  // SQLite treats a file of zero bytes as a new database, so there is nothing worth moving aside.
  writeBytes(file_, "");
  auto store = open();
  EXPECT_TRUE(store->setAside().empty());
  EXPECT_TRUE(store->writable());
  store->record("room1").set("coinPoint", 1);
  EXPECT_TRUE(store->record("room1").flush());
}

struct Unreadable {
  const char* what;
  std::string text;  // the row's value as another run or damage left it
};
void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.what; }

class StoreUnreadableRow : public StoreTest, public testing::WithParamInterface<Unreadable> {};

// Said in one line; the rest of the record is read, the file stays where it is,
// and the next write of the key replaces the row.
TEST_P(StoreUnreadableRow, ReadsAsMissing) {
  {
    auto store = open();
    store->record("room1").set("coinPoint", 10);
    store->record("room1").set("giftDay", 4);
    ASSERT_TRUE(store->flushAll());
  }
  // The text goes between single quotes as it is, so a row added to the list below may not contain
  // a single quote.
  sql(file_, "UPDATE entries SET value = '" + GetParam().text + "' WHERE key = 'coinPoint';");
  {
    auto store = open();
    // Records are read when they are asked for, so capturing around this one call catches the
    // message about the bad row.
    testing::internal::CaptureStderr();
    auto& r = store->record("room1");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("coinPoint"), std::string::npos) << err;
    EXPECT_TRUE(store->setAside().empty());
    EXPECT_FALSE(r.has("coinPoint"));
    EXPECT_EQ(r.getNum("giftDay"), 4);
    r.set("coinPoint", 12);
    ASSERT_TRUE(r.flush());
  }
  EXPECT_EQ(open()->record("room1").getNum("coinPoint"), 12);
}

// One past the limit: 65 arrays, or 40 arrays, one object and 24 arrays. At a hundred thousand
// levels a parser that calls itself for each level could run out of stack, so the depth has to be
// found before such a parse.
INSTANTIATE_TEST_SUITE_P(Rows, StoreUnreadableRow,
                         testing::Values(Unreadable{"notJson", "{not json"},
                                         Unreadable{"cutShort", R"(["", [1)"},
                                         Unreadable{"deeperThanTheLimit", nestedText(65)},
                                         Unreadable{"deeperThanTheLimitInObjects",
                                                    nestedText(40, R"({"a": )" + nestedText(24) + "}")},
                                         Unreadable{"hundredThousandDeep", nestedText(100000)}),
                         [](const auto& row) { return std::string(row.param.what); });

// ---- no file at all ----

struct Unopenable {
  const char* what;
  // A plain function pointer, so the lambdas given for it may not capture; what they need comes in
  // as the folder.
  void (*prepare)(const fs::path& dir);
  const char* path;  // below dir
};
void PrintTo(const Unopenable& c, std::ostream* os) { *os << c.what; }

class StoreInMemory : public StoreTest, public testing::WithParamInterface<Unopenable> {};

TEST_P(StoreInMemory, RecordsWorkButNothingIsWritten) {
  GetParam().prepare(dir_);
  const std::string path = (dir_ / GetParam().path).string();
  Store store(path);
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(store.setAside().empty());
  auto& r = store.record("room1");
  r.set("coinPoint", 15);
  EXPECT_EQ(r.getNum("coinPoint"), 15);
  // Without a file a flush reports failure and the record stays dirty, so a caller is not told
  // that progress was saved.
  EXPECT_FALSE(r.flush());
  EXPECT_TRUE(r.dirty());
  EXPECT_FALSE(store.flushAll());
  r.clear();
  // Clearing is a change like any other, and failing to write it must be reported even though no
  // values are left.
  EXPECT_FALSE(r.flush());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StoreInMemory,
    testing::Values(
        // A plain file where the folder should be: no one, not even root, can create below it.
        Unopenable{"folderIsAFile", [](const fs::path& d) { std::ofstream(d / "blocker") << "x"; },
                   "blocker/sub/store.db"},
        Unopenable{"pathIsAFolder", [](const fs::path& d) { fs::create_directories(d / "store.db"); },
                   "store.db"}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- files that may be read but not written ----

// The records come from the file and the game goes on with them in memory;
// the file is never changed, nor taken for a damaged one.
struct ReadOnly {
  const char* what;
  bool rootWrites;  // root writes the file all the same: such a case is skipped as root
  void (*make)(Store& store, const std::string& file);
};
void PrintTo(const ReadOnly& c, std::ostream* os) { *os << c.what; }

class StoreReadOnly : public StoreTest, public testing::WithParamInterface<ReadOnly> {};

TEST_P(StoreReadOnly, RecordsAreReadAndChangesStayInMemory) {
  if (GetParam().rootWrites && geteuid() == 0) GTEST_SKIP() << "root writes every file";
  {
    auto store = open();
    store->record("room1").set("coinPoint", 500);
    store->record("abcd@4").set("saved", "saved");
    ASSERT_TRUE(store->flushAll());
  }
  const std::string before = readBytes(file_);
  {
    auto store = open();
    // Runs after the Store is made and before it is used. The store has not opened the file yet,
    // so the read-only flag or file mode is in force when it does.
    GetParam().make(*store, file_);
    EXPECT_FALSE(store->writable());
    EXPECT_NE(store->whyNotWritable(), "");
    EXPECT_TRUE(store->setAside().empty());
    auto& r = store->record("room1");
    EXPECT_EQ(r.getNum("coinPoint"), 500);
    EXPECT_EQ(store->record("abcd@4").getStr("saved"), "saved");
    EXPECT_FALSE(r.writable());
    r.set("coinPoint", 450);
    EXPECT_EQ(r.getNum("coinPoint"), 450);
    EXPECT_FALSE(r.flush());
    EXPECT_TRUE(r.dirty());
    EXPECT_FALSE(store->flushAll());
    EXPECT_FALSE(store->flushBeforeExit());
  }
  // Gives the owner write permission back, which the file-mode case took away, so that the last
  // store opens the file normally.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  // Compares whole files, so even a change that leaves the records alone, such as another journal
  // mode in the header, would be noticed.
  EXPECT_EQ(readBytes(file_), before);
  EXPECT_FALSE(fs::exists(file_ + ".corrupt"));
  EXPECT_EQ(open()->record("room1").getNum("coinPoint"), 500);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreReadOnly,
    testing::Values(ReadOnly{"openedReadOnly", false,
                             [](Store& store, const std::string&) { store.faults().readOnly = true; }},
                    ReadOnly{"fileModeReadOnly", true,
                             [](Store&, const std::string& file) {
                               fs::permissions(file, fs::perms::owner_read | fs::perms::group_read |
                                                         fs::perms::others_read);
                             }}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- a file another program holds locked at start ----

// Past a short wait the run goes on without what it could not read, and never
// writes it over: the stored progress is there again once the lock is gone.
struct LockedAtStart {
  const char* what;
  // Takes the other program's locks around the store's first touch of the file.
  void (*lock)(Other& other, Store& store);
};
void PrintTo(const LockedAtStart& c, std::ostream* os) { *os << c.what; }

class StoreLockedAtStart : public StoreTest, public testing::WithParamInterface<LockedAtStart> {};

TEST_P(StoreLockedAtStart, TheRunGoesOnInMemoryAndLeavesTheFileAsItWas) {
  {
    auto store = open();
    store->record("room1").set("coinPoint", 500);
    ASSERT_TRUE(store->flushAll());
  }
  // A journal that locks readers out too, as another program may leave the file in.
  sql(file_, "PRAGMA journal_mode=DELETE;");
  Sleeps sleeps;
  // The file is not touched here. The row's lock function decides whether the lock comes before
  // the store opens the file or between opening and the first read.
  auto store = open();
  {
    Other other(file_);
    GetParam().lock(other, *store);
    auto& r = store->record("room1");
    // The stored 500 could not be read, so the key is missing. That is why the record has to
    // refuse writes: it cannot tell what it would replace.
    EXPECT_FALSE(r.has("coinPoint"));
    EXPECT_FALSE(r.writable());
    EXPECT_NE(r.whyNotWritable().find("locked"), std::string::npos) << r.whyNotWritable();
    r.set("coinPoint", 10);
    EXPECT_FALSE(r.flush());
    // A record asked for later does not wait again.
    store->record("abcd@1");
    EXPECT_LE(sleeps.ms(), 500) << "the reads waited more than once";
  }
  // The lock is gone, so SQLite would accept the write, but 10 would replace the 500 this run
  // never saw. Once a record could not be read, it stays unwritable for the life of the store.
  EXPECT_FALSE(store->record("room1").flush()) << "a record never read was written once the lock went";
  EXPECT_FALSE(store->flushBeforeExit());
  // Destroys the store before the file is checked, so a write made on closing would show up as
  // well.
  store.reset();
  EXPECT_EQ(open()->record("room1").getNum("coinPoint"), 500);
}

INSTANTIATE_TEST_SUITE_P(Locks, StoreLockedAtStart,
                         testing::Values(LockedAtStart{"whileOpening",
                                                       [](Other& other, Store&) {
                                                         // Taken before the store first opens the file, so
                                                         // opening itself meets the lock. A failed ASSERT
                                                         // leaves just this lambda, and the test body goes
                                                         // on.
                                                         ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), "");
                                                       }},
                                         LockedAtStart{"afterOpening",
                                                       [](Other& other, Store& store) {
                                                         // A writer in the way when it opens keeps the old
                                                         // journal, then locks everyone out before the first
                                                         // record is read.
                                                         ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), "");
                                                         // Asking this makes the store open the file. BEGIN
                                                         // IMMEDIATE still lets others read, so opening
                                                         // succeeds and the store counts as writable.
                                                         EXPECT_TRUE(store.writable());
                                                         // COMMIT has to come first, since SQLite refuses to
                                                         // begin a transaction inside another. With the
                                                         // rollback journal set above, the exclusive lock
                                                         // shuts out readers too.
                                                         ASSERT_EQ(other.exec("COMMIT; BEGIN EXCLUSIVE"), "");
                                                       }}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(StoreTest, UnreadableFileIsNotMovedAside) {
  // File modes do not stop root from reading, so the store would open normally and the test would
  // show nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  {
    auto store = open();
    store->record("room1").set("coinPoint", 10);
    ASSERT_TRUE(store->flushAll());
  }
  // A file that cannot be opened for lack of permission says nothing about its content, so it must
  // not be treated as damaged.
  fs::permissions(file_, fs::perms::none);
  {
    auto store = open();
    EXPECT_FALSE(store->writable());
    EXPECT_TRUE(store->setAside().empty());
  }
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  // With the permissions restored the old progress is back, which it would not be had the file
  // been moved and a fresh one started.
  EXPECT_EQ(open()->record("room1").getNum("coinPoint"), 10);
}

TEST_F(StoreTest, PathThatIsAFolderIsNotMovedAside) {
  // A folder can be renamed just like a file, so moving aside whatever fails to open would carry
  // off its contents. The inner folder makes such a move visible.
  fs::create_directories(dir_ / "store.db" / "inside");
  Store store((dir_ / "store.db").string());
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(fs::is_directory(dir_ / "store.db" / "inside"));
  EXPECT_FALSE(fs::exists(dir_ / "store.db.corrupt"));
}

}  // namespace
