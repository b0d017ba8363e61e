// Every spot a player taps, drops an item on or goes through is drawn as
// what it is: a hot spot always depicts something (a socket, a keyhole, a
// doorway), at least a fingertip each way, except a tap area laid over the
// drawing of the prop that holds it, and no hot spot is named by an order to
// the player ("Drop here", "Go through"). Read from each built level's
// library, so every symbol of every scene and every state of play is seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "platform/art/pictures.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/loaded_level.h"

using namespace platform;

namespace {

// The least a spot to tap or drop on measures each way.
constexpr double kFingertip = 44;

bool draws(const Look& l) {
  return l.picture != Picture::None ||
         (l.kind != LookKind::None && l.kind != LookKind::Label && l.kind != LookKind::HotSpot);
}

bool bareSpot(const Look& l) { return l.kind == LookKind::HotSpot && !art::pictureDrawing(l.picture); }

// Names that tell the player what to do with the spot instead of saying what it is.
bool anOrder(const std::string& caption) {
  static const std::regex order(R"(^(drop|put|go through|go to|look|tap)\b.*|.*\bhere\.?$)",
                                std::regex::icase);
  return std::regex_match(caption, order);
}

bool within(Rect inner, Rect outer) {
  constexpr double kSlack = 4;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The symbols a library holds that break either rule, with the reason.
std::map<std::string, std::string> faults(const Library& lib) {
  // Tap areas that lie, wherever they are placed, on the drawing of the prop holding them.
  std::map<std::string, bool> overDrawnProp;
  for (auto& name : lib.names()) {
    const Symbol* s = lib.find(name);
    for (auto& p : s->timeline.placements) {
      const Symbol* child = lib.find(p.symbol);
      if (!child) continue;
      Rect box = art::lookBox(child->look);
      box.x += p.x, box.y += p.y;
      bool over = draws(s->look) && within(box, art::lookBox(s->look));
      auto [at, fresh] = overDrawnProp.emplace(p.symbol, over);
      if (!fresh) at->second = at->second && over;
    }
  }
  std::map<std::string, std::string> out;
  for (auto& name : lib.names()) {
    const Look& l = lib.find(name)->look;
    if (l.kind != LookKind::HotSpot) continue;
    if (anOrder(l.caption)) out[name] = "named \"" + l.caption + "\"";
    if (bareSpot(l) && !overDrawnProp[name])
      out[name] = "a hot spot that depicts nothing (\"" + l.caption + "\")";
    else if (!bareSpot(l) && (l.w < kFingertip || l.h < kFingertip))
      out[name] = "a spot smaller than a fingertip (\"" + l.caption + "\")";
  }
  return out;
}

TEST(DropAreas, ThePatternsTellAnOrderFromAName) {
  struct Case {
    const char* caption;
    bool order;
  };
  const Case cases[] = {
      {"Drop here", true},
      {"Drop the BUTTONS here", true},
      {"Go through", true},
      {"Bulbs here", true},
      {"Look behind it", true},
      {"Socket", false},
      {"Key hole", false},
      {"Doorway", false},
      {"Where the ladder stands", false},
      {"Three buttons", false},
      {"Drop a button", true},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(anOrder(c.caption), c.order) << c.caption;
}

TEST(DropAreas, EveryHotSpotOfEveryLevelDepictsWhatItIs) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (!testsupport::levelBuilt(level)) continue;
    testsupport::LoadedLevel loaded(level, "drops");
    ASSERT_NE(loaded.library(), nullptr);
    for (auto& [symbol, why] : faults(*loaded.library())) ADD_FAILURE() << symbol << ": " << why;
  }
}

}  // namespace
