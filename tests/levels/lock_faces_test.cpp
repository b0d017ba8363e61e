// Every dial lock of every level carries its dials, buttons and displays on
// its face (inside the safe's door, the padlock's body, the box's front),
// and every one a player taps is at least 44 by 44. A lock is a symbol of the
// level's library that places a dial; its controls are the dials and push
// buttons it places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/art.h"
#include "platform/art/faces.h"
#include "platform/art/pictures.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/loaded_level.h"

using namespace platform;

namespace {

constexpr double kLeast = 44, kSlack = 1;

// Symbols that place dials but are no locks.
struct NotALock {
  int level;
  const char* symbol;
  const char* why;
};
const NotALock kNotLocks[] = {
    {8, "boxmc", "the dice box the player carries: its dice are pictures, not tapped"},
};

bool isLock(int level, const std::string& symbol) {
  return std::none_of(std::begin(kNotLocks), std::end(kNotLocks),
                      [&](const NotALock& n) { return n.level == level && symbol == n.symbol; });
}

// A dial, a display or a push button; a pickup drawn as a button is none.
bool isControl(const Look& l) {
  return l.kind == LookKind::Dial || (l.picture == Picture::PushButton && l.kind != LookKind::Item);
}

Rect placedBox(const Look& child, const Placement& p) {
  Rect r = art::lookBox(child);
  double k = p.w > 0 && r.w > 0 ? p.w / r.w : 1;
  return {p.x + r.x * k, p.y + r.y * k, r.w * k, r.h * k};
}

bool inside(Rect in, Rect out) {
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.w <= out.x + out.w + kSlack &&
         in.y + in.h <= out.y + out.h + kSlack;
}

std::string str(Rect r) {
  std::ostringstream o;
  o << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
  return o.str();
}

// What is wrong with the locks of one library, a line each.
std::vector<std::string> faultsOf(const Library& lib, int level) {
  std::vector<std::string> faults;
  for (const std::string& name : lib.names()) {
    const Symbol* lock = lib.find(name);
    std::vector<std::pair<const Placement*, const Symbol*>> controls;
    bool dials = false, buttons = false;
    for (const Placement& p : lock->timeline.placements) {
      const Symbol* child = lib.find(p.symbol);
      if (!child || !isControl(child->look)) continue;
      controls.push_back({&p, child});
      dials = dials || child->look.kind == LookKind::Dial;
      buttons = buttons || child->look.kind != LookKind::Dial;
    }
    // A holder of scenes draws nothing of its own: its buttons stand in its rooms.
    bool drawn = lock->look.w > 0 && lock->look.h > 0;
    if (!(dials || buttons) || !drawn || !isLock(level, name)) continue;
    Rect face = lockFace(lock->look.picture, art::lookBox(lock->look));
    std::string where = name + " (" + art::pictureName(lock->look.picture) + ") ";
    if (!hasLockFace(lock->look.picture)) faults.push_back(where + "has no face");
    for (auto [p, child] : controls) {
      Rect box = placedBox(child->look, *p);
      if (!inside(box, face))
        faults.push_back(where + p->name + " " + str(box) + " off its face " + str(face));
      // With buttons beside them the dials only show what the buttons set.
      bool tapped = child->look.kind != LookKind::Dial || !buttons;
      if (tapped && (box.w < kLeast - 1e-6 || box.h < kLeast - 1e-6))
        faults.push_back(where + p->name + " " + str(box) + " is too small to tap");
    }
  }
  return faults;
}

class LockFaces : public testing::TestWithParam<int> {};

TEST_P(LockFaces, EveryLockCarriesItsControlsOnItsFaceLargeEnoughToTap) {
  int level = GetParam();
  if (!testsupport::levelBuilt(level)) GTEST_SKIP();
  testsupport::LoadedLevel loaded(level, "faces");
  ASSERT_NE(loaded.library(), nullptr);
  for (const std::string& fault : faultsOf(*loaded.library(), level))
    ADD_FAILURE() << "level " << level << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LockFaces, testing::Range(1, 31));

}  // namespace
