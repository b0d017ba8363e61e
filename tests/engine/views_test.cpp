// Rooms, zoom views and close-ups laid out from a table of views.
#include "engine/views.h"

#include <gtest/gtest.h>

#include <algorithm>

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

const Child* named(const Scene& s, const std::string& name) {
  auto it =
      std::find_if(s.children.begin(), s.children.end(), [&](const Child& c) { return c.name == name; });
  return it == s.children.end() ? nullptr : &*it;
}

TEST(ViewsTest, ARoomHoldsTheSpotsOfItsViewsAndTheOtherRoomsButtons) {
  Scene room = engine::viewRoom(13, 1, views());
  EXPECT_EQ(room.frame, 13);
  EXPECT_EQ(room.label, "main1");
  // The spots fill the grid in table order; a view without a spot leaves no gap.
  const char* spots[] = {"zoom1", "zoom3", "zoom5"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(spots[i]);
    const Child* c = named(room, spots[i]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->symbol, std::string("Spot_") + spots[i]);
    EXPECT_DOUBLE_EQ(c->x, 75 + 112.0 * static_cast<double>(i));
  }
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

TEST(ViewsTest, SpotsOnlyFillRowsOfTheGivenLengthAndLeaveTheRoomButtonsToTheLevel) {
  std::vector<ZoomView> rows;
  for (int z = 1; z <= 6; ++z) rows.push_back({z, 1, "View", P::Box, {}});
  struct Case {
    int perRow;
    double sixthX, sixthY;  // where the sixth spot stands
  };
  for (auto c : {Case{4, 75 + 112, 200}, Case{5, 75, 200}, Case{6, 75 + 5 * 112, 108}}) {
    SCOPED_TRACE(c.perRow);
    Scene room = engine::viewSpots(13, 1, rows, c.perRow);
    const Child* sixth = named(room, "zoom6");
    ASSERT_NE(sixth, nullptr);
    EXPECT_DOUBLE_EQ(sixth->x, c.sixthX);
    EXPECT_DOUBLE_EQ(sixth->y, c.sixthY);
    EXPECT_EQ(room.children.size(), 6u);  // no room buttons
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
