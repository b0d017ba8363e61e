// Random input across the whole application: screens, panels, buying and
// entering levels, leaving them through the menu, the Back key and its exit
// dialog, restarts. Every load and unload of a level module is crossed by
// random taps and drags.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/drive/driver.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "support/random_input.h"

namespace {

class AppSoak : public ::testing::TestWithParam<unsigned> {};

TEST_P(AppSoak, RandomInputNeverBreaksTheApplication) {
  drive::Driver driver;
  ASSERT_EQ(driver.runLine("seed room1 coinPoint 5000"), "");
  ASSERT_EQ(driver.runLine("set levelFolder " ROOMESCAPE_LEVEL_DIR), "");
  ASSERT_EQ(driver.runLine("start"), "");
  std::mt19937 rng(GetParam());
  std::set<std::string> screens;
  int restarts = 0;
  for (int event = 0; event < 4000; ++event) {
    platform::Runtime* runtime = driver.runtime();
    if (runtime->quitRequested()) {
      // The exit dialog's yes: the player starts the game again.
      ASSERT_EQ(driver.runLine("restart"), "");
      ++restarts;
      continue;
    }
    auto* app = dynamic_cast<platform::AppProbe*>(runtime->stage().root());
    ASSERT_NE(app, nullptr);
    if (rng() % 400 == 0) runtime->services().raise(platform::AppEvent::Back);
    testsupport::randomAction(*runtime, runtime->stage(), rng);
    screens.insert(app->screenLabel());
  }
  driver.runtime()->advance(10000);
  EXPECT_GE(screens.size(), 3u) << "the input went somewhere (" << restarts << " restarts)";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AppSoak, ::testing::Values(1u, 2u, 3u));

}  // namespace
