// The player's own settings file, read over the shipped one key by key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Settings;

namespace {

class UserSettings : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testsupport::freshFolder("user-settings")).lexically_normal();
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "config");
    shipped_ = (dir_ / "bin/settings.json").string();
    own_ = (dir_ / "config/settings.json").string();
    std::ofstream(shipped_) << R"({"storeId": "shipped", "bannerUnit": "shipped banner", "adverts": "off"})";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void own(const std::string& text) { std::ofstream(own_) << text; }

  // The settings read, and what they said on standard error.
  Settings read(std::string& said) {
    testing::internal::CaptureStderr();
    Settings s(shipped_, {}, own_);
    said = testing::internal::GetCapturedStderr();
    return s;
  }

  fs::path dir_;
  std::string shipped_, own_;
};

TEST_F(UserSettings, AKeySetThereWinsAndTheOthersKeepTheShippedValue) {
  own(R"({"storeId": "mine", "adverts": true, "dataFolder": "progress"})");
  std::string said;
  Settings s = read(said);
  EXPECT_EQ(said, "");
  EXPECT_EQ(s.get("storeId"), "mine");
  EXPECT_EQ(s.get("adverts"), "true");
  EXPECT_EQ(s.get("bannerUnit"), "shipped banner");
  // A relative folder is read from the player's own folder, the shipped ones from theirs.
  EXPECT_EQ(s.get("dataFolder"), (dir_ / "config/progress").string());
  EXPECT_EQ(s.get("levelFolder"), (dir_ / "levels").string());
}

TEST_F(UserSettings, AMissingFileChangesNothingAndSaysNothing) {
  std::string said;
  Settings s = read(said);
  EXPECT_EQ(said, "");
  EXPECT_EQ(s.get("storeId"), "shipped");
}

TEST_F(UserSettings, AKeyOfTheWrongTypeIsNamedWithItsFileAndKeepsTheShippedValue) {
  own(R"({"storeId": 7, "bannerUnit": "mine"})");
  std::string said;
  Settings s = read(said);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(own_), std::string::npos) << said;
  EXPECT_NE(said.find("\"storeId\""), std::string::npos) << said;
  EXPECT_NE(said.find("keeping the shipped value"), std::string::npos) << said;
  EXPECT_EQ(s.get("storeId"), "shipped");
  EXPECT_EQ(s.get("bannerUnit"), "mine");
}

// A file the game cannot use is named in one line; the shipped settings stand.
TEST_F(UserSettings, ABrokenOrUnreadableFileIsNamedAndLeftOut) {
  struct Case {
    const char* what;
    const char* text;  // null: a folder of that name, which cannot be read as a file
  };
  const Case cases[] = {{"not JSON", R"({"storeId": "mine", )"},
                        {"a list", R"(["storeId", "mine"])"},
                        {"empty", ""},
                        {"a folder", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(own_);
    if (c.text)
      own(c.text);
    else
      fs::create_directories(own_);
    std::string said;
    Settings s = read(said);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(own_), std::string::npos) << said;
    EXPECT_NE(said.find("using the shipped settings"), std::string::npos) << said;
    EXPECT_EQ(s.get("storeId"), "shipped");
    EXPECT_EQ(s.get("adverts"), "off");
  }
  fs::remove_all(own_);
}

TEST(UserSettingsFile, FollowsTheDesktopsConfigHome) {
  struct Case {
    const char* xdg;  // null: unset
    const char* file;
  };
  const Case cases[] = {{"/tmp/cfg", "/tmp/cfg/roomescape/settings.json"},
                        {nullptr, "/home/player/.config/roomescape/settings.json"},
                        {"", "/home/player/.config/roomescape/settings.json"},
                        {"relative/cfg", "/home/player/.config/roomescape/settings.json"}};
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string keptXdg = xdg ? xdg : "";
  ::setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "unset");
    if (c.xdg)
      ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::userFile(), c.file);
  }
  ::setenv("HOME", home.c_str(), 1);
  if (xdg)
    ::setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
