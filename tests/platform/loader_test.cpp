// Loading a level module by number, and unloading it with all it started.
#include "platform/loader.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

struct Loading : ::testing::Test {
  Runtime runtime{{.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels"},
                                 {"dataFolder", testsupport::freshFolder("loader-test")}}}};
  DisplayPtr root = make<DisplayObject>();
  DisplayPtr container = make<DisplayObject>();
  DisplayPtr loaded;
  std::string failure;
  int doneCalls = 0;

  void SetUp() override {
    runtime.stage().setRoot(root);
    root->addChild(container);
  }
  void load(int n) {
    loaded.reset();
    failure.clear();
    runtime.loader().load(
        n, *container,
        [this](DisplayPtr r) {
          loaded = r;
          ++doneCalls;
        },
        [this](const std::string& why) { failure = why; });
  }
};

TEST_F(Loading, CompletesOnALaterTurnIntoTheContainer) {
  load(3);
  EXPECT_FALSE(loaded) << "never inside the call";
  runtime.advance(0);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->parent(), container.get());
  EXPECT_NE(loaded->getChildByName("gameMc"), nullptr);
  EXPECT_EQ(runtime.loader().loaded(), 3);
  loaded.reset();
}

TEST_F(Loading, UnloadEndsEverythingTheLevelStarted) {
  load(3);
  runtime.advance(0);
  loaded.reset();
  runtime.advance(250);
  Bitmap screen;
  screen.drawStage(runtime.stage());
  EXPECT_TRUE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 1u);
  EXPECT_EQ(runtime.sound().current().size(), 1u);
  EXPECT_EQ(runtime.sound().namesOf(3), 2u) << "its sound and the one it asked for in vain";
  EXPECT_GT(art::cachedLooksOf(3), 0u);
  runtime.loader().unload();
  EXPECT_FALSE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 0u);
  EXPECT_TRUE(runtime.sound().current().empty());
  EXPECT_EQ(runtime.sound().namesOf(3), 0u);
  EXPECT_EQ(art::cachedLooksOf(3), 0u);
  EXPECT_EQ(container->numChildren(), 0u);
  auto& ticks = runtime.store().record("ticks@3");
  ticks.remove("n");
  runtime.advance(1000);
  EXPECT_FALSE(ticks.has("n")) << "its interval timer ended";
}

// The mappings of the fixture module's file (or of copies of it) in the process.
int mappingsOfFixture() {
  std::ifstream maps("/proc/self/maps");
  int n = 0;
  for (std::string line; std::getline(maps, line);) n += line.find("level-3") != std::string::npos;
  return n;
}

// A module is mapped once, from its own file: a later load runs its entry
// point again in the same mapping (its statics go on counting), and no copy
// of it is made anywhere. A level's object kept past its unloading still runs
// the module's code as it goes: the module is never unmapped.
TEST_F(Loading, ReloadRunsTheEntryAgainInTheOneMapping) {
  int mappings = 0;
  double first = 0;
  DisplayPtr outlives;
  for (int round = 0; round < 3; ++round) {
    load(3);
    runtime.advance(0);
    ASSERT_TRUE(loaded);
    auto* game = dynamic_cast<Clip*>(loaded->getChildByName("gameMc"));
    ASSERT_NE(game, nullptr);
    if (round == 0) {
      first = game->fields.getNum("loads");
      mappings = mappingsOfFixture();
      EXPECT_GT(mappings, 0);
    }
    EXPECT_EQ(game->fields.getNum("loads"), first + round) << "round " << round;
    EXPECT_EQ(mappingsOfFixture(), mappings) << "round " << round;
    if (round == 0) outlives = loaded;
    loaded.reset();
    runtime.loader().unload();
    runtime.advance(0);
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                       ("roomescape-levels-" + std::to_string(::getpid()))));
  outlives.reset();  // its handlers' code is the module's
}

TEST_F(Loading, BadLevelsFailWithoutCrashing) {
  for (int n : {0, -1, 31, 12 /* no such file */, 4 /* no entry point */}) {
    load(n);
    runtime.advance(0);
    EXPECT_FALSE(loaded) << n;
    EXPECT_FALSE(failure.empty()) << n;
    EXPECT_EQ(runtime.loader().loaded(), 0) << n;
  }
}

TEST_F(Loading, UnloadBeforeCompletionCancelsIt) {
  load(3);
  runtime.loader().unload();
  runtime.advance(100);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(doneCalls, 0);
}

}  // namespace

