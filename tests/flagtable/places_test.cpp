// A zoom view's place in a flag-table level: the view shows what its room's
// hotspot is drawn as, large, with the items it holds resting on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "flagtable/art.h"
#include "flagtable/builders.h"
#include "flagtable/level.h"

namespace {

using flagtable::Form;
using platform::Placement;
using P = platform::Picture;

// One row: a hotspot picture and a view's clips go in, and the place expected comes out. An empty
// place means the view must come back unchanged.
struct Case {
  const char* name;
  P spot;                            // what the room's hotspot is drawn as
  std::vector<Placement> clips;      // what the view places
  const char* place;                 // the instance drawn as the place, "" none
  std::vector<std::string> resting;  // holders set on it
};

const std::vector<Case>& cases() {
  using platform::place;
  static const std::vector<Case> all = {
      {"a holder alone rests on the place", P::Basket, {place("Holder1", "h1", 600, 220)}, "place", {"h1"}},
      {"the level's own shelf board becomes the place, its items on it",
       P::Shelf,
       {place("Board", "shelf", 150, 250), place("Holder1", "h1", 280, 200),
        place("Holder2", "h2", 520, 200)},
       "shelf",
       {"h1", "h2"}},
      {"a place with nothing in it still shows", P::Fireplace, {}, "place", {}},
      {"a prop of its own is the place",
       P::Cupboard,
       {place("Prop", "door1", 200, 60), place("Holder1", "h1", 600, 220)},
       "",
       {}},
      {"a clue card stays as it is",
       P::Shelf,
       {place("Card", "card", 100, 95), place("Holder1", "h1", 620, 230)},
       "",
       {}},
      {"a hotspot without a picture", P::None, {place("Holder1", "h1", 600, 220)}, "", {}},
  };
  return all;
}

// Card carries the same Shelf picture as the hotspot in its row, and Prop the same Cupboard, yet
// neither may be turned into the place. A matching picture is therefore not enough; of the three
// shapes only Board is replaced.
void addSymbols(platform::Library& lib) {
  using platform::LookKind;
  flagtable::addItem(lib, flagtable::itemSymbol("key1"), "Key", P::Key);
  flagtable::addItem(lib, flagtable::itemSymbol("gem1"), "Gem", P::Gem);
  flagtable::addHolder(lib, "Holder1", "key1");
  flagtable::addHolder(lib, "Holder2", "gem1");
  flagtable::addShape(lib, "Board", platform::pictured(platform::look(LookKind::Shape, 300, 30), P::Shelf));
  flagtable::addShape(lib, "Prop", platform::pictured(platform::look(LookKind::Box, 220, 200), P::Cupboard));
  flagtable::addShape(lib, "Card", platform::pictured(platform::clue(300, 120, "Code", {"1 2 3"}), P::Shelf));
}

// Gives the first clip of that name, or null. The pointer goes into the scene's own vector, so it
// holds only while that scene lives and its clips are not changed.
const Placement* named(const flagtable::Scene& s, const std::string& name) {
  auto it = std::find_if(s.clips.begin(), s.clips.end(), [&](auto& c) { return c.name == name; });
  return it == s.clips.end() ? nullptr : &*it;
}

TEST(FlagTablePlaces, AZoomViewShowsItsPlaceLargeWithTheItemsItHoldsOnIt) {
  for (auto& c : cases()) {
    SCOPED_TRACE(c.name);
    // A new library for each row: a place symbol left by an earlier row would let the check for
    // ft_place_p2 pass by itself.
    platform::Library lib;
    addSymbols(lib);
    flagtable::Tables t;
    // The zoom view p2 has no picture of its own here. What it shows as its place comes from the
    // p1 hotspot that leads to it.
    t.scenes = {{"p1", Form::Room, "Hall", {{1, "p2", {100, 100, 180, 115}, "Spot", c.spot}}},
                {"p2", Form::Zoom, "Spot", {}, {}, c.clips}};
    // Returns new tables and registers the place's symbol in the library as well.
    flagtable::Tables laid = flagtable::withPlaces(lib, t);
    const flagtable::Scene& view = laid.scenes[1];
    // Rows without a place: same number of clips, in the same order, with the same symbols and
    // positions.
    if (std::string(c.place).empty()) {
      ASSERT_EQ(view.clips.size(), c.clips.size());
      for (std::size_t i = 0; i < c.clips.size(); ++i) {
        EXPECT_EQ(view.clips[i].symbol, c.clips[i].symbol);
        EXPECT_DOUBLE_EQ(view.clips[i].x, c.clips[i].x);
        EXPECT_DOUBLE_EQ(view.clips[i].y, c.clips[i].y);
      }
      continue;
    }
    // The lookup is by instance name. In the shelf row the level's own clip keeps the name "shelf"
    // while its symbol changes from Board to ft_place_p2; in the basket row a new clip named
    // "place" is added.
    const Placement* place = named(view, c.place);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->symbol, "ft_place_p2");
    EXPECT_TRUE(lib.has("ft_place_p2"));
    platform::PlaceView pv = flagtable::placeIn(c.spot);
    EXPECT_DOUBLE_EQ(place->x, pv.place.x);
    EXPECT_DOUBLE_EQ(place->y, pv.place.y);
    // Under every clip of the scene (they stand at the scene's depth), over its backdrop.
    EXPECT_GT(place->depth, 0);
    EXPECT_LT(place->depth, 10);
    // Large, between the side arrows and above the back button and the strip.
    EXPECT_GE(pv.place.x, 70);
    // With the left limit of 70 this leaves a place at most 660 wide.
    EXPECT_LE(pv.place.x + pv.place.w, 730);
    EXPECT_LE(pv.place.y + pv.place.h, 335);
    EXPECT_GE(pv.place.h, 0.5 * (flagtable::layout::kSceneBottom - flagtable::layout::kSceneTop));
    std::vector<double> xs;
    for (auto& name : c.resting) {
      SCOPED_TRACE(name);
      const Placement* h = named(view, name);
      ASSERT_NE(h, nullptr);
      // A holder's y is the middle of its item, so half the item size down is where the item
      // stands and half up is its top.
      double foot = h->y + flagtable::kItemSize / 2;
      EXPECT_TRUE(h->x >= pv.place.x && h->x <= pv.place.x + pv.place.w) << h->x;
      // The foot may lie exactly on the edge of the place; the small margin only absorbs rounding.
      EXPECT_TRUE(foot >= pv.place.y - 1e-9 && foot <= pv.place.y + pv.place.h + 1e-9) << h->y;
      // The item's top must stay clear of the title band at the head of the view.
      EXPECT_GE(h->y - flagtable::kItemSize / 2,
                flagtable::layout::kSceneTop + platform::kViewTitleBand - 1e-9);
      xs.push_back(h->x);
    }
    // Once sorted, neighbours are the closest pairs, so a gap of one item size between each two
    // proves that no items overlap sideways. With fewer than two holders the loop does not run.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], flagtable::kItemSize);
  }
}

}  // namespace
