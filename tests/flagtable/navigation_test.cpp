// Scene forms, arrows, hotspots, back map, close-ups, and the driver's map.
#include <set>

#include "fixture.h"

namespace fttest {
namespace {

using NavigationTest = Game;

// A name the game has no child for counts as not shown. The whole set is compared, so a button
// that should be hidden fails a row just as a missing one does.
std::set<std::string> shownButtons(flagtable::FlagTableGame* g) {
  std::set<std::string> out;
  for (auto* n : {"left_btn", "right_btn", "back_btn", "closebtn"})
    if (auto* d = g->getChildByName(n); d && d->visible) out.insert(n);
  return out;
}

TEST_F(NavigationTest, EachFormShowsItsButtons) {
  struct Case {
    std::string scene;
    std::set<std::string> shown;
  };
  const Case cases[] = {
      {"p1", {"right_btn"}}, {"p2", {"left_btn", "right_btn"}}, {"p3", {"left_btn"}}, {"p4", {"back_btn"}},
      {"p9", {"back_btn"}},
  };
  play();
  for (auto& c : cases) {
    SCOPED_TRACE(c.scene);
    go(c.scene);
    EXPECT_EQ(shownButtons(game), c.shown);
  }
  // A close-up shows only its close button.
  go("p2");
  // A close-up opens from a held item, so gem10 must be picked up before it can be tapped.
  pick(10, 10);
  ASSERT_TRUE(tap(game->itemHolder("gem10")));
  EXPECT_EQ(game->currentLabel(), "p7");
  EXPECT_EQ(shownButtons(game), (std::set<std::string>{"closebtn"}));
}

TEST_F(NavigationTest, TapsLeadWhereTheTablesSay) {
  struct Case {
    std::string from, button, to;
  };
  const Case cases[] = {
      {"p1", "right_btn", "p2"}, {"p2", "right_btn", "p3"}, {"p3", "left_btn", "p2"},
      {"p2", "left_btn", "p1"},  {"p1", "mv1", "p4"},       {"p1", "mv2", "p5"},
      {"p3", "mv3", "p6"},       {"p4", "back_btn", "p1"},  {"p8", "back_btn", "p3"},
      {"p6", "back_btn", "p6"},  // not in the back map: nothing
  };
  play();
  for (auto& c : cases) {
    SCOPED_TRACE(c.from + " " + c.button);
    // Each row sets its own start, so no row depends on where the one before it ended.
    go(c.from);
    auto* b = game->getChildByName(c.button);
    ASSERT_NE(b, nullptr);
    b->visible = true;  // the "nothing" rows press a button the form hides
    ASSERT_TRUE(tap(b));
    EXPECT_EQ(game->currentLabel(), c.to);
  }
}

TEST_F(NavigationTest, HotspotFiresOncePerVisit) {
  play();
  // The test keeps its own handle, since the click leaves p1 and the listener is then checked on
  // this same button. After the return to p1 the button is looked up again.
  auto first = game->getChildByName("mv1")->self();
  first->dispatch(platform::Ev::Click);
  EXPECT_EQ(game->currentLabel(), "p4");
  EXPECT_FALSE(first->hasListener(platform::Ev::Click, "mvfun"));
  go("p1");
  EXPECT_TRUE(game->getChildByName("mv1")->hasListener(platform::Ev::Click, "mvfun"));
}

TEST_F(NavigationTest, EnteringASceneSetsItsClueFlagAtOnce) {
  play();
  EXPECT_FALSE(Var::get("check1"));
  go("p4");
  go("p1");
  // The flag is read back in p1, so it must also outlast the visit to p4.
  EXPECT_TRUE(Var::get("check1"));
}

// Every link of the driver's map is a real, tappable button leading where it says.
TEST_F(NavigationTest, ProbeMapMatchesTheGame) {
  play();
  for (auto& s : tables().scenes) {
    // A close-up has no fixed way out: it leads back to the scene it was opened from.
    if (s.form == Form::CloseUp) continue;
    for (auto& link : game->navigation(s.label)) {
      SCOPED_TRACE(s.label + " -> " + link.path);
      // The tap on the previous link left this scene, so it is entered again for each link.
      go(s.label);
      ASSERT_TRUE(tap(game->getChildByName(link.path)));
      EXPECT_EQ(game->currentLabel(), link.scene);
    }
  }
  EXPECT_TRUE(game->navigation("p6").empty());
  EXPECT_EQ(game->sceneHolding("Counter"), "p8");
  EXPECT_EQ(game->sceneHolding("gem7"), "p2");
  // An unknown name gives an empty label.
  EXPECT_EQ(game->sceneHolding("nothing"), "");
  EXPECT_EQ(game->sceneOfFrame(flagtable::sceneFrame(4)), "p4");
}

TEST_F(NavigationTest, CloseUpReturnsToTheExactFrame) {
  play();
  pick(10, 10);
  go("p3");
  ASSERT_TRUE(tap(game->itemHolder("gem10")));
  ASSERT_EQ(game->currentLabel(), "p7");
  // The tap stores the frame to return to, here that of p3, and the close button's link follows
  // from it.
  EXPECT_EQ(Var::cframe, flagtable::sceneFrame(3));
  auto nav = game->navigation("p7");
  ASSERT_EQ(nav.size(), 1u);
  EXPECT_EQ(nav[0].scene, "p3");
  ASSERT_TRUE(tap("closebtn"));
  EXPECT_EQ(game->currentLabel(), "p3");
  // The button is still a child of the game in p3, only hidden.
  EXPECT_FALSE(game->getChildByName("closebtn")->visible);
}

}  // namespace
}  // namespace fttest
