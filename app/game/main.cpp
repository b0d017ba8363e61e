// roomescape: the game in a window. The stage is stretched to the window,
// the loop runs on the real clock, and closing the window ends it cleanly.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/cli.h"
#include "app/game/input.h"
#include "app/game/start.h"
#include "app/game/window.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace {

constexpr const char* kNoDisplay = "roomescape: no display found (set DISPLAY, or run it under xvfb-run)";

struct Options {
  double quitAfterMs = -1;      // for tests: close the window on its own after this long
  bool markFirstFrame = false;  // for the start-up benchmark: a line once the first frame is shown
};

// SDL falls back to an invisible off-screen window when it finds no display;
// a player would see nothing, so that counts as no display unless asked for.
bool displayReachable() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
  // Checked before SDL looks, so its probing leaves no noise beside our one line.
  bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (!asked && !x11 && !wayland) return false;
  // Only the kind of display the environment names is tried, for the same reason.
  if (!asked && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name.empty() || ((name == "offscreen" || name == "dummy") && !(asked && name == asked))) {
    SDL_Quit();
    return false;
  }
  return true;
}

// Sends the same close event the window's close button does.
void pushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

int play(game::Window& window, const Options& options) {
  platform::RuntimeOptions real;
  real.headless = false;
  real.virtualClock = false;
  real.userSettingsFile = platform::Settings::userFile();
  platform::Runtime runtime(real);
  platform::Stage& stage = runtime.stage();
  platform::Loop& loop = runtime.loop();
  platform::DisplayPtr root = game::makeGame();
  stage.setRoot(root);
  // The splash on its first frame at once, so that the first screen shown is
  // the splash itself; what it can do without waits for the next turn.
  if (auto* clip = dynamic_cast<platform::Clip*>(root.get())) clip->start();
  if (options.quitAfterMs >= 0) loop.setTimeout(options.quitAfterMs, pushQuit);

  game::Input input(window);
  window.present(stage);
  if (options.markFirstFrame) {
    std::puts("first frame");
    std::fflush(stdout);
  }
  runtime.openAudio();
  while (!input.quit() && !runtime.quitRequested()) {
    auto frames = loop.frames();
    loop.runDue();
    if (loop.frames() != frames || input.takeRedraw()) window.present(stage);
    input.follow();
    double wait = std::clamp(std::ceil(loop.nextDue() - loop.now()), 0.0, 250.0);
    SDL_Event e;
    bool got = wait > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) != 0 : SDL_PollEvent(&e) != 0;
    while (got) {
      input.handle(e);
      got = SDL_PollEvent(&e) != 0;
    }
  }
  // The runtime's end writes what is left, waiting at most a moment for a lock.
  // A copy that found the game already running has not run it.
  return runtime.alreadyRunning() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Room Escape: thirty rooms to find the way out of, in a window.", "roomescape"};
  cli::setUp(app);
  app.add_option("--quit-after", options.quitAfterMs, "close the window on its own after MS milliseconds")
      ->check(CLI::Validator(
          [](std::string& ms) {
            double v = std::strtod(ms.c_str(), nullptr);
            return std::isfinite(v) && v >= 0 ? "" : "not a time in milliseconds: " + ms;
          },
          "MS"));
  app.add_flag("--mark-first-frame", options.markFirstFrame, "print a line once the first frame is shown");
  if (int status = cli::parse(app, argc, argv); status >= 0) return status;
  if (!displayReachable()) {
    std::puts(kNoDisplay);
    return 1;
  }
  int status = 1;
  {
    game::Window window;
    if (window.open("Room Escape", static_cast<int>(platform::kStageWidth),
                    static_cast<int>(platform::kStageHeight)))
      status = play(window, options);
    else
      std::puts(kNoDisplay);
  }
  SDL_Quit();
  return status;
}
