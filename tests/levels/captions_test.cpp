// A picture says what its caption says: the pictures and colours chosen for
// the buttons and locks whose names promise a look ("Green dial box", "Bare
// tree", "Coin lock", "Mirror lock", "Laptop").
#include <gtest/gtest.h>

#include "platform/art/pictures.h"
#include "platform/clip.h"
#include "support/loaded_level.h"

using platform::Colour;
using platform::Picture;

namespace {

struct Row {
  int level;
  const char* symbol;
  Picture picture;
  Colour colour = 0;  // 0: the picture's own colours
};

const Row kRows[] = {
    {24, "Spot_zoom19", Picture::Safe, 0x2E8B57},  // "Green dial box", its button in room 3
    {24, "Lock_keybox", Picture::Safe, 0x2E8B57},  // and the lock itself
    {24, "Spot_zoom11", Picture::BareTree},       {13, "sa_24", Picture::Slot},
    {13, "ewaaje_57", Picture::Mirror},           {2, "lap_top_361", Picture::Laptop},
    {6, "LAPTOP_282", Picture::Laptop},
};

TEST(Captions, APictureShowsWhatItsCaptionSays) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level) + " " + row.symbol);
    if (!testsupport::levelBuilt(row.level)) continue;
    testsupport::LoadedLevel level(row.level, "captions");
    ASSERT_NE(level.library(), nullptr);
    const platform::Symbol* s = level.library()->find(row.symbol);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(platform::art::pictureName(s->look.picture), platform::art::pictureName(row.picture));
    if (row.colour) {
      EXPECT_EQ(s->look.fill, row.colour);
    }
  }
}

}  // namespace
