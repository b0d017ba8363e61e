#pragma once
// One running game per data folder: an advisory lock (flock) on a file in the
// folder, taken once without waiting and held until the object goes. Two
// copies of the game on one folder would each write their own progress over
// the other's; the second finds the lock taken and leaves the folder alone.
#include <string>

namespace platform {

class FolderLock {
 public:
  enum class State {
    Held,        // this process holds the folder
    Taken,       // another process (or another lock of this one) holds it
    Unavailable  // the lock file cannot be made or locked (a read-only folder): nothing to guard
  };

  // Makes the file's folder and the file when missing.
  explicit FolderLock(std::string file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& file() const { return file_; }
  // Why the lock is unavailable, or "".
  const std::string& why() const { return why_; }

 private:
  std::string file_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string why_;
};

}  // namespace platform
