/*
 * Exercises the static Data store directly, with no level loaded: what a reset restores, how the
 * input lock acts on a registered display object, and what undeclared names read as. Data outlives
 * a single test, so SetUp declares the flags and resets them before each one.
 */
#include "engine/data.h"

#include <gtest/gtest.h>

#include "platform/display.h"

namespace {

using engine::Data;

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::declare({{"wc1", 1}, {"open1"}, {"clue2"}});
    Data::resets();
  }
};

TEST_F(DataTest, ResetsPutsEveryMemberBackButTheMusic) {
  Data::currentlabel = "zoom6";
  Data::set("wc1", 4);
  Data::set("open1", true);
  Data::volumse = 0.25;
  Data::timeCount = 90;
  Data::sound = 7;
  Data::gsound = "soundBg";
  Data::resets();
  EXPECT_EQ(Data::currentlabel, "main1");
  EXPECT_EQ(Data::number("wc1"), 1);
  EXPECT_FALSE(Data::flag("open1"));
  EXPECT_EQ(Data::volumse, 1);
  EXPECT_EQ(Data::timeCount, 0);
  // Music that is playing keeps playing.
  EXPECT_EQ(Data::sound, 7u);
  EXPECT_EQ(Data::gsound, "soundBg");
}

TEST_F(DataTest, TheLockIsOneSwitchNotACounter) {
  auto game = platform::make<platform::DisplayObject>();
  Data::setStageIns(game.get());
  Data::enablefalse();
  // Locking twice and unlocking once must leave input open, so callers need not pair their calls.
  Data::enablefalse();
  EXPECT_FALSE(game->mouseChildren);
  EXPECT_FALSE(game->mouseEnabled);
  Data::enabletrue();
  EXPECT_TRUE(game->mouseChildren);
  EXPECT_TRUE(game->mouseEnabled);
  EXPECT_FALSE(Data::locked());
  // Data was given a raw pointer, so it is withdrawn before game is destroyed at the end of this
  // test.
  Data::setStageIns(nullptr);
}

TEST_F(DataTest, UnknownNamesReadAsMissing) {
  EXPECT_TRUE(Data::value("nope").is_null());
  EXPECT_FALSE(Data::flag("nope"));
  EXPECT_EQ(Data::number("nope"), 0);
}

}  // namespace
