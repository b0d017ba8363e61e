#include "platform/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/json.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

void warn(const std::string& what) { std::cerr << "store: " << what << "\n"; }

// How long a statement may wait for another program's lock. Reads wait once,
// a little, at start-up: giving up costs the run its saves (see Store::open).
// A write never waits while the game runs, where it would stall the frame; it
// fails and is tried again the next frame. The last flush at exit may wait a
// little for a transaction that is about to end.
constexpr int kReadWaitMs = 500;
constexpr int kExitWaitMs = 1000;

class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
  }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  bool ok() const { return s_ != nullptr; }
  sqlite3_stmt* get() { return s_; }
  // Binds 1-based text parameters in order; the statement is reset first so it can be reused.
  bool bind(std::initializer_list<const std::string*> texts) {
    if (!s_) return false;
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
    int i = 1;
    for (const std::string* t : texts) {
      if (sqlite3_bind_text(s_, i++, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return false;
    }
    return true;
  }
  int step() { return s_ ? sqlite3_step(s_) : sqlite3_errcode(db_); }
  std::string text(int col) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s_, col))) : std::string();
  }
  bool isNull(int col) { return sqlite3_column_type(s_, col) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
};

// Failures go to *error when given, else straight to the log.
bool exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc));
    if (error)
      *error = msg;
    else
      warn(msg);
  }
  sqlite3_free(err);
  return rc == SQLITE_OK;
}

enum class Opened { ok, readOnly, notAStore, failed };

// Codes that say the bytes on disk are not a database we can read, as opposed to
// a file we may not touch (permissions, locks, I/O).
bool unreadable(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

// Reads only: a file that turns out not to be ours must still be set aside unchanged.
Opened check(sqlite3* db) {
  {
    Stmt s(db, "PRAGMA quick_check");
    if (!s.ok()) return unreadable(sqlite3_errcode(db)) ? Opened::notAStore : Opened::failed;
    int rc = s.step();
    if (rc != SQLITE_ROW) return unreadable(rc) ? Opened::notAStore : Opened::failed;
    if (s.text(0) != "ok") return Opened::notAStore;
  }
  Stmt cols(db, "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid");
  if (!cols.ok()) return Opened::failed;
  std::vector<std::pair<std::string, int>> shape;
  int rc;
  while ((rc = cols.step()) == SQLITE_ROW)
    shape.emplace_back(cols.text(0), sqlite3_column_int(cols.get(), 1));
  if (rc != SQLITE_DONE) return unreadable(rc) ? Opened::notAStore : Opened::failed;
  if (shape.empty()) {
    // An empty database becomes ours; one holding other tables belongs to someone else.
    Stmt tables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    if (!tables.ok() || tables.step() != SQLITE_ROW) return Opened::failed;
    return sqlite3_column_int(tables.get(), 0) == 0 ? Opened::ok : Opened::notAStore;
  }
  const std::vector<std::pair<std::string, int>> expected = {{"record", 1}, {"key", 2}, {"value", 0}};
  return shape == expected ? Opened::ok : Opened::notAStore;
}

// Decided before SQLite sees the file: on a failed open SQLite may delete a -wal
// it cannot make sense of, and those bytes must go aside with the file.
bool foreign(const std::string& path) {
  static const char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec || size == 0) return false;  // missing or empty: SQLite makes a fresh store of it
  char head[sizeof magic] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;  // not ours to judge: SQLite will fail to open it too
  return !in.read(head, sizeof head) || !std::equal(head, head + sizeof head, magic);
}

