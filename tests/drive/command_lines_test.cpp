// Each program's command line: help and version answer on standard output
// with status 0; a wrong command line is named in one line on standard error
// with status 2; and none of them writes anything, not even a file named like
// an option.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct CommandLine {
  const char* program;
  const char* args;
  int status;
  const char* first;  // what the first line printed begins with ("NAME" stands for the program)
  bool error;         // printed on standard error, and in one line
};

// The arguments go to the shell as written, so spaces split them and "" passes no argument at all.
// Status 2 goes with `error` true and status 0 with false.
const CommandLine kLines[] = {
    {"roomescape", "--help", 0, "Room Escape: thirty rooms", false},
    {"roomescape", "--version", 0, "NAME 1.0.0", false},
    {"roomescape", "--fullscreen", 2, "NAME: The following argument", true},
    {"roomescape", "--quit-after", 2, "NAME: --quit-after", true},
    {"roomescape", "--quit-after nan", 2, "NAME: --quit-after", true},
    {"roomescape-drive", "-h", 0, "Plays driver scripts", false},
    {"roomescape-drive", "--version", 0, "NAME 1.0.0", false},
    {"roomescape-drive", "--trace x.drive", 2, "NAME: The following argument", true},
    {"roomescape-drive", "", 2, "NAME: SCRIPT is required", true},
    {"roomescape-drive", "-- -x.drive", 2, "NAME: SCRIPT", true},
    {"roomescape-soak", "--help", 0, "A restless random player", false},
    {"roomescape-soak", "--version", 0, "NAME 1.0.0", false},
    {"roomescape-soak", "--events 10 --speed 3", 2, "NAME: The following argument", true},
    {"roomescape-soak", "--events", 2, "NAME: --events", true},
    {"roomescape-soak", "--level 31", 2, "NAME: --level", true},
    {"roomescape-soak", "--walkthroughs=-w", 2, "NAME: --walkthroughs", true},
    {"roomescape-pictures", "--help", 0, "Draws the contact sheet", false},
    {"roomescape-pictures", "-h", 0, "Draws the contact sheet", false},
    {"roomescape-pictures", "--version", 0, "NAME 1.0.0", false},
    {"roomescape-pictures", "--sheet out.png", 2, "NAME: The following argument", true},
    {"roomescape-pictures", "--level", 2, "NAME: --level", true},
    {"roomescape-pictures", "-- -h", 2, "NAME: OUT", true},
    {"roomescape-pictures", "--level 3 -x.png", 2, "NAME: OUT", true},
    {"roomescape-bench", "--help", 0, "Times a frame", false},
    {"roomescape-bench", "--version", 0, "NAME 1.0.0", false},
    {"roomescape-bench", "--filter=Draw", 2, "NAME: unknown option --filter=Draw", true},
};

// A file that cannot be opened reads as an empty string, so a lost output shows up as a failed
// comparison.
std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the first NAME only; a text without it comes back unchanged. For roomescape-soak, "NAME
// 1.0.0" becomes "roomescape-soak 1.0.0".
std::string replaced(std::string text, const std::string& program) {
  if (auto at = text.find("NAME"); at != std::string::npos) text.replace(at, 4, program);
  return text;
}

TEST(CommandLines, AnswerHelpVersionAndMistakesAndWriteNothing) {
  // Kept apart from the working folder, so the captured output does not count as something the
  // program wrote.
  const std::string out = testsupport::freshFolder("command-lines-out");
  for (const CommandLine& c : kLines) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args);
    // Run from an empty folder, so anything written shows.
    const std::string cwd = testsupport::freshFolder("command-lines-cwd");
    // The paths are quoted to survive spaces; the arguments are not, so that the shell splits
    // them. The redirections take effect after the cd, so `out` has to be an absolute path. The
    // dummy video driver lets SDL run without a display.
    std::string command = "cd \"" + cwd + "\" && SDL_VIDEODRIVER=dummy \"" + ROOMESCAPE_BIN_DIR + "/" +
                          c.program + "\" " + c.args + " > \"" + out + "/stdout\" 2> \"" + out + "/stderr\"";
    // std::system returns a wait status, not the exit code, and WEXITSTATUS means something only
    // after WIFEXITED holds.
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    std::string printed = read(fs::path(out) / (c.error ? "stderr" : "stdout"));
    // Without a newline, find gives npos and substr takes the whole text.
    std::string first = printed.substr(0, printed.find('\n'));
    EXPECT_TRUE(first.starts_with(replaced(c.first, c.program))) << printed;
    if (c.error) {
      // Holds when the first newline is also the last character: "a\n" compares 1 with 1, "a\nb\n"
      // compares 1 with 3. Empty output would match too, as npos equals size() - 1 there, so it is
      // the check of the first line that catches it.
      EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line: " << printed;
      EXPECT_EQ(read(fs::path(out) / "stdout"), "");
    }
    // Has to come before remove_all, which takes the evidence away.
    EXPECT_TRUE(fs::is_empty(cwd)) << "it wrote into the folder it ran in";
    fs::remove_all(cwd);
  }
  fs::remove_all(out);
}

}  // namespace
