// Items that serve apart look apart: in every level, two items whose uses
// differ draw item cards, without their names, that differ in enough of
// their pixels to be told apart at a glance. The rows name the sets of items
// a level makes interchangeable (coins any slot takes, weights any stage
// holds, the copies of an item that stand in for one another).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/bitmap.h"
#include "platform/probe.h"
#include "support/loaded_level.h"
#include "tests/platform/drawing.h"

using namespace platform;

namespace {

// Pixels of a 64 px card in which two items must differ.
constexpr int kApart = 64 * 64 / 16;

struct Row {
  int level;
  std::vector<std::set<std::string>> interchangeable;
};

// The coins a slot or counter takes, and the sets one rule takes in any order.
const Row kRows[] = {
    {1, {{"i15", "i16", "i17"}}},
    {2, {}},
    {3, {}},
    {4, {}},
    {5, {}},
    {6, {}},
    {7, {}},
    {8, {}},
    {9, {{"i1", "i2", "i3", "i8"}}},
    {10, {}},
    {11, {{"i3", "i8", "i9", "i14"}, {"i10", "i11", "i12", "i13"}}},
    {12, {{"i9", "i12"}}},
    {13, {{"i1", "i2", "i3", "i4"}, {"i8", "i9"}, {"i16", "i19", "i21"}}},
    {14, {}},
    {15, {{"i7", "i8", "i9", "i10", "i11"}}},
    {16, {}},
    {17, {{"i10", "i12", "i14", "i15"}}},
    {18, {{"i14", "i15", "i16", "i17", "i18", "i24"}}},
    {19, {}},
    {20, {}},
    {21, {}},
    {22, {}},
    {23, {}},
    {24, {}},
    {25, {{"i9", "i10", "i11"}, {"i5", "i15", "i22"}}},
    {26, {{"i9", "i10", "i11", "i13"}}},
    {27, {{"i1", "i3"}}},
    {28, {{"i1", "i4", "i5"}}},
    {29, {{"i4", "i5", "i6", "i7"}}},
    {30, {}},
};

bool together(const Row& row, const std::string& a, const std::string& b) {
  for (auto& set : row.interchangeable)
    if (set.count(a) && set.count(b)) return true;
  return false;
}

// The item's card at 64 px without its name.
Bitmap card(Look look) {
  look.w = look.h = 64;
  look.centred = false;
  look.caption.clear();
  auto shape = makeShape("card", look, 0, 0);
  return Bitmap::of(*shape, nullptr, {-4, -4, 72, 72});
}

TEST(ItemCards, ItemsThatServeApartLookApart) {
  for (auto& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel level(row.level, "cards");
    LevelProbe* probe = level.probe();
    ASSERT_NE(probe, nullptr);
    auto cards = probe->itemCards();
    EXPECT_GT(cards.size(), 1u) << "the level has items";
    std::vector<Bitmap> shots;
    for (auto& [id, look] : cards) shots.push_back(card(look));
    for (std::size_t i = 0; i < cards.size(); ++i)
      for (std::size_t j = i + 1; j < cards.size(); ++j) {
        auto& [a, la] = cards[i];
        auto& [b, lb] = cards[j];
        if (together(row, a, b)) continue;
        EXPECT_GT(drawing::difference(shots[i], shots[j]), kApart)
            << a << " (" << la.caption << ") and " << b << " (" << lb.caption << ")";
      }
  }
}

}  // namespace