// A failure says why in `why`. `readOnly` opens the file as one this process may not write.
Opened openDb(const std::string& path, bool readOnly, sqlite3** out, std::string& why) {
  *out = nullptr;
  if (foreign(path)) return Opened::notAStore;
  sqlite3* db = nullptr;
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    why = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return unreadable(rc) ? Opened::notAStore : Opened::failed;
  }
  // SQLite also opens a write-protected file read-only, quietly.
  readOnly = sqlite3_db_readonly(db, "main") == 1;
  sqlite3_busy_timeout(db, kReadWaitMs);
  // Until the file is known to be ours, closing must not fold its WAL into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Opened result = check(db);
  if (result == Opened::ok && !readOnly) {
    // WAL with NORMAL keeps every commit atomic across a killed process; only a
    // power cut can lose the last few commits, never leave half of one. Another
    // program's lock may keep the file in its old journal mode for this run:
    // that mode's commits are whole too, and the switch is not worth a wait.
    sqlite3_busy_timeout(db, 0);
    exec(db, "PRAGMA journal_mode=WAL");
    sqlite3_busy_timeout(db, kReadWaitMs);
    if (!exec(db, "PRAGMA synchronous=NORMAL", &why) ||
        !exec(db,
              "CREATE TABLE IF NOT EXISTS entries(record TEXT NOT NULL, key TEXT NOT NULL, "
              "value TEXT NOT NULL, PRIMARY KEY(record, key))",
              &why))
      result = Opened::failed;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  } else if (result == Opened::failed) {
    why = "cannot read " + path + ": " + sqlite3_errmsg(db);
  }
  if (result == Opened::ok && readOnly) result = Opened::readOnly;
  if (result != Opened::ok && result != Opened::readOnly) {
    sqlite3_close(db);
    return result;
  }
  *out = db;
  return result;
}

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Moves the file and its WAL companions to the first free ".corrupt" name.
// Returns the new name of the file, or "" when it could not be moved; whole is
// false when a companion stayed behind.
std::string moveAside(const std::string& path, bool& whole) {
  static const char* const companions[] = {"-wal", "-shm"};
  whole = false;
  for (int n = 0; n < 1000; ++n) {
    std::string dest = path + ".corrupt" + (n ? "." + std::to_string(n) : "");
    bool taken = present(dest);
    for (const char* c : companions) taken = taken || present(dest + c);
    if (taken) continue;
    std::error_code ec;
    fs::rename(path, dest, ec);
    if (ec) {
      warn("cannot move " + path + " aside: " + ec.message());
      return "";
    }
    whole = true;
    for (const char* c : companions) {
      if (!present(path + c)) continue;
      fs::rename(path + c, dest + c, ec);
      if (ec) {
        warn("cannot move " + path + c + " aside: " + ec.message());
        whole = false;
      }
    }
    return dest;
  }
  warn("no free name to move " + path + " aside");
  return "";
}

std::string dumpValue(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

struct Store::Db {
  sqlite3* handle = nullptr;
  bool readOnly = false;
  std::string why;       // why the store cannot be written, or ""
  bool failing = false;  // the last flush failed
  int readWaitMs = kReadWaitMs;
  int writeWaitMs = 0;
  ~Db() { sqlite3_close_v2(handle); }
};

Store::Store(std::string path) : path_(std::move(path)), db_(std::make_unique<Db>()) {}

// The file is opened when first needed, not when the store is made: a game
// shows its first screen before it touches the disk. A file another program
// holds locked past the short wait is read by no one: the run goes on from
// the defaults in memory and never writes, so what the file holds survives.
void Store::open() const {
  if (opened_) return;
  opened_ = true;
  auto inMemory = [this](const std::string& why) {
    db_->why = why;
    warn(why + "; keeping records in memory");
  };
  fs::path file(path_);
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) return inMemory("cannot create the folder of " + path_ + " (" + ec.message() + ")");
  if (present(file) && !fs::is_regular_file(file, ec)) return inMemory(path_ + " is not a file");
  sqlite3* db = nullptr;
  std::string why;
  Opened r = openDb(path_, faults_.readOnly, &db, why);
  if (r == Opened::notAStore) {
    bool whole = false;
    setAside_ = moveAside(path_, whole);
    if (!setAside_.empty()) warn(path_ + " was not a readable store; moved to " + setAside_);
    // A stale WAL left beside a fresh file could be replayed into it.
    if (!whole) return inMemory(path_ + " could not be set aside whole");
    r = openDb(path_, faults_.readOnly, &db, why);
  }
  if (r != Opened::ok && r != Opened::readOnly) return inMemory(why.empty() ? "cannot open " + path_ : why);
  db_->handle = db;
  if (r == Opened::readOnly) {
    db_->readOnly = true;
    db_->why = path_ + " may be read but not written";
    warn(db_->why + "; its records are read and their changes kept in memory");
  }
}

Store::~Store() = default;

bool Store::readable() const {
  open();
  return db_->handle != nullptr;
}

bool Store::writable() const { return readable() && !db_->readOnly; }

const std::string& Store::whyNotWritable() const {
  open();
  return db_->why;
}

const std::string& Store::setAside() const {
  open();
  return setAside_;
}

