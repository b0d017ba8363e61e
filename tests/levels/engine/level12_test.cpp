// Level 12 as the shell loads it, continued from records that hold what a
// case needs: the pair matcher's edge cases, the staged props created again
// from their flags, the two lights and the door continued after the Tessaloop.
#include "support/resumed_level.h"

namespace {

// Gives the shared fixture level number 12 and adds two shortcuts, so the cases below can tap a
// child by its path and ask which scene is showing.
class Level12 : public testsupport::ResumedLevel {
 protected:
  Level12() : ResumedLevel(12) {}
  using ResumedLevel::tap;
  // Declaring this overload would hide the base class's own tap, so the using line above brings
  // that back; taps on an item holder still need it.
  bool tap(const std::string& path) { return tap(at(path)); }
  std::string scene() const { return probe_->sceneLabel(); }
};

const std::vector<std::string> kClues = {"cluea", "clueb", "cluec", "clued"};

TEST_F(Level12, ThePairMatcherCountsEachPairOnceAndLightsOnlyWithItsClues) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    std::vector<std::string> taps;  // children of the pair matcher, in order
    int lit;                        // lights on, from l1
    bool solved;
  };
  // The wheels keep their places after OK, so each triple builds on the one before: two steps of
  // n2 give 1 3, then one step of each wheel gives 2 4, 3 5 and 4 6. Reordering the triples
  // changes the pairs entered.
  const std::vector<std::string> allFour = {"n2", "n2", "okbut",   // 1 3: c
                                            "n1", "n2", "okbut",   // 2 4: b
                                            "n1", "n2", "okbut",   // 3 5: a
                                            "n1", "n2", "okbut"};  // 4 6: d
  // Leaving out one clue darkens all four lights, even for pairs whose own clue was seen.
  auto without = [](const std::string& f) {
    std::vector<std::string> out;
    for (auto& c : kClues)
      if (c != f) out.push_back(c);
    return out;
  };
  const Case cases[] = {
      {"all four pairs", kClues, allFour, 4, true},
      {"a clue unseen: counted, never lit", without("clued"), allFour, 0, false},
      {"OK twice on one pair", kClues, {"n2", "n2", "okbut", "okbut"}, 1, false},
      {"a pair's second position (7 1)", kClues, {"n1", "n1", "n1", "n1", "n1", "n1", "okbut"}, 1, false},
      {"no pair", kClues, {"n1", "okbut"}, 0, false},
      {"reset forgets the pairs found",
       kClues,
       {"n2", "n2", "okbut", "resetbut", "n2", "n2", "okbut"},
       1,
       false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume("zoom2", c.flags, {});
    // Each tap must land, since a lost one would shift every wheel position after it.
    for (auto& t : c.taps) ASSERT_TRUE(tap("pairMc." + t));
    EXPECT_EQ(flag("puzzlesolved1"), c.solved);
    // Lights fill by count from l1, not by which pair was found: 1 3 and 7 1 each light l1 alone.
    // They are read before time advances, as a solved matcher moves on to frame 2, where its
    // buttons may be gone.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(clip("pairMc.l" + std::to_string(k))->currentFrame(), k <= c.lit ? 2 : 1);
    advance(500);
    EXPECT_EQ(clip("pairMc")->currentFrame(), c.solved ? 2 : 1);
  }
}

TEST_F(Level12, ThePairMatchersWheelsStopOnTheirLastFaceAndASolvedOneTakesNoInput) {
  resume("zoom2", {}, {});
  // Eight taps bring the wheel from 1 to 9 and the other four change nothing; a wheel that wrapped
  // round would show 4.
  for (int k = 0; k < 12; ++k) tap("pairMc.n2");
  EXPECT_EQ(clip("pairMc.s2")->currentFrame(), 9);
  resume("zoom2", {"puzzlesolved1"}, {});
  EXPECT_EQ(clip("pairMc")->currentFrame(), 2);
  EXPECT_EQ(at("pairMc.okbut"), nullptr);
}

