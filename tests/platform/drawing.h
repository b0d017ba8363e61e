#pragma once
// Shared pieces of the drawing tests: a headless runtime on a fresh data
// folder, plain shapes, and colour comparison with a tolerance.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace drawing {

inline std::string freshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct Headless : ::testing::Test {
  std::string dir = freshDir("roomescape-draw");
  platform::Runtime runtime{
      {.headless = true, .virtualClock = true, .settingsFile = "", .overrides = {{"dataFolder", dir}}}};
  platform::DisplayPtr root = platform::make<platform::DisplayObject>();

  void SetUp() override { runtime.stage().setRoot(root); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  platform::Stage& stage() { return runtime.stage(); }
};

inline platform::DisplayPtr box(double x, double y, double w, double h, platform::Colour fill,
                                int variant = 0) {
  platform::Look look;
  look.kind = platform::LookKind::Shape;
  look.w = w;
  look.h = h;
  look.fill = fill;
  look.variant = variant;
  return platform::makeShape("box", look, x, y);
}

inline int channelGap(platform::Colour a, platform::Colour b) {
  int worst = 0;
  for (int shift : {16, 8, 0})
    worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return worst;
}

// Pixels in which two drawings of the same area differ, in colour or in cover.
inline int difference(const platform::Bitmap& a, const platform::Bitmap& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (channelGap(a.colourAt(x, y), b.colourAt(x, y)) > 24 ||
          std::abs(a.alphaAt(x, y) - b.alphaAt(x, y)) > 24)
        ++n;
  return n;
}

inline std::string hex(platform::Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c);
  return buf;
}

}  // namespace drawing
