// Level 27 in the built module: close-ups that give their item back when
// closed before what they hold is taken.
#include "support/built_level.h"

namespace {

class Level27 : public enginetest::BuiltLevel {
 protected:
  Level27() : BuiltLevel(27) {}
  // Takes the pickup `ob` of a holder in `scene`.
  void take(const std::string& scene, const std::string& holder) {
    go(scene);
    tap(holder + ".ob");
    runtime_->advance(800);
  }
  void tapItem(const std::string& id) { pointer(probe_->itemHolder(id), probe_->itemHolder(id)); }
};

TEST_F(Level27, ACloseupClosedBeforeItsGiftIsTakenGivesItsItemBack) {
  struct Case {
    const char* view;
    const char* holder;
    int item;
    const char* closeup;
    const char* tapThere;  // "" nothing
    const char* clip;      // its clip there and the frame it shows when opened again
    int frameAgain;
  };
  const Case cases[] = {
      {"zoom5", "holder_stick_taken1", 5, "iner1", "", "magudi", 1},
      {"zoom12", "holder_wood_taken1", 9, "iner3", "openable_open1.mv", "openable_open1", 28},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.closeup);
    play();
    take(c.view, c.holder);
    std::string id = "i" + std::to_string(c.item);
    tapItem(id);
    runtime_->advance(100);
    ASSERT_EQ(probe_->sceneLabel(), c.closeup);
    if (*c.tapThere) {
      tap(c.tapThere);
      runtime_->advance(2000);
    }
    // Inside a close-up, pressing the item neither drags it nor opens anything.
    tapItem(id);
    runtime_->advance(100);
    EXPECT_EQ(probe_->sceneLabel(), c.closeup);
    tap("closeBtn");
    runtime_->advance(100);
    EXPECT_EQ(probe_->sceneLabel(), c.view);
    ASSERT_NE(probe_->itemHolder(id), nullptr) << id;
    EXPECT_TRUE(probe_->itemHolder(id)->visible) << id;
    tapItem(id);
    runtime_->advance(100);
    EXPECT_EQ(frame(c.clip), c.frameAgain) << id;
  }
}

}  // namespace
