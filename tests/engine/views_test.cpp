// Rooms, zoom views and close-ups laid out from a table of views.
#include "engine/views.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/art.h"
#include "platform/compose.h"

namespace {

using engine::Child;
using engine::Scene;
using engine::ZoomView;
using P = platform::Picture;

const std::vector<ZoomView>& views() {
  static const std::vector<ZoomView> rows = {
      {1, 1, "Drawer", P::Drawer, {engine::childAt("drawerSym", "drawer")}},
      {2, 2, "Table", P::Table, {engine::pickupChild(4)}, 4},
      {3, 1, "Painting", P::Painting, {}, 0, "clue_seen1"},
      {4, 1, "The way out", P::Door, {}, 0, "", false},
      {5, 1, "Shelf", P::Shelf, {}},
  };
  return rows;
}

// A thing of `size` centred at (x, y) stands on `place`: its foot on it, its middle over it.
bool standsOn(const platform::Rect& place, double x, double y, double size) {
  double foot = y + size / 2;
  return x >= place.x && x <= place.x + place.w && foot >= place.y - 1e-9 && foot <= place.y + place.h + 1e-9;
}

const Child* named(const Scene& s, const std::string& name) {
  auto it =
      std::find_if(s.children.begin(), s.children.end(), [&](const Child& c) { return c.name == name; });
  return it == s.children.end() ? nullptr : &*it;
}

TEST(ViewsTest, ARoomHoldsTheSpotsOfItsViewsAndTheOtherRoomsButtons) {
  Scene room = engine::viewRoom(13, 1, views());
  EXPECT_EQ(room.frame, 13);
  EXPECT_EQ(room.label, "main1");
  // Each view with a spot stands in the room, each in a place of its own.
  const char* spots[] = {"zoom1", "zoom3", "zoom5"};
  std::vector<std::pair<double, double>> places;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(spots[i]);
    const Child* c = named(room, spots[i]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->symbol, std::string("Spot_") + spots[i]);
    places.emplace_back(c->x, c->y);
  }
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
  EXPECT_EQ(named(room, "zoom4"), nullptr);
  EXPECT_EQ(named(room, "zoom2"), nullptr);
  EXPECT_NE(named(room, "main2"), nullptr);
  EXPECT_NE(named(room, "main3"), nullptr);
  EXPECT_EQ(named(room, "main1"), nullptr);

  // What a view holds shows in its room until it is taken.
  Scene second = engine::viewRoom(14, 2, views());
  ASSERT_NE(named(second, "pt4"), nullptr);
  EXPECT_EQ(second.hides, std::vector<int>{4});
}

// However many rooms, the other rooms' buttons (100 wide, placed by their
// centre) stand beside one another inside the play area, clear of the
// inventory column at x 680.
TEST(ViewsTest, TheOtherRoomsButtonsAllStayInsideThePlayArea) {
  for (int rooms : {2, 3, 4, 5}) {
    SCOPED_TRACE(rooms);
    Scene room = engine::viewRoom(13, 1, views(), rooms);
    double last = 0;
    for (int other = 2; other <= rooms; ++other) {
      const Child* c = named(room, "main" + std::to_string(other));
      ASSERT_NE(c, nullptr);
      EXPECT_GE(c->x, last + 100);
      last = c->x;
    }
    EXPECT_LE(last + 50, 680);
    EXPECT_GE(named(room, "main2")->x - 50, 0);
  }
}

// A level whose rooms open one behind another shows only the ways its rule
// allows, and those stand inside the play area too.
TEST(ViewsTest, ARoomShowsTheButtonsOfTheRoomsItsLevelLeadsTo) {
  auto leads = [](int from, int to) { return to <= 2 || (to == 3 && from >= 4); };
  struct Case {
    int room;
    std::vector<int> buttons;
  };
  const Case cases[] = {{1, {2}}, {2, {1}}, {3, {1, 2}}, {5, {1, 2, 3}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.room);
    Scene room = engine::viewRoom(13, c.room, views(), 5, leads);
    double last = 0;
    for (int other = 1; other <= 5; ++other) {
      const Child* b = named(room, "main" + std::to_string(other));
      bool wanted = std::find(c.buttons.begin(), c.buttons.end(), other) != c.buttons.end();
      ASSERT_EQ(b != nullptr, wanted) << other;
      if (!b) continue;
      EXPECT_GE(b->x, last + 100);
      last = b->x;
    }
    EXPECT_LE(last + 50, 680);
  }
}

