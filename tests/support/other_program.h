#pragma once
// Another program on a store file, and a watch on how long this process's
// SQLite connections sleep waiting for another's lock.
#include <sqlite3.h>

#include <string>

namespace storetest {

class Other {
 public:
  explicit Other(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) error_ = "cannot open";
  }
  ~Other() { sqlite3_close(db_); }
  Other(const Other&) = delete;
  Other& operator=(const Other&) = delete;

  // "" or the error.
  std::string exec(const std::string& statements) {
    if (!error_.empty()) return error_;
    char* err = nullptr;
    int rc = sqlite3_exec(db_, statements.c_str(), nullptr, nullptr, &err);
    std::string msg = rc == SQLITE_OK ? "" : err ? err : "failed";
    sqlite3_free(err);
    return msg;
  }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

// While one lives, every connection opened goes through a copy of the default
// file layer that adds up its sleeps: whatever waits for a lock (a busy
// timeout, a busy handler, a retried read) sleeps through it. Make it before
// the connections it watches, so that it outlives them.
class Sleeps {
 public:
  Sleeps() {
    real_ = sqlite3_vfs_find(nullptr);
    counting_ = *real_;
    counting_.zName = "roomescape-test-sleeps";
    counting_.pNext = nullptr;
    counting_.xSleep = [](sqlite3_vfs*, int us) {
      slept_ += us;
      return real_->xSleep(real_, us);
    };
    sqlite3_vfs_register(&counting_, 1);
    slept_ = 0;
  }
  ~Sleeps() {
    sqlite3_vfs_unregister(&counting_);
    sqlite3_vfs_register(real_, 1);
  }
  Sleeps(const Sleeps&) = delete;
  Sleeps& operator=(const Sleeps&) = delete;

  // Milliseconds slept since it was made.
  double ms() const { return static_cast<double>(slept_) / 1000; }

 private:
  static inline sqlite3_vfs* real_ = nullptr;
  static inline long long slept_ = 0;
  sqlite3_vfs counting_{};
};

}  // namespace storetest