namespace {
// Scripts of the driver run one after another in one process, each with a
// runtime of its own: a later runtime loads from the mapping an earlier one
// made, and its load runs the entry point again.
TEST(LoadingAcrossRuntimes, EachRuntimesLoadRunsTheEntryAgain) {
  double before = 0;
  for (int run = 0; run < 2; ++run) {
    Runtime runtime{{.headless = true,
                     .virtualClock = true,
                     .overrides = {{"levelFolder", std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels"},
                                   {"dataFolder", testsupport::freshFolder("loader-runs")}}}};
    auto box = make<DisplayObject>();
    runtime.stage().setRoot(box);
    double loads = 0;
    runtime.loader().load(3, *box,
                          [&](DisplayPtr r) {
                            if (auto* game = dynamic_cast<Clip*>(r->getChildByName("gameMc")))
                              loads = game->fields.getNum("loads");
                          },
                          {});
    runtime.advance(0);
    EXPECT_GT(loads, before) << "run " << run;
    before = loads;
  }
}
}  // namespace

namespace {

using Bytes = std::string;

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class T>
T peek(const Bytes& b, std::size_t at) {
  T v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}
template <class T>
void poke(Bytes& b, std::size_t at, T v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

// A module cut short or with a damaged header once killed the whole game
// inside dlopen (SIGBUS) on every try. Each row is a copy of a real module,
// loaded as a level of its own.
TEST(LoadingAModuleFile, OnlyAWholeModuleIsMapped) {
  using Ehdr = ElfW(Ehdr);
  using Phdr = ElfW(Phdr);
  const Bytes whole = readFile(std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels/level-3.so");
  ASSERT_GT(whole.size(), sizeof(Ehdr));
  const auto h = peek<Ehdr>(whole, 0);
  ASSERT_GT(h.e_phnum, 1);
  ASSERT_NE(h.e_shoff, 0u);
  // The loadable segment that ends last, and where its header sits.
  std::size_t lastEnd = 0, lastAt = 0;
  for (std::size_t i = 0; i < h.e_phnum; ++i) {
    std::size_t at = h.e_phoff + i * sizeof(Phdr);
    auto p = peek<Phdr>(whole, at);
    if (p.p_type == PT_LOAD && p.p_offset + p.p_filesz > lastEnd) {
      lastEnd = p.p_offset + p.p_filesz;
      lastAt = at;
    }
  }
  ASSERT_GT(lastEnd, 1024u);
  const std::size_t sectionsEnd = h.e_shoff + std::size_t{h.e_shnum} * h.e_shentsize;

  using Change = std::function<void(Bytes&)>;
  auto cut = [](std::size_t n) -> Change { return [n](Bytes& b) { b.resize(n); }; };
  struct Case {
    const char* name;
    Change change;
    const char* cause;  // null: the copy loads
  };
  const Case cases[] = {
      {"the whole file", [](Bytes&) {}, nullptr},
      {"empty", cut(0), "too short for an ELF header"},
      {"the first KB", cut(1024), "past the end of the file"},
      {"the ELF header only", cut(sizeof(Ehdr)), "program headers end past the end"},
      {"half the program headers", cut(h.e_phoff + h.e_phnum / 2 * sizeof(Phdr)),
       "program headers end past the end"},
      {"just short of the last segment's end", cut(lastEnd - 1), "past the end of the file"},
      {"the section headers cut short", cut(sectionsEnd - 1), "section headers end past the end"},
      {"a damaged magic number", [](Bytes& b) { b[EI_MAG1] = 'X'; }, "not an ELF file"},
      {"the other class", [](Bytes& b) { b[EI_CLASS] = b[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64; },
       "not a shared object of this machine's class"},
      {"an object file", [](Bytes& b) { poke<ElfW(Half)>(b, offsetof(Ehdr, e_type), ET_REL); },
       "not a shared object of this machine's class"},
      {"program headers far beyond the file",
       [](Bytes& b) { poke<ElfW(Off)>(b, offsetof(Ehdr, e_phoff), ~ElfW(Off){0} - 16); },
       "program headers end past the end"},
      {"a segment larger than the file",
       [&](Bytes& b) { poke<ElfW(Xword)>(b, lastAt + offsetof(Phdr, p_filesz), b.size()); },
       "ends past the end of the file"},
      {"section headers beyond the file",
       [](Bytes& b) { poke<ElfW(Off)>(b, offsetof(Ehdr, e_shoff), b.size()); },
       "section headers end past the end"},
  };

  std::string folder = testsupport::freshFolder("loader-cut");
  Runtime runtime{
      {.headless = true,
       .virtualClock = true,
       .overrides = {{"levelFolder", folder}, {"dataFolder", testsupport::freshFolder("loader-cut-data")}}}};
  auto box = make<DisplayObject>();
  runtime.stage().setRoot(box);
  int level = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes copy = whole;
    c.change(copy);
    ++level;
    std::ofstream(runtime.loader().fileFor(level), std::ios::binary) << copy;
    DisplayPtr root;
    std::string failure;
    runtime.loader().load(
        level, *box, [&](DisplayPtr r) { root = r; }, [&](const std::string& why) { failure = why; });
    runtime.advance(0);
    if (!c.cause) {
      EXPECT_TRUE(root) << failure;
      EXPECT_EQ(runtime.loader().loaded(), level);
    } else {
      EXPECT_FALSE(root);
      EXPECT_EQ(runtime.loader().loaded(), 0);
      EXPECT_NE(failure.find(c.cause), std::string::npos) << failure;
      EXPECT_NE(failure.find(runtime.loader().fileFor(level)), std::string::npos) << failure;
    }
    root.reset();
    runtime.loader().unload();
  }
}

}  // namespace