// A view without a button of its own (opened from another view, or reached
// some other way) still has its pickup's picture in its room: on the piece of
// the view it is opened through, else on the floor in front.
TEST(ViewsTest, EveryPickupOfARoomsViewsShowsInTheRoomWhereverItsViewIsOpened) {
  const std::vector<ZoomView> rows = {
      {1, 1, "Chair", P::Chair, {engine::pickupChild(7), engine::childAt("Go_zoom3", "zoom3")}, 7},
      {2, 1, "Shelf", P::Shelf, {engine::childAt("Go_zoom4", "zoom4")}},
      {3, 1, "Under the chair", P::Box, {engine::pickupChild(14)}, 14, "", false},
      {4, 1, "Top shelf", P::Shelf, {engine::pickupChild(8)}, 8, "", false},
      {5, 1, "Behind the chair", P::Box, {engine::pickupChild(9)}, 9, "", false},
      {6, 1, "Nowhere", P::Box, {engine::pickupChild(11)}, 11, "", false},
      {7, 2, "Elsewhere", P::Box, {engine::pickupChild(12)}, 12, "", false},
  };
  // "zoom5" opens from "zoom1" too.
  std::vector<ZoomView> views = rows;
  views[0].children.push_back(engine::childAt("Go_zoom5", "zoom5"));
  Scene room = engine::viewSpots(13, 1, views);
  const Child* chair = named(room, "zoom1");
  const Child* shelf = named(room, "zoom2");
  ASSERT_NE(chair, nullptr);
  ASSERT_NE(shelf, nullptr);
  struct Case {
    const char* picture;
    const Child* on;  // the piece it is drawn on; nullptr: the floor in front
  };
  const Case cases[] = {{"pt7", chair}, {"pt14", chair}, {"pt9", chair}, {"pt8", shelf}, {"pt11", nullptr}};
  platform::RoomSpace space = platform::roomSpace(engine::Layout{}.scene);
  std::vector<double> onChair;
  for (auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const Child* pic = named(room, c.picture);
    ASSERT_NE(pic, nullptr);
    if (!c.on) {
      EXPECT_GT(pic->y, space.floor);
      continue;
    }
    // Within the piece's button, which stands centred on (x, y).
    EXPECT_NEAR(pic->x, c.on->x, 80);
    EXPECT_NEAR(pic->y, c.on->y, 80);
    if (c.on == chair) onChair.push_back(pic->x);
  }
  std::sort(onChair.begin(), onChair.end());
  EXPECT_EQ(std::adjacent_find(onChair.begin(), onChair.end()), onChair.end())
      << "each in a place of its own";
  EXPECT_EQ(named(room, "pt12"), nullptr);  // another room's
  EXPECT_EQ(named(room, "zoom3"), nullptr);
  std::vector<int> hides = room.hides;
  std::sort(hides.begin(), hides.end());
  EXPECT_EQ(hides, (std::vector<int>{7, 8, 9, 11, 14}));
}

TEST(ViewsTest, SpotsStandAlongTheBackWallAndLeaveTheRoomButtonsToTheLevel) {
  std::vector<ZoomView> rows;
  for (int z = 1; z <= 6; ++z) rows.push_back({z, 1, "View", P::Cupboard, {}});
  Scene room = engine::viewSpots(13, 1, rows);
  EXPECT_EQ(room.children.size(), 6u);  // no room buttons
  platform::Library lib;
  engine::addViewButtons(lib, rows, {});
  double x = 0, floor = platform::roomSpace(engine::Layout{}.scene).floor;
  for (int z = 1; z <= 6; ++z) {
    SCOPED_TRACE(z);
    const Child* spot = named(room, "zoom" + std::to_string(z));
    ASSERT_NE(spot, nullptr);
    auto button = lib.create("Spot_zoom" + std::to_string(z));
    double h = platform::art::lookBox(button->look).h;
    EXPECT_NEAR(spot->y + h / 2, floor, 3) << "on the floor line";
    EXPECT_GT(spot->x, x) << "side by side, in the table's order";
    x = spot->x;
  }
}

