// The navigation map counts a prop's scene buttons by the frames they stand
// on: those on frame 1 while its done flag is unset, those on later frames
// once it is set.
#include "engine/props/registry.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// "main2" holds a three-frame prop: "zoom1" on frame 1 alone, "zoom2" on its
// last frame alone, and "main1" on every frame; "gate" is its done flag.
const LevelTables& buttonTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.scenes[4].children.push_back({"Buttons", "buttons", 300, 300});
    return l;
  }();
  return t;
}

std::shared_ptr<Library> buttonLibrary() {
  auto lib = miniLibrary(buttonTables());
  lib->add("Buttons",
           clipSymbol(panel(200, 100, "", {}, kPanelFace),
                      frames(3, {place("Spot", "zoom1", 0, 0, 1, 1), place("Spot", "zoom2", 0, 0, 3, 3),
                                 place("Spot", "main1", 0, 0, 1, 3)})));
  setDoneFlag(*lib, "Buttons", "gate");
  return lib;
}

class NavButtons : public EngineTest {
 protected:
  bool leadsTo(const std::string& to) {
    for (auto& link : game().navigation("main2"))
      if (link.scene == to) return true;
    return false;
  }
};

TEST_F(NavButtons, EachButtonCountsByTheFramesItStandsOn) {
  struct Case {
    bool done;
    bool first, last, every;  // zoom1 (frame 1), zoom2 (last frame), main1 (all frames)
  };
  const Case cases[] = {{false, true, false, true}, {true, false, true, true}};
  playLibrary(buttonLibrary());
  for (auto& c : cases) {
    Data::set("gate", c.done);
    EXPECT_EQ(leadsTo("zoom1"), c.first) << c.done;
    EXPECT_EQ(leadsTo("zoom2"), c.last) << c.done;
    EXPECT_EQ(leadsTo("main1"), c.every) << c.done;
  }
}

}  // namespace
}  // namespace enginetest