TEST_F(Level12, AStagedPropCreatedAgainStandsOnItsFurthestStage) {
  struct Case {
    const char* scene;
    std::vector<std::string> flags;
    int inspect;  // an item opened to its close-up first (0 none)
    const char* prop;
    int frame;
    const char* label;
  };
  const Case cases[] = {
      {"zoom24", {"lever_hitted1"}, 0, "cupMc", 14, "a2"},
      {"zoom24", {"lever_hitted1", "lever_hitted2"}, 0, "cupMc", 32, "a3"},
      {"zoom24", {"lever_hitted1", "lever_hitted2", "open7"}, 0, "cupMc", 45, ""},
      {"zoom21", {"shoe_taken", "paste_hitted", "open2"}, 6, "shoeMc", 30, "a3"},
      {"zoom21",
       {"shoe_taken", "paste_hitted", "open2", "brush_hitted", "cloth_hitted1"},
       6,
       "shoeMc",
       106,
       "a5"},
      {"zoom9", {"open8", "open9", "open10"}, 0, "crateMc", 37, "a4"},
      {"zoom9", {"open8", "open9", "open10", "open11", "open12"}, 0, "crateMc", 150, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.prop) + " on " + std::to_string(c.frame));
    // The item has to be in the column for its holder to be tapped below. Both branches name the
    // vector type because a conditional expression cannot take bare braces.
    resume(c.scene, c.flags, c.inspect ? std::vector<int>{c.inspect} : std::vector<int>{});
    if (c.inspect) {
      ASSERT_TRUE(tap(probe_->itemHolder("i" + std::to_string(c.inspect))));
    }
    // Stops the test here if the prop is absent, before the checks below dereference it.
    ASSERT_NE(clip(c.prop), nullptr);
    EXPECT_EQ(clip(c.prop)->currentFrame(), c.frame);
    // A row with an empty label checks the frame alone.
    if (*c.label) {
      EXPECT_EQ(clip(c.prop)->currentLabel(), c.label);
    }
  }
}

TEST_F(Level12, OnlyTheNextStageAnswersAndTheShoesTapWaitsForThePaste) {
  // The shoe on frame 1: its tap does nothing; the Brush and the Cloth do nothing.
  resume("zoom21", {"shoe_taken"}, {6, 5, 7});
  ASSERT_TRUE(tap(probe_->itemHolder("i6")));
  ASSERT_EQ(scene(), "iner2");
  tap("shoeMc.mc");
  drag(5, "shoeMc");
  drag(7, "shoeMc");
  // Gives any animation wrongly started by the tap or the drags time to leave frame 1.
  advance(1000);
  EXPECT_EQ(clip("shoeMc")->currentFrame(), 1);
  EXPECT_FALSE(flag("open2") || flag("brush_hitted") || flag("cloth_hitted1"));
  // The crate after three lids: one tap opens the fourth only.
  resume("zoom9", {"open8", "open9", "open10"}, {});
  // The crate starts at rest on frame 37; this single tap must carry it to frame 50 and no
  // further, leaving the fifth lid for another tap.
  tap("crateMc.mc");
  advance(1000);
  EXPECT_TRUE(flag("open11"));
  EXPECT_FALSE(flag("open12"));
  EXPECT_EQ(clip("crateMc")->currentFrame(), 50);
}

TEST_F(Level12, BothLightsFollowTheRocketAndOfferTheClueOnlyUntilTaken) {
  struct Case {
    std::vector<std::string> flags;
    bool offered;
  };
  const Case cases[] = {{{"rocket_hitted"}, true}, {{"rocket_hitted", "cluepaper_taken1"}, false}};
  for (auto& c : cases) {
    for (const char* where : {"zoom26", "zoom24"}) {
      resume(where, c.flags, {});
      // Wrapping the name in std::string makes == compare the text instead of the pointers.
      const char* light = std::string(where) == "zoom26" ? "light2" : "lightMc";
      if (std::string(where) == "zoom24") {
        tap("downbtn");  // to room 3, which stores nothing
        advance(100);
        ASSERT_EQ(scene(), "main3");
      }
      EXPECT_EQ(clip(light)->currentFrame(), 118);
      // Taking the clue hides pt15 but leaves it in the light, so visibility is what tells the two
      // rows apart.
      EXPECT_EQ(at(std::string(light) + ".pt15")->visible, c.offered);
    }
  }
}

TEST_F(Level12, ADoorContinuedAfterTheTessaloopEndsTheLevel) {
  resume("zoom28", {"hole_hitted", "hole_taken"}, {});
  EXPECT_EQ(clip("doorMc")->currentFrame(), 64);
  advance(700);
  // The level's end is seen in the record, which no longer has its "saved" entry.
  EXPECT_EQ(runtime_->sharedObject("abcd@12").has("saved"), false);
}

}  // namespace