TEST(ViewsTest, RoomsRecordTheirResumePointByNumber) {
  struct Case {
    int room;
    bool stores, storesSaved;
  };
  for (auto c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}}) {
    SCOPED_TRACE(c.room);
    Scene s = engine::viewRoom(20, c.room, views());
    EXPECT_EQ(s.stores, c.stores);
    EXPECT_EQ(s.storesSaved, c.storesSaved);
  }
}

TEST(ViewsTest, ZoomViewsAndCloseupsLieOnTheFramesTheLevelGives) {
  Scene zoom = engine::viewZoom(18, views()[2]);
  EXPECT_EQ(zoom.frame, 18);
  EXPECT_EQ(zoom.label, "zoom3");
  EXPECT_EQ(zoom.room, "main1");
  EXPECT_EQ(zoom.clue, "clue_seen1");
  Scene table = engine::viewZoom(21, views()[1]);
  EXPECT_EQ(table.pickups, std::vector<int>{4});
  EXPECT_EQ(table.clue, "");

  Scene closeup = engine::viewCloseup(55, 2, "Eggs", {engine::childAt("Egg", "e1")}, "clue_seen2");
  EXPECT_EQ(closeup.frame, 55);
  EXPECT_EQ(closeup.label, "iner2");
  EXPECT_EQ(closeup.clue, "clue_seen2");
  ASSERT_EQ(closeup.children.size(), 1u);
}

TEST(ViewsTest, AViewWithoutASpotHasNoButtonSymbol) {
  platform::Library lib;
  std::vector<ZoomView> rows = views();
  rows[1].pickup = 0;  // no item table here
  engine::addViewButtons(lib, rows, {});
  EXPECT_TRUE(lib.has("Spot_zoom1"));
  EXPECT_TRUE(lib.has("Spot_zoom5"));
  EXPECT_FALSE(lib.has("Spot_zoom4"));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(lib.has("RoomButton" + std::to_string(n)));
}

}  // namespace

// --- a zoom view's place

struct PlaceCase {
  const char* name;
  P picture;
  std::vector<Child> children;
  bool place;                        // the place is drawn, under everything
  std::vector<std::string> resting;  // children set on the place's rest area
};

const std::vector<PlaceCase>& placeCases() {
  static const std::vector<PlaceCase> all = {
      {"a pickup in the middle rests on its table", P::Table, {engine::pickupChild(4)}, true, {"pt4"}},
      {"a tomato in a basket", P::Basket, {engine::pickupChild(1)}, true, {"pt1"}},
      {"two holders lie side by side on the log pile",
       P::LogPile,
       {engine::childAt("Holder_a", "holder_a_taken1"), engine::childAt("Holder_b", "holder_b_taken1")},
       true,
       {"holder_a_taken1", "holder_b_taken1"}},
      {"a bare view still shows its place", P::Fireplace, {engine::decor()}, true, {}},
      {"a place with nothing in it still shows", P::Grass, {}, true, {}},
      {"a thing the level placed itself stays where it is",
       P::Shelf,
       {engine::pickupChild(4, 570, 330)},
       true,
       {}},
      {"a prop of its own is the place", P::Drawer, {engine::childAt("drawerSym", "drawer")}, false, {}},
      {"a lock is the place",
       P::Safe,
       {engine::childAt("dial_puzzlesolved1", "dial_puzzlesolved1")},
       false,
       {}},
      {"a clue card is the place", P::Painting, {engine::childAt("Clue_a", "clue")}, false, {}},
      {"a view of nothing in particular", P::None, {engine::pickupChild(4)}, false, {}},
  };
  return all;
}

