// A game killed at any moment keeps its progress whole. A child process
// writes the progress record and a level's save record in a loop, telling
// the parent through a pipe after each write has landed; the parent kills it
// with SIGKILL at random moments and reopens the store each time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/store.h"
#include "shell/progress.h"

namespace {

constexpr const char* kLevelRecord = "abcd@1";
constexpr int kLevelKeys = 12;

// The levels a new game keeps closed, in the order the writer opens them.
const std::vector<int>& toOpen() {
  static const std::vector<int> levels = [] {
    std::vector<int> l;
    auto open = shell::Progress::defaultOpen();
    for (int k = 1; k <= shell::kLevelCount; ++k)
      if (!open[k]) l.push_back(k);
    return l;
  }();
  return levels;
}

// How many of them write `i` has opened: it only ever grows.
int openedBy(int i) { return std::min(static_cast<int>(toOpen().size()), 1 + i / 5); }

std::string key(int k) { return "value" + std::to_string(k); }

// The child: from what the store holds, every round writes the balance, then
// the rest of the progress, then the level's record, and acknowledges each.
[[noreturn]] void writeForever(const std::string& path, int ack) {
  platform::Store store(path);
  platform::Record& room = store.record(shell::kProgressRecord);
  platform::Record& level = store.record(kLevelRecord);
  shell::Progress p;
  p.read(room);
  for (int i = p.coinPoint + 1;; ++i) {
    p.coinPoint = i;
    for (int k = 0; k < openedBy(i); ++k) p.levelopen[toOpen()[k]] = true;
    std::string line;
    if (p.storeobject(room)) line += "c " + std::to_string(i) + "\n";
    if (p.storeobject1(room)) line += "o " + std::to_string(i) + "\n";
    for (int k = 1; k <= kLevelKeys; ++k) level.set(key(k), i);
    if (level.flush()) line += "l " + std::to_string(i) + "\n";
    if (write(ack, line.data(), line.size()) < 0) _exit(2);
  }
}

struct Acks {
  int coins = -1, opened = -1, level = -1;  // the last write of each that landed, -1: none
};

// Reads until the first acknowledgement has come, or the pipe has closed.
std::string firstAck(int fd) {
  std::string got;
  char buf[256];
  while (got.find('\n') == std::string::npos) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

Acks readAcks(int fd, std::string all) {
  Acks a;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = all.find('\n', at);
    if (end == std::string::npos) break;  // a line cut by the kill
    char kind = all[at];
    int v = std::stoi(all.substr(at + 2, end - at - 2));
    (kind == 'c' ? a.coins : kind == 'o' ? a.opened : a.level) = v;
    at = end + 1;
  }
  return a;
}

TEST(CrashSafety, AKilledGameKeepsEveryRecordWholeAndLosesNothingStored) {
  std::string path = (std::filesystem::path(::testing::TempDir()) /
                      ("roomescape-crash-" + std::to_string(getpid()) + ".sqlite"))
                         .string();
  for (const char* extra : {"", "-wal", "-shm"}) std::filesystem::remove(path + extra);
  std::mt19937 rng(20261231);
  // What the store held after the last kill: the floor of every later read.
  int coins = shell::kStartCoins, opened = 0, level = 0;
  int progressed = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeForever(path, fds[1]);
    }
    close(fds[1]);
    // Odd rounds kill it anywhere from its start, even ones once a write has landed.
    std::string early = round % 2 ? "" : firstAck(fds[0]);
    usleep(std::uniform_int_distribution<useconds_t>(0, 8000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    Acks acks = readAcks(fds[0], early);
    close(fds[0]);

    platform::Store store(path);
    EXPECT_TRUE(store.setAside().empty()) << "the store did not reopen whole";
    const platform::Record& room = store.record(shell::kProgressRecord);
    shell::Progress p;
    p.read(room);
    // Each write is whole: the one that landed last, or the one under way.
    // Write i of this run is the first after what the store held (i = start).
    int start = coins + 1;
    auto under = [&](int ack) { return ack >= 0 ? ack + 1 : start; };
    int landed = acks.coins >= 0 ? acks.coins : coins;
    EXPECT_TRUE(p.coinPoint == landed || p.coinPoint == under(acks.coins))
        << p.coinPoint << " after " << landed;
    int open = 0;
    while (open < static_cast<int>(toOpen().size()) && p.levelopen[toOpen()[open]]) ++open;
    for (std::size_t k = open; k < toOpen().size(); ++k)
      EXPECT_FALSE(p.levelopen[toOpen()[k]]) << "level " << toOpen()[k] << " opened out of order";
    int openLanded = acks.opened >= 0 ? openedBy(acks.opened) : opened;
    EXPECT_TRUE(open == openLanded || open == openedBy(under(acks.opened)))
        << open << " after " << openLanded;
    EXPECT_GE(open, opened) << "an opened level was lost";

    const platform::Record& saved = store.record(kLevelRecord);
    int first = static_cast<int>(saved.getNum(key(1), 0));
    for (int k = 2; k <= kLevelKeys; ++k) EXPECT_EQ(saved.getNum(key(k), 0), first) << "torn at " << key(k);
    int levelLanded = acks.level >= 0 ? acks.level : level;
    EXPECT_TRUE(first == levelLanded || first == under(acks.level)) << first << " after " << levelLanded;

    progressed += p.coinPoint > coins;
    coins = p.coinPoint;
    opened = open;
    level = first;
  }
  EXPECT_GE(progressed, 20) << "the kills came before any write landed";
  for (const char* extra : {"", "-wal", "-shm"}) std::filesystem::remove(path + extra);
}

}  // namespace
