/*
 * Forks a child for each level, up to `jobs` at a time, and gathers what they send through pipes
 * in one poll loop. A child writes its report so far as it plays, then a final one and "end"; the
 * parent keeps the newest it could read. When a pipe closes, the parent reaps the child and weighs
 * its exit status together with that report, so a crash still carries the events played before it.
 */
#include "app/soak/runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/soak/player.h"
#include "platform/settings.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// The body reaches a child through the memory copied by fork, so it must be set before soakAll
// starts.
ChildBody& childBody() {
  static ChildBody body;
  return body;
}

// One soaking child, as the parent sees it.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // the part of a line not yet ended
  std::string log;      // its standard output and error
  LevelReport last;     // the last progress it sent
  bool ended = false;   // it sent its final report
};

void writeAll(int fd, const std::string& s) {
  // A pipe may take only part of the text, so the next write goes on from `done`; an interrupted
  // write is tried again, any other error drops the rest.
  for (std::size_t done = 0; done < s.size();) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The child: plays the level, sends progress, then "end" and its report.
[[noreturn]] void runChild(int level, const Options& options, int fd) {
  // A line per event, so a crash is placed exactly.
  auto progress = [&](const LevelReport& r) { writeAll(fd, encode(r) + "\n"); };
  LevelReport final;
  if (childBody()) {
    // The body returns nothing, so the last report it passed on stands as its final one.
    LevelReport last;
    childBody()(level, [&](const LevelReport& r) {
      last = r;
      progress(r);
    });
    final = last;
  } else {
    Player player(level, options.seed, options.levelFolder, walkthroughFile(options.walkthroughs, level));
    final = player.play(options.events, options.rounds, progress);
  }
  // The final report may hold problems found after the last progress line. The "end" lets verdict
  // tell a finished child from one that merely exited with 0.
  writeAll(fd, encode(final) + "\nend\n");
  ::close(fd);
  ::_exit(0);
}

// The sanitizer's own summary of what it found, if the log has one.
std::string sanitizerSummary(const std::string& log) {
  std::ifstream in(log);
  std::string line, first;
  while (std::getline(in, line)) {
    if (line.rfind("SUMMARY:", 0) == 0) return line;
    if (first.empty() && (line.find("ERROR: AddressSanitizer") != std::string::npos ||
                          line.find("runtime error:") != std::string::npos))
      first = line;
  }
  return first;
}

// What the child's end says about the level.
LevelReport verdict(const Child& c, int status) {
  LevelReport r = c.last;
  std::string where = " (log " + c.log + ")";
  // Starting from the last report, adds at most one problem for the way the child ended: a signal
  // or a nonzero exit is named before a missing "end" is looked at.
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    r.problems.push_back("crash: signal " + std::to_string(sig) + " (" + ::strsignal(sig) + ") after " +
                         std::to_string(r.events) + " events" + where);
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    std::string summary = sanitizerSummary(c.log);
    r.problems.push_back("sanitizer report: exit " + std::to_string(WEXITSTATUS(status)) + " after " +
                         std::to_string(r.events) + " events" + (summary.empty() ? "" : ": " + summary) +
                         where);
  } else if (!c.ended) {
    r.problems.push_back("the child ended without its report after " + std::to_string(r.events) + " events" +
                         where);
  }
  return r;
}

// Takes in what a child wrote; false once its pipe is closed.
bool drain(Child& c) {
  char buf[65536];
  ssize_t n = ::read(c.fd, buf, sizeof buf);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) return false;
  c.pending.append(buf, static_cast<std::size_t>(n));
  // Only the last whole line matters: each one is the report so far.
  auto end = c.pending.rfind('\n');
  if (end == std::string::npos) return true;
  std::string lines = c.pending.substr(0, end);
  // If pending is "A\nB\nC", lines becomes "A\nB" and "C" waits for its newline; of the two whole
  // lines only B is decoded.
  c.pending.erase(0, end + 1);
  if (lines == "end" || lines.ends_with("\nend")) {
    c.ended = true;
    // Strips the marker so that the report before it is the last line again. If "end" came in a
    // read of its own, lines is now empty, decode refuses it and the earlier c.last stands.
    lines.erase(lines.size() - 3);
    while (!lines.empty() && lines.back() == '\n') lines.pop_back();
  }
  auto start = lines.rfind('\n');
  if (auto r = decode(start == std::string::npos ? lines : lines.substr(start + 1))) c.last = *r;
  return true;
}

}  // namespace