TEST(ViewsTest, AZoomViewShowsItsPlaceLargeWithWhatItHoldsOnIt) {
  const platform::Rect area = engine::Layout{}.scene;
  for (auto& c : placeCases()) {
    SCOPED_TRACE(c.name);
    ZoomView v{7, 1, c.name, c.picture, c.children};
    Scene s = engine::viewZoom(30, v);
    const Child* place = named(s, "place");
    ASSERT_EQ(place != nullptr, c.place);
    if (!place) {
      EXPECT_EQ(s.children.size(), c.children.size());
      continue;
    }
    // First, so under everything the view holds.
    EXPECT_EQ(&s.children.front(), place);
    EXPECT_EQ(place->symbol, "Place_zoom7");
    platform::PlaceView pv = engine::placeIn(c.picture);
    EXPECT_DOUBLE_EQ(place->x, pv.place.x);
    EXPECT_DOUBLE_EQ(place->y, pv.place.y);
    // Large: most of the view's height, or most of its width for a long, low place.
    EXPECT_TRUE(pv.place.h >= 0.6 * area.h || pv.place.w >= 0.75 * area.w);
    std::vector<double> xs;
    for (auto& name : c.resting) {
      SCOPED_TRACE(name);
      const Child* t = named(s, name);
      ASSERT_NE(t, nullptr);
      // Its foot on the place, its top clear of the caption.
      EXPECT_TRUE(standsOn(pv.place, t->x, t->y, platform::kThingSize)) << t->x << "," << t->y;
      EXPECT_GE(t->y - platform::kThingSize / 2, area.y + platform::kViewTitleBand - 1e-9);
      xs.push_back(t->x);
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 80) << "things overlap";
    // Children the level placed itself, and the rest, keep their places.
    for (auto& orig : c.children)
      if (std::find(c.resting.begin(), c.resting.end(), orig.name) == c.resting.end()) {
        const Child* t = named(s, orig.name);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->x, orig.x);
        EXPECT_DOUBLE_EQ(t->y, orig.y);
      }
  }
}

// Every picture a view may look at stands inside the play area, below the
// caption along its top and above the back arrow along its bottom, and what
// rests on it stands on it.
TEST(ViewsTest, EveryPlaceStandsInsideTheViewClearOfItsCaptionAndBackArrow) {
  const platform::Rect area = engine::Layout{}.scene;
  for (int i = 1; i < static_cast<int>(P::Count); ++i) {
    auto p = static_cast<P>(i);
    SCOPED_TRACE(i);
    platform::PlaceView pv = engine::placeIn(p);
    EXPECT_GE(pv.place.x, area.x);
    EXPECT_LE(pv.place.x + pv.place.w, area.x + area.w);
    EXPECT_GE(pv.place.y, area.y + platform::kViewTitleBand);
    EXPECT_LE(pv.place.y + pv.place.h, area.y + area.h - platform::kViewFootBand + 1e-9);
    for (int n : {1, 3})
      for (int k = 0; k < n; ++k) {
        platform::Point at = platform::restPoint(pv, k, n, platform::kThingSize);
        double half = platform::kThingSize / 2;
        EXPECT_TRUE(standsOn(pv.place, at.x, at.y, platform::kThingSize)) << n << " things, thing " << k;
        EXPECT_GE(at.y - half, area.y + platform::kViewTitleBand - 1e-9) << n << " things, thing " << k;
      }
  }
}

TEST(ViewsTest, TheViewsThatShowTheirPlaceHaveItsSymbol) {
  platform::Library lib;
  std::vector<ZoomView> rows = views();
  rows[1].pickup = 0;  // no item table here
  engine::addPlaces(lib, rows);
  EXPECT_TRUE(lib.has("Place_zoom2"));   // the table holds a pickup
  EXPECT_TRUE(lib.has("Place_zoom5"));   // the shelf holds nothing
  EXPECT_FALSE(lib.has("Place_zoom1"));  // the drawer is its own prop
}
