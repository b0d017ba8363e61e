// The tree `cmake --install` lays under a prefix: the game starts from there
// without a display, and its settings lead to the installed levels and pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The install runs once for the whole suite and every test looks at the same tree, so a test that
// writes there must use paths of its own.
class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = fs::temp_directory_path() / ("roomescape-install-" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id could hide that the install no longer lays
    // them.
    fs::remove_all(prefix_);
    // The log sits beside the prefix, not in it: the shell opens it before cmake has created that
    // folder.
    std::string command = std::string("\"") + ROOMESCAPE_CMAKE + "\" --install \"" + ROOMESCAPE_BUILD_DIR +
                          "\" --prefix \"" + prefix_.string() + "\" > \"" + prefix_.string() + ".log\" 2>&1";
    installed_ = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    fs::remove_all(prefix_);
    fs::remove(prefix_.string() + ".log");
  }
  // A failed install stops each test here with the installer's own output, rather than with a list
  // of absent files.
  void SetUp() override { ASSERT_TRUE(installed_) << read(prefix_.string() + ".log"); }

  static fs::path settingsFile() { return prefix_ / "lib/roomescape/bin/settings.json"; }

  static inline fs::path prefix_;
  static inline bool installed_ = false;
};

TEST_F(InstalledTree, HasTheGameItsDesktopEntryAndIcon) {
  EXPECT_TRUE(fs::exists(prefix_ / "bin/roomescape"));
  EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor/scalable/apps/roomescape.svg"));
  std::string entry = read(prefix_ / "share/applications/roomescape.desktop");
  EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
  EXPECT_NE(entry.find("Icon=roomescape\n"), std::string::npos);
  // The entry must name the program by its full path under this prefix; the closing newline also
  // rules out anything after it.
  std::string exec = "Exec=" + (prefix_ / "bin/roomescape").string() + "\n";
  EXPECT_NE(entry.find(exec), std::string::npos) << entry;
}

// The desktop's own checker finds nothing to say of the installed entry.
TEST_F(InstalledTree, DesktopEntryPassesTheDesktopsValidator) {
  fs::path entry = prefix_ / "share/applications/roomescape.desktop";
  fs::path said = prefix_.string() + ".validate";
  // Both output streams are kept because the validator may print a remark and still exit with 0;
  // the file must be empty too.
  std::string command = "desktop-file-validate \"" + entry.string() + "\" > \"" + said.string() + "\" 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << read(said);
  EXPECT_EQ(read(said), "");
  fs::remove(said);
}

TEST_F(InstalledTree, GameStartsHeadlessAndKeepsProgressInTheDataFolder) {
  // Home and data folder lie under the prefix, so the run leaves the user's own progress alone and
  // the teardown removes them.
  fs::path home = prefix_ / "home", xdg = prefix_ / "xdg";
  fs::create_directories(home);
  // Variables written before a command hold for that command only, so this process has to set its
  // own further down.
  std::string env = "HOME=\"" + home.string() + "\" XDG_DATA_HOME=\"" + xdg.string() +
                    "\" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
  std::string command = env + "\"" + (prefix_ / "bin/roomescape").string() + "\" --quit-after 1500";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;

  // Where the installed settings say progress goes, for this home.
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // The text is copied because the setenv below may invalidate the pointer that getenv returned.
  std::string keptXdg = savedXdg ? savedXdg : "";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  // Built while the variables point to the test's home; they are put back before any check can
  // fail.
  platform::Settings settings(settingsFile().string(), {});
  ::setenv("HOME", savedHome.c_str(), 1);
  // A variable that was unset is removed again, since an empty value is not the same thing.
  if (savedXdg)
    ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  fs::path data = settings.get("dataFolder");
  EXPECT_TRUE(data.string().starts_with(prefix_.string())) << data;
  EXPECT_TRUE(fs::exists(data / "store.sqlite")) << data;
}

TEST_F(InstalledTree, SettingsLeadToTheInstalledLevelsAndPages) {
  platform::Runtime runtime({.headless = true,
                             .virtualClock = true,
                             .settingsFile = settingsFile().string(),
                             .overrides = {{"dataFolder", (prefix_ / "test-data").string()}}});
  fs::path levels = runtime.settings().get("levelFolder");
  EXPECT_EQ(levels, prefix_ / "lib/roomescape/levels");
  auto host = platform::make<platform::Clip>();
  runtime.stage().setRoot(host);
  platform::DisplayObject* root = nullptr;
  std::string why;
  runtime.loader().load(
      1, *host, [&](platform::DisplayPtr r) { root = r.get(); }, [&](const std::string& w) { why = w; });
  // The load finishes on a later turn, so without this step neither callback would have run.
  runtime.advance(100);
  EXPECT_NE(root, nullptr) << why;
  runtime.loader().unload();

  // The setting holds a JSON array as text, with one link for each page.
  auto pages = nlohmann::json::parse(runtime.settings().get("walkthroughs"));
  ASSERT_EQ(pages.size(), 30u);
  for (const auto& page : pages) {
    std::string link = runtime.settings().resolveLink(page.get<std::string>());
    ASSERT_TRUE(link.starts_with("file://")) << link;
    EXPECT_TRUE(fs::exists(link.substr(7))) << link;
  }
}

}  // namespace
