#pragma once
// The real game as a player starts it: its own process, a real X display (the
// one the session has, else a virtual one from Xvfb) and the software renderer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// A display to open windows on: $DISPLAY, else a virtual one started once
// (ended when the benchmarks end); "" when there is neither.
inline std::string display() {
  static const std::string name = [] {
    if (const char* d = std::getenv("DISPLAY"); d && *d) return std::string(d);
    int fds[2];
    if (pipe(fds) != 0) return std::string();
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return std::string();
    static pid_t server = pid;
    std::atexit([] {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    });
    return ":" + number;
  }();
  return name;
}

// A program started with its standard output coming through `out`; its errors
// are dropped when `quiet`. A pid of -1 when it could not start.
struct Child {
  pid_t pid = -1;
  int out = -1;
};
inline Child spawnReading(std::vector<std::string> argv, std::vector<std::string> env, bool quiet) {
  Child child;
  int fds[2];
  if (pipe(fds) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  for (auto& s : env) e.push_back(s.data());
  a.push_back(nullptr);
  e.push_back(nullptr);
  if (posix_spawn(&child.pid, a[0], &actions, nullptr, a.data(), e.data()) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  child.out = fds[0];
  return child;
}

// The game started with `args` on the display, in a home of its own.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    home_ = std::filesystem::temp_directory_path() / ("roomescape-bench-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home_);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string v = *e;
      if (!v.starts_with("HOME=") && !v.starts_with("DISPLAY=") && !v.starts_with("XDG_DATA_HOME="))
        env.push_back(v);
    }
    env.push_back("HOME=" + home_.string());
    env.push_back("DISPLAY=" + display());
    std::vector<std::string> argv = {std::string(ROOMESCAPE_BIN_DIR) + "/roomescape"};
    argv.insert(argv.end(), args.begin(), args.end());
    started_ = std::chrono::steady_clock::now();
    Child child = spawnReading(argv, env, true);
    pid_ = child.pid;
    out_ = child.out;
  }
  ~GameProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    std::filesystem::remove_all(home_);
  }
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Milliseconds from the start until the game writes `line`; < 0 if it never does.
  double msUntil(const std::string& line) {
    std::string got;
    char c;
    while (read(out_, &c, 1) == 1) {
      if (c != '\n') {
        got += c;
        continue;
      }
      if (got == line)
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
      got.clear();
    }
    return -1;
  }

  // Waits for the game to end on its own.
  int wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  std::filesystem::path home_;
  pid_t pid_ = -1;
  int out_ = -1;
  std::chrono::steady_clock::time_point started_;
};

// One line of /proc/PID/status ("VmRSS", "VmHWM") in megabytes; < 0 when unreadable.
inline double statusMb(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with(key + ":")) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  return -1;
}

}  // namespace bench
