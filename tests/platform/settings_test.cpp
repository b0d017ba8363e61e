/*
 * Checks how Settings turns a JSON file and a list of overrides into text, truth values, numbers
 * and resolved folders, and what it reports on stderr while it is built. The fixture gives a test
 * its own folder with a small settings file and a fixed HOME, so expected paths can be written
 * out. Tests rewrite that file, build a Settings from it, then compare its answers, often with
 * stderr captured around the constructor. Table rows drive the parameterised suites, which derive
 * from the same fixture. The last two tests stand outside it, because they need neither the folder
 * nor the environment.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/nested_json.h"

namespace fs = std::filesystem;
using platform::Settings;
using testsupport::nestedText;

namespace {

class SettingsTest : public testing::Test {
 protected:
  // The order matters: the folder exists before the file is written, and the old environment is
  // saved before it is replaced. Tests build their Settings after this, so they see the fixed HOME
  // and no XDG_DATA_HOME.
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep tests, and test programs running at the same time,
    // out of each other's folders.
    std::string name = std::string("roomescape-settings-") + info->test_suite_name() + "-" + info->name() +
                       "-" + std::to_string(getpid());
    // Parameterised tests have slashes in both names, as in Files/SettingsBroken. Left in, they
    // would split the folder name into nested paths, and TearDown would remove only the innermost.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / name;
    // A run that ended early may have left a folder under the same process id.
    fs::remove_all(dir_);
    // The settings file sits one level down, so that a value such as "../lv/" still resolves
    // inside dir_ and is removed with it.
    fs::create_directories(dir_ / "bin");
    file_ = (dir_ / "bin" / "settings.json").string();
    const char* h = std::getenv("HOME");
    // The text is copied at once because setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which TearDown must tell apart from a variable set to
    // some text.
    savedHome_ = h ? std::optional<std::string>(h) : std::nullopt;
    setenv("HOME", "/home/player", 1);
    const char* x = std::getenv("XDG_DATA_HOME");
    savedXdg_ = x ? std::optional<std::string>(x) : std::nullopt;
    unsetenv("XDG_DATA_HOME");
    write("{}");
  }
  // The environment belongs to the whole process, so tests that run later would otherwise inherit
  // the changed values.
  void TearDown() override {
    if (savedHome_)
      setenv("HOME", savedHome_->c_str(), 1);
    else
      unsetenv("HOME");
    if (savedXdg_)
      setenv("XDG_DATA_HOME", savedXdg_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    fs::remove_all(dir_);
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before a Settings reads it.
  void write(const std::string& text) { std::ofstream(file_) << text; }
  // Normalising removes the dots: bin("../lv/") gives dir_ + "/lv/". A trailing slash survives, so
  // bin() itself ends in one, and the folder rows compare it exactly.
  std::string bin(const std::string& rest = "") const {
    return (dir_ / "bin" / rest).lexically_normal().string();
  }

  fs::path dir_;
  std::string file_;
  std::optional<std::string> savedHome_;
  std::optional<std::string> savedXdg_;
};

TEST_F(SettingsTest, MissingFileGivesTheDefaultsResolvedBesideIt) {
  fs::remove(file_);
  // Capturing has to begin before the constructor, since that is where the report is written.
  testing::internal::CaptureStderr();
  Settings s(file_, {});
  std::string err = testing::internal::GetCapturedStderr();
  // The default lies beside the file's folder, not in it: from dir_/bin it leads to dir_/levels.
  EXPECT_EQ(s.get("levelFolder"), (dir_ / "levels").string());
  EXPECT_EQ(s.get("levelExtension"), ".so");
  EXPECT_EQ(s.get("dataFolder"), "/home/player/.local/share/roomescape");
  EXPECT_FALSE(s.has("network"));
  // A key with no value gives the caller's fallback, here "on", and has() stays false.
  EXPECT_EQ(s.get("network", "on"), "on");
  EXPECT_NE(err.find(file_), std::string::npos) << err;
}

// Progress goes to the desktop's data folder unless the settings name another.
TEST_F(SettingsTest, DataFolderFollowsTheDesktopsDataHome) {
  struct Case {
    const char* xdg;  // null: unset
    const char* file;
    std::string want;
  };
  const Case cases[] = {
      {nullptr, "{}", "/home/player/.local/share/roomescape"},
      {"/xdg/data", "{}", "/xdg/data/roomescape"},
      {"/xdg/data/", "{}", "/xdg/data/roomescape"},
      {"", "{}", "/home/player/.local/share/roomescape"},
      {"relative/data", "{}", "/home/player/.local/share/roomescape"},
      {"/xdg/data", R"({"dataFolder": "~/saves"})", "/home/player/saves"},
  };
  for (const Case& c : cases) {
    // The variable is set or cleared for each row, because the value from the row before would
    // still be there.
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    write(c.file);
    // Built anew per row, after both the variable and the file are in place.
    Settings s(file_, {});
    EXPECT_EQ(s.get("dataFolder"), c.want) << (c.xdg ? c.xdg : "unset") << " " << c.file;
  }
}

struct Broken {
  const char* what;
  std::string text;
  const char* says = "";  // the cause the line names
};
// GoogleTest finds this by argument type and prints the row's short name, not the struct, whose
// text can be nested a hundred thousand deep.
void PrintTo(const Broken& c, std::ostream* os) { *os << '"' << c.what << '"'; }

// Takes the folder and environment from SettingsTest and the row from GetParam().
class SettingsBroken : public SettingsTest, public testing::WithParamInterface<Broken> {};

TEST_P(SettingsBroken, LeavesTheDefaultsAndSaysSoOnce) {
  write(GetParam().text);
  testing::internal::CaptureStderr();
  Settings s(file_, {{"network", "off"}});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.get("levelExtension"), ".so");
  EXPECT_EQ(s.get("levelFolder"), (dir_ / "levels").string());
  EXPECT_EQ(s.get("network"), "off") << "overrides still apply";
  // Some rows hold a complete "adverts" entry before the part that breaks. Nothing from a rejected
  // file may remain, not even the entries that were well formed.
  EXPECT_FALSE(s.has("adverts"));
  // One newline means one line of report, however deep or broken the text is.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
}

constexpr const char* kTooDeep = "nested deeper than 64";

// Depth counts the enclosing object too: nestedText(64) under a key passes the limit of 64, while
// nestedText(63) in the SettingsMisfit rows is still read. The very deep rows check that the limit
// stops the reading before the nesting can exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBroken,
    testing::Values(Broken{"notJson", "{\"adverts\": \"on\", "}, Broken{"array", "[\"adverts\", \"on\"]"},
                    Broken{"text", "\"adverts\""}, Broken{"empty", ""},
                    Broken{"deeperThanTheLimit",
                           R"({"adverts": "on", "walkthroughs": )" + nestedText(64) + "}", kTooDeep},
                    Broken{"seventyThousandDeep", nestedText(70000), kTooDeep},
                    Broken{"hundredThousandDeepInAKey", R"({"adverts": )" + nestedText(100000) + "}",
                           kTooDeep}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(SettingsTest, FileValuesBecomeText) {
  write(R"({"levelExtension": ".module", "bannerId": "unit-7", "count": 3, "volume": 0.5,
            "adverts": true, "network": false, "nothing": null})");
  Settings s(file_, {});
  EXPECT_EQ(s.get("levelExtension"), ".module");
  EXPECT_EQ(s.get("bannerId"), "unit-7");
  EXPECT_EQ(s.get("count"), "3");
  EXPECT_EQ(s.get("volume"), "0.5");
  EXPECT_EQ(s.get("adverts"), "true");
  EXPECT_EQ(s.get("network"), "false");
  EXPECT_TRUE(s.getBool("adverts"));
  // The fallback is the opposite of the file's value, so a false here must come from the file.
  EXPECT_FALSE(s.getBool("network", true));
  EXPECT_EQ(s.getNum("volume"), 0.5);
  // A JSON null counts as no value.
  EXPECT_FALSE(s.has("nothing"));
  EXPECT_EQ(s.get("dataFolder"), "/home/player/.local/share/roomescape") << "defaults not in the file stay";
}

TEST_F(SettingsTest, OverridesWinOverFileAndDefaults) {
  write(R"({"network": "on", "levelExtension": ".module"})");
  Settings s(file_, {{"network", "off"}, {"levelExtension", ".dll"}, {"date", "2026-03-05"}});
  EXPECT_EQ(s.get("network"), "off");
  EXPECT_EQ(s.get("levelExtension"), ".dll");
  EXPECT_EQ(s.get("date"), "2026-03-05");
  // A later set() replaces even an override.
  s.set("network", "on");
  EXPECT_TRUE(s.getBool("network"));
}

struct Folder {
  const char* what;
  const char* key;
  const char* value;
  std::string expected;  // "@" stands for the folder of the settings file
};
void PrintTo(const Folder& c, std::ostream* os) { *os << '"' << c.what << '"'; }

class SettingsFolders : public SettingsTest, public testing::WithParamInterface<Folder> {};

TEST_P(SettingsFolders, ResolvedAgainstTheFileFolder) {
  const auto& c = GetParam();
  std::string expected = c.expected;
  // For example "@../lv/" becomes bin("../lv/"), which is the lv folder directly under dir_.
  if (expected.starts_with("@")) expected = bin(expected.substr(1));
  // From the file and from an override alike.
  write(std::string("{\"") + c.key + "\": \"" + c.value + "\"}");
  EXPECT_EQ(Settings(file_, {}).get(c.key), expected) << "file";
  write("{}");
  EXPECT_EQ(Settings(file_, {{c.key, c.value}}).get(c.key), expected) << "override";
}

// The rows pin down which keys are resolved: "cacheFolder" ends in Folder and is, while
// "folderName" and "levelExtension" keep their text. A tilde means home only at the start, so
// "a~/b" is an ordinary relative path.
INSTANTIATE_TEST_SUITE_P(Values, SettingsFolders,
                         testing::Values(Folder{"relative", "levelFolder", "lv", "@lv"},
                                         Folder{"parent", "levelFolder", "../lv/", "@../lv/"},
                                         Folder{"dot", "dataFolder", ".", "@"},
                                         Folder{"absolute", "dataFolder", "/var/games/re", "/var/games/re"},
                                         Folder{"home", "dataFolder", "~", "/home/player"},
                                         Folder{"belowHome", "dataFolder", "~/saves", "/home/player/saves"},
                                         Folder{"tildeInside", "dataFolder", "a~/b", "@a~/b"},
                                         Folder{"anyFolderKey", "cacheFolder", "cache", "@cache"},
                                         Folder{"notAFolderKey", "levelExtension", "lv", "lv"},
                                         Folder{"folderWordInside", "folderName", "lv", "lv"},
                                         // An empty folder is no folder: the default.
                                         Folder{"empty", "dataFolder", "",
                                                "/home/player/.local/share/roomescape"},
                                         Folder{"emptyLevels", "levelFolder", "", "@../levels"}),
                         [](const auto& row) { return std::string(row.param.what); });

struct BoolCase {
  const char* text;
  int expected;  // -1: the fallback
};
void PrintTo(const BoolCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SettingsBool : public SettingsTest, public testing::WithParamInterface<BoolCase> {};

// Asking with both fallbacks tells a recognised word from an unknown one: a known word gives the
// same answer twice, an unknown one follows the fallback.
TEST_P(SettingsBool, Words) {
  Settings s(file_, {{"k", GetParam().text}});
  if (GetParam().expected < 0) {
    EXPECT_TRUE(s.getBool("k", true));
    EXPECT_FALSE(s.getBool("k", false));
  } else {
    EXPECT_EQ(s.getBool("k", true), GetParam().expected == 1);
    EXPECT_EQ(s.getBool("k", false), GetParam().expected == 1);
  }
}

// Words must match whole and untrimmed: " on" with its leading space and "2" both give the
// fallback.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsBool,
                         testing::Values(BoolCase{"on", 1}, BoolCase{"true", 1}, BoolCase{"1", 1},
                                         BoolCase{"yes", 1}, BoolCase{"off", 0}, BoolCase{"false", 0},
                                         BoolCase{"0", 0}, BoolCase{"no", 0}, BoolCase{"", 0},
                                         BoolCase{"maybe", -1}, BoolCase{"2", -1}, BoolCase{" on", -1}));

TEST_F(SettingsTest, MissingKeysGiveTheFallback) {
  Settings s(file_, {});
  EXPECT_TRUE(s.getBool("adverts", true));
  EXPECT_FALSE(s.getBool("adverts", false));
  EXPECT_EQ(s.getNum("count", 9), 9);
  EXPECT_EQ(s.get("count", "nine"), "nine");
}

struct Misfit {
  const char* what;
  std::string file;  // the settings file
  const char* key;   // the key of the wrong type
  const char* kept;  // get(key, "-") afterwards; null: the local pages (checked below)
  const char* said;  // what the report says the game does instead
};
void PrintTo(const Misfit& c, std::ostream* os) { *os << '"' << c.what << '"'; }

class SettingsMisfit : public SettingsTest, public testing::WithParamInterface<Misfit> {};

// A key of the wrong type is named in one line with the default that stays;
// the other keys of the file still count.
TEST_P(SettingsMisfit, IsReportedInOneLineAndTheDefaultStays) {
  const Misfit& c = GetParam();
  write(c.file);
  testing::internal::CaptureStderr();
  Settings s(file_, {});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << err;
  // The newline in the search text makes the remedy the end of the line.
  EXPECT_NE(err.find(std::string("; ") + c.said + "\n"), std::string::npos) << err;
  // A kept value of "-" is the fallback passed to get, so the key is still unset. That holds for
  // "adverts" too, although the report names "on" as its default.
  if (c.kept) {
    EXPECT_EQ(s.get(c.key, "-"), c.kept);
  }
  // One wrong key must not discard its neighbours, unlike a file that cannot be parsed.
  EXPECT_EQ(s.get("storeId"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsMisfit,
    testing::Values(Misfit{"numberForAWord", R"({"storeId": "kept", "bannerUnit": 7})", "bannerUnit", "-",
                           "leaving it unset"},
                    Misfit{"listForAWord", R"({"storeId": "kept", "levelExtension": [".so"]})",
                           "levelExtension", ".so", "using the default \".so\""},
                    Misfit{"numberForASwitch", R"({"storeId": "kept", "adverts": 1})", "adverts", "-",
                           "using the default \"on\""},
                    Misfit{"shortPageList", R"({"storeId": "kept", "walkthroughs": ["a.html", "b.html"]})",
                           "walkthroughs", nullptr, "using the local pages"},
                    Misfit{"pageListOfNumbers", R"({"storeId": "kept", "walkthroughs": [1, 2, 3]})",
                           "walkthroughs", nullptr, "using the local pages"},
                    // Nested to the limit, the file is still read.
                    Misfit{"pageListNestedToTheLimit",
                           R"({"storeId": "kept", "walkthroughs": )" + nestedText(63) + "}", "walkthroughs",
                           nullptr, "using the local pages"}),
    [](const auto& row) { return std::string(row.param.what); });

struct Unknown {
  const char* key;
  const char* nearest;  // the known key the line suggests
};

// A key the game never reads is named in one line with the known key it most
// resembles; the keys it does read still count.
TEST_F(SettingsTest, UnknownKeysAreNamedWithTheKnownKeyTheyResemble) {
  const Unknown cases[] = {
      {"levelfolder", "levelFolder"}, {"datafolder", "dataFolder"},    {"levelExtention", "levelExtension"},
      {"advert", "adverts"},          {"walkthrough", "walkthroughs"}, {"portalPage5", "portalPage1"},
      {"netwrok", "network"},
  };
  for (const Unknown& c : cases) {
    SCOPED_TRACE(c.key);
    // Gives, for example, {"storeId": "kept", "netwrok": "x"}.
    write(std::string(R"({"storeId": "kept", ")") + c.key + R"(": "x"})");
    testing::internal::CaptureStderr();
    Settings s(file_, {});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << err;
    EXPECT_NE(err.find(std::string("did you mean \"") + c.nearest + "\"?"), std::string::npos) << err;
    EXPECT_EQ(s.get("storeId"), "kept");
  }
}

TEST_F(SettingsTest, TheShippedFileHoldsOnlyKnownKeys) {
  testing::internal::CaptureStderr();
  Settings s(std::string(ROOMESCAPE_SOURCE_DIR) + "/data/settings.json", {});
  // Silence also shows that the file was found and parsed, since a missing or broken one is
  // reported.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsTest, WalkthroughsOfTheWrongShapeGiveTheLocalPages) {
  write(R"({"walkthroughs": ["only.html"]})");
  testing::internal::CaptureStderr();
  Settings s(file_, {});
  // Ends the capture and drops the text; GoogleTest allows only one stderr capture at a time.
  testing::internal::GetCapturedStderr();
  // The list is held as JSON text, so it is parsed again here.
  auto pages = nlohmann::json::parse(s.get("walkthroughs"));
  // Stops the test on a wrong size, before the first and last entries are indexed.
  ASSERT_EQ(pages.size(), 30u);
  EXPECT_EQ(pages[0], "walkthroughs/level01.html");
  EXPECT_EQ(pages[29], "walkthroughs/level30.html");
}

struct NumCase {
  const char* text;
  double expected;  // with fallback -1
};
void PrintTo(const NumCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SettingsNum : public SettingsTest, public testing::WithParamInterface<NumCase> {};

TEST_P(SettingsNum, Parses) {
  EXPECT_EQ(Settings(file_, {{"k", GetParam().text}}).getNum("k", -1), GetParam().expected);
}

// The whole text must be a number: "3x" does not give 3, and " 3" is not trimmed. Both give the
// fallback -1, which no valid row uses.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsNum,
                         testing::Values(NumCase{"5", 5}, NumCase{"0.25", 0.25}, NumCase{"-3", -3},
                                         NumCase{"1e3", 1000}, NumCase{"", -1}, NumCase{"abc", -1},
                                         NumCase{"3x", -1}, NumCase{" 3", -1}));

TEST(SettingsDefaultFile, SitsBesideTheProgram) {
  fs::path f = Settings::defaultFile();
  EXPECT_TRUE(f.is_absolute());
  EXPECT_EQ(f.filename(), "settings.json");
  // The running test's own file name must exist in the folder returned, which ties that folder to
  // the program and not to the working directory.
  EXPECT_TRUE(fs::exists(f.parent_path() / fs::path(testing::internal::GetArgvs()[0]).filename()));
}

}  // namespace

// Relative links are joined to the settings folder and their dots resolved, so "../pages/a.html"
// from /opt/game lands in /opt/pages. Absolute paths only gain the file scheme, and a link that
// already has a scheme is left as it is.
TEST(Links, RelativeAddressesOpenBesideTheSettings) {
  struct Case {
    const char* link;
    const char* opened;
  };
  const Case cases[] = {
      {"walkthroughs/level01.html", "file:///opt/game/walkthroughs/level01.html"},
      {"../pages/a.html", "file:///opt/pages/a.html"},
      {"/srv/w.html", "file:///srv/w.html"},
      {"https://example.com/w/1", "https://example.com/w/1"},
      {"", ""},
  };
  // The file need not exist: links are taken from its folder all the same.
  platform::Settings settings("/opt/game/settings.json", {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(settings.resolveLink(c.link), c.opened);
  }
}
