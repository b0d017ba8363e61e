// Two copies of the game on one data folder: the second is told the game is
// already running and leaves; the first plays on, and once it has ended the
// game starts again as usual.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell_env.h"

namespace {

namespace fs = std::filesystem;
using shelltest::FakeSlot;
using shelltest::ShellEnv;

using Files = std::map<std::string, std::string>;

// Every file in the folder with its bytes.
Files filesOf(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The names of the files made, changed or gone between two looks at a folder.
std::string changes(const Files& before, const Files& after) {
  std::string names;
  Files all = before;
  all.insert(after.begin(), after.end());
  for (const auto& [name, bytes] : all) {
    auto was = before.find(name), is = after.find(name);
    if (was == before.end() || is == after.end() || was->second != is->second) names += name + " ";
  }
  return names;
}

std::string readAll(int fd) {
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  return got;
}

// The second copy, in a child process: it starts once told that the first is
// running and writes to `out` its error output and then what it showed, one
// "name=value" line each.
[[noreturn]] void runSecondCopy(const std::string& folder, int go, int out) {
  char c;
  if (read(go, &c, 1) != 1) _exit(2);
  dup2(out, STDERR_FILENO);
  std::string report;
  {
    ShellEnv second({}, folder);
    auto& main = second.start();
    second.advance(10000);
    std::string shown = "<none>";
    if (auto* splash = main.as<platform::Clip>("splash"); splash && second.shown("splash")) {
      auto frame = static_cast<std::size_t>(splash->currentFrame());
      const auto& texts = splash->look.texts;
      shown = frame <= texts.size() ? texts[frame - 1] : splash->look.caption;
    }
    report += "screen=" + std::to_string(main.currentFrame()) + "\n";
    report += "splash=" + shown + "\n";
    report += std::string("quits=") + (second.rt().quitRequested() ? "yes" : "no") + "\n";
  }
  if (write(out, report.data(), report.size()) < 0) _exit(3);
  _exit(0);
}

TEST(SecondCopy, IsToldTheGameIsRunningAndLeavesTheFirstCopysProgressAlone) {
  std::string folder = shelltest::freshFolder();
  int go[2], out[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(out), 0);
  // Forked before the first copy's runtime exists: a process has one runtime.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(go[1]);
    close(out[0]);
    runSecondCopy(folder, go[0], out[1]);
  }
  close(go[0]);
  close(out[1]);
  {
    ShellEnv first({}, folder);
    first.record().set("coinPoint", 150);
    first.record().flush();
    auto& main = first.toLevelSelect(std::make_unique<FakeSlot>(FakeSlot::Options{}));
    main.continuefun("S19");
    first.advance(50);
    main.levelSelectfun();
    ASSERT_EQ(main.coins(), 100);
    auto before = filesOf(folder);

    ASSERT_EQ(write(go[1], "g", 1), 1);
    std::string said = readAll(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    close(go[1]);
    close(out[0]);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("roomescape: the game is already running on the data folder " + folder),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("screen=1\n"), std::string::npos) << "held on its splash: " << said;
    EXPECT_NE(said.find("splash=The game is already running.\n"), std::string::npos) << said;
    EXPECT_NE(said.find("quits=yes\n"), std::string::npos) << said;
    EXPECT_EQ(changes(before, filesOf(folder)), "") << "written by the second copy";

    // The first plays on.
    main.continuefun("S20");
    first.advance(50);
    EXPECT_EQ(main.screenLabel(), "game");
    EXPECT_EQ(main.coins(), 50);
  }
  {
    ShellEnv next({}, folder);
    auto& main = next.toMainPage();
    EXPECT_FALSE(next.rt().alreadyRunning());
    EXPECT_EQ(main.screenLabel(), "mainpage");
    EXPECT_EQ(main.coins(), 50);
    EXPECT_TRUE(main.progress().levelopen[19]);
    EXPECT_TRUE(main.progress().levelopen[20]);
  }
  fs::remove_all(folder);
}

// A folder where no lock file can be made guards nothing, and the game plays.
TEST(SecondCopy, AFolderThatCannotHoldTheLockStopsNothing) {
  std::string dir = shelltest::freshFolder();
  std::ofstream(dir + "/file") << "x";
  {
    ShellEnv env({}, dir + "/file/data");
    auto& main = env.toMainPage();
    EXPECT_FALSE(env.rt().alreadyRunning());
    EXPECT_EQ(main.screenLabel(), "mainpage");
    EXPECT_FALSE(env.rt().quitRequested());
  }
  fs::remove_all(dir);
}

}  // namespace