void setChildBodyForTests(ChildBody body) { childBody() = std::move(body); }

std::string defaultWalkthroughs() { return ROOMESCAPE_WALKTHROUGHS; }

std::string walkthroughFile(const std::string& folder, int level) {
  char name[16];
  // Two digits here, "level07.drive", while the module files that builtLevels looks for have no
  // leading zero, "level-7.so".
  std::snprintf(name, sizeof name, "level%02d.drive", level);
  return (fs::path(folder) / name).string();
}

std::vector<int> builtLevels(const std::string& folder, const std::string& extension) {
  std::vector<int> out;
  for (int n = 1; n <= 30; ++n)
    if (fs::exists(fs::path(folder) / ("level-" + std::to_string(n) + extension))) out.push_back(n);
  return out;
}

std::pair<std::string, std::string> levelFiles(const std::string& folderOverride) {
  std::map<std::string, std::string> overrides;
  if (!folderOverride.empty()) overrides["levelFolder"] = fs::absolute(folderOverride).string();
  platform::Settings settings(platform::Settings::defaultFile(), overrides);
  return {settings.get("levelFolder"), settings.get("levelExtension", ".so")};
}

std::vector<LevelReport> soakAll(const Options& options,
                                 const std::function<void(const LevelReport&)>& done) {
  auto [folder, ext] = levelFiles(options.levelFolder);
  std::vector<int> levels = options.levels.empty() ? builtLevels(folder, ext) : options.levels;
  Options child = options;
  // Children get the folder already resolved, the same one the level list was made from.
  child.levelFolder = folder;
  std::string logs = options.logFolder;
  if (logs.empty())
    logs = (fs::temp_directory_path() / ("roomescape-soak-" + std::to_string(::getpid()))).string();
  fs::create_directories(logs);

  std::vector<LevelReport> reports;
  std::map<int, Child> running;  // by level
  std::size_t next = 0;
  // Starts the next level and enters it in `running`; a failed pipe or fork becomes a report
  // instead. The parent closes its copy of the write end before the next fork, since read meets
  // the end of the file only when no process holds that end open.
  auto startNext = [&] {
    int level = levels[next++];
    int fds[2];
    if (::pipe(fds) != 0) {
      reports.push_back({.level = level, .problems = {"cannot make a pipe"}});
      return;
    }
    Child c;
    c.log = (fs::path(logs) / ("level-" + std::to_string(level) + ".log")).string();
    // A child that dies before its first progress line is still reported under its level, with 0
    // events.
    c.last.level = level;
    // Output still buffered at the fork would be copied into the child and could turn up in its
    // log.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      for (auto& [l, other] : running) ::close(other.fd);
      int out = ::open(c.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(out);
      }
      runChild(level, child, fds[1]);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      reports.push_back({.level = level, .problems = {"cannot start a child"}});
      return;
    }
    c.pid = pid;
    c.fd = fds[0];
    running[level] = c;
  };

  while (next < levels.size() || !running.empty()) {
    while (next < levels.size() && static_cast<int>(running.size()) < std::max(1, options.jobs)) startNext();
    // Every start may have failed, and a poll on no descriptors without a timeout would never
    // wake.
    if (running.empty()) continue;
    std::vector<pollfd> polls;
    for (auto& [level, c] : running) polls.push_back({c.fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    std::size_t i = 0;
    // `i` walks polls in step with the map: both are in level order, and no child is added between
    // filling polls and this loop. It advances on erase too, so each child keeps its own entry.
    for (auto it = running.begin(); it != running.end(); ++i) {
      Child& c = it->second;
      if (!polls[i].revents || drain(c)) {
        ++it;
        continue;
      }
      ::close(c.fd);
      int status = 0;
      // The closed pipe says the child is done writing, not that it has exited, so this waits for
      // its status.
      while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      LevelReport r = verdict(c, status);
      // A log stays when there are problems, as the texts from verdict give its path.
      if (r.clean()) fs::remove(c.log);
      if (done) done(r);
      reports.push_back(r);
      it = running.erase(it);
    }
  }
  // With an error code, a folder that still holds logs is left in place without an exception.
  std::error_code ec;
  fs::remove(logs, ec);  // only when every log went
  std::sort(reports.begin(), reports.end(), [](auto& a, auto& b) { return a.level < b.level; });
  return reports;
}

}  // namespace soak
