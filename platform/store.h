#pragma once
// Named records of JSON-typed values on one SQLite file. A record is read
// whole when first asked for; its changed keys are written in one transaction
// by flush(), so a killed game never leaves half a flush behind. A flush never
// waits for another program's lock: it fails at once, the record stays dirty,
// and the next flush (the loop flushes every frame) tries again.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

namespace platform {

using Json = nlohmann::json;

class Store;

class Record {
 public:
  const std::string& name() const { return name_; }
  // A key never written reads as missing.
  std::optional<Json> get(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void set(const std::string& key, Json value);
  void remove(const std::string& key);
  void clear();  // every key gone, at the next flush
  bool flush();  // false when the file could not be written (logged)
  bool dirty() const { return cleared_ || !changed_.empty(); }
  // False when nothing of this record can reach the file in this run: the
  // store cannot be written, or the stored copy could not be read (writing
  // over it would lose it). The values then live in memory only.
  bool writable() const;
  std::string whyNotWritable() const;  // "" when writable
  const std::map<std::string, Json>& values() const { return values_; }

  // Typed reads: a missing key or one of another type gives the fallback.
  bool getBool(const std::string& key, bool fallback = false) const;
  double getNum(const std::string& key, double fallback = 0) const;
  std::string getStr(const std::string& key, const std::string& fallback = "") const;

 private:
  friend class Store;
  Record(Store& store, std::string name) : store_(store), name_(std::move(name)) {}
  Store& store_;
  std::string name_;
  std::map<std::string, Json> values_;
  std::set<std::string> changed_;
  bool cleared_ = false;
  std::string unread_;  // why the stored copy could not be read, or ""
};

class Store {
 public:
  // Opens or creates the file when a record is first asked for. A file that
  // is not a readable store is renamed aside (path + ".corrupt", then
  // ".corrupt.1" ...) and a fresh one started.
  explicit Store(std::string path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  Record& record(const std::string& name);
  bool flushAll();  // every dirty record
  // The last flush of a run: it may wait a moment for another program's
  // lock, then names what still stays unwritten in one line.
  bool flushBeforeExit();
  const std::string& path() const { return path_; }
  // False after a failed open, or on a file this process may only read (its
  // records are read, their changes stay in memory).
  bool writable() const;
  const std::string& whyNotWritable() const;  // "" when writable
  const std::string& setAside() const;        // where a corrupt file went, or ""

  // Faults a test cannot cause on a real file (root may write any file).
  struct Faults {
    bool readOnly = false;  // the file opens as one this process may not write; set before the first record
    int commitsLeft = -1;   // after this many more commits every write fails, as after a kill; < 0: no end
  };
  Faults& faults() { return faults_; }

 private:
  friend class Record;
  struct Db;
  bool readable() const;
  bool write(Record& r);
  bool commit(Record& r, std::string& error);
  void open() const;
  std::string path_;
  mutable bool opened_ = false;
  mutable std::string setAside_;
  std::unique_ptr<Db> db_;
  std::map<std::string, std::unique_ptr<Record>> records_;
  Faults faults_;
};

}  // namespace platform