Record& Store::record(const std::string& name) {
  auto it = records_.find(name);
  if (it != records_.end()) return *it->second;
  std::unique_ptr<Record> r(new Record(*this, name));
  if (readable()) {
    sqlite3_busy_timeout(db_->handle, db_->readWaitMs);
    Stmt s(db_->handle, "SELECT key, value FROM entries WHERE record = ?1");
    s.bind({&name});
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) {
      if (s.isNull(0) || s.isNull(1)) continue;
      std::string why;
      Json v = readJson(s.text(1), &why);
      // One damaged row must not cost the rest of the record.
      if (v.is_discarded()) {
        warn("record " + name + " key " + s.text(0) + " holds no readable JSON value (" + why +
             "); read as missing");
        continue;
      }
      r->values_[s.text(0)] = std::move(v);
    }
    if (rc != SQLITE_DONE) {
      // What was not read must not be written over.
      r->unread_ = sqlite3_errmsg(db_->handle);
      warn("cannot read record " + name + " (" + r->unread_ + "); keeping it in memory, unwritten");
      // The wait is spent: later reads of this run go on at once.
      db_->readWaitMs = 0;
    }
  }
  return *records_.emplace(name, std::move(r)).first->second;
}

bool Store::flushAll() {
  bool all = true;
  for (auto& [name, r] : records_)
    if (r->dirty() && !write(*r)) all = false;
  return all;
}

bool Store::flushBeforeExit() {
  std::string left, why;
  db_->writeWaitMs = kExitWaitMs;
  for (auto& [name, r] : records_) {
    std::string error;
    if (!r->dirty() || commit(*r, error)) continue;
    left += (left.empty() ? "" : ", ") + name;
    if (why.empty()) why = error.empty() ? r->whyNotWritable() : error;
    db_->writeWaitMs = 0;  // one wait in all, however many records are left
  }
  db_->writeWaitMs = 0;
  if (!left.empty()) warn("not written at exit: " + left + " (" + why + ")");
  return left.empty();
}

bool Store::write(Record& r) {
  std::string error;
  if (commit(r, error)) {
    if (db_->failing) warn("writing again");
    db_->failing = false;
    return true;
  }
  // Flushes are retried every frame: say it when the trouble starts, not sixty
  // times a second. A store that cannot be written said so when it opened.
  if (!error.empty() && !db_->failing)
    warn("cannot write record " + r.name_ + " (kept in memory, will retry): " + error);
  db_->failing = db_->failing || !error.empty();
  return false;
}

// One transaction for every change of the record; "" in error when the record
// can never be written in this run.
bool Store::commit(Record& r, std::string& error) {
  if (!r.dirty()) return true;
  if (!r.writable()) return false;
  sqlite3* db = db_->handle;
  sqlite3_busy_timeout(db, db_->writeWaitMs);
  bool ok = faults_.commitsLeft != 0;
  if (!ok) error = "no more commits (a fault set by a test)";
  if (ok) ok = exec(db, "BEGIN IMMEDIATE", &error);
  if (ok && r.cleared_) {
    Stmt s(db, "DELETE FROM entries WHERE record = ?1");
    ok = s.bind({&r.name_}) && s.step() == SQLITE_DONE;
  }
  if (ok) {
    Stmt put(db,
             "INSERT INTO entries(record, key, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(record, key) DO UPDATE SET value = excluded.value");
    Stmt drop(db, "DELETE FROM entries WHERE record = ?1 AND key = ?2");
    for (auto k = r.changed_.begin(); ok && k != r.changed_.end(); ++k) {
      auto v = r.values_.find(*k);
      if (v != r.values_.end()) {
        std::string text = dumpValue(v->second);
        ok = put.bind({&r.name_, &*k, &text}) && put.step() == SQLITE_DONE;
      } else {
        ok = drop.bind({&r.name_, &*k}) && drop.step() == SQLITE_DONE;
      }
    }
  }
  if (!ok && error.empty()) error = sqlite3_errmsg(db);
  if (ok) ok = exec(db, "COMMIT", &error);
  if (!ok) {
    // A failed COMMIT may leave the transaction open; end it so the next flush starts clean.
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return false;
  }
  if (faults_.commitsLeft > 0) --faults_.commitsLeft;
  r.changed_.clear();
  r.cleared_ = false;
  return true;
}

std::optional<Json> Record::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Record::set(const std::string& key, Json value) {
  values_[key] = std::move(value);
  changed_.insert(key);
}

void Record::remove(const std::string& key) {
  values_.erase(key);
  changed_.insert(key);
}

void Record::clear() {
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

bool Record::flush() { return store_.write(*this); }

bool Record::writable() const { return unread_.empty() && store_.writable(); }

std::string Record::whyNotWritable() const {
  if (!unread_.empty()) return "record " + name_ + " could not be read: " + unread_;
  return store_.whyNotWritable();
}

bool Record::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.is_boolean() ? it->second.get<bool>() : fallback;
}

double Record::getNum(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.is_number() ? it->second.get<double>() : fallback;
}

std::string Record::getStr(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.is_string() ? it->second.get<std::string>() : fallback;
}

}  // namespace platform
