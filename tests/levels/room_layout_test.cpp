// Every room of every built level of both engines, as the level starts and
// with every flag set, at the design size: its hot spots a finger can take,
// apart, inside the play area; floor pieces on the floor band (or behind what
// the level stands across it), wall pieces above it, the taller in life drawn taller.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/pictures/tour.h"
#include "platform/art/pictures.h"
#include "platform/clip.h"
#include "platform/compose.h"
#include "platform/probe.h"
#include "platform/room_space.h"

using namespace platform;

namespace {

constexpr double kInventoryX = 680;  // the engine's inventory column starts here
constexpr double kEdge = 4;          // a room's frame, at least

double overlap(Rect a, Rect b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return std::min(w, h);
}

bool isRoomButton(const DisplayObject& d) {
  return d.name.rfind("main", 0) == 0 && d.look.kind == LookKind::Button;
}

struct Spot {
  std::string name;
  Picture picture;
  Rect box;
};

class RoomLayoutTest : public ::testing::TestWithParam<int> {};

bool built(int level) {
  return std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(level) +
                                 ".so");
}

// The room a visit shows, checked as a player would tap it.
void checkRoom(const tour::Visit& v) {
  const Clip* game = &v.game;
  const DisplayObject* backdrop = nullptr;
  std::vector<Spot> spots;
  std::vector<Rect> buttons, own;  // the ways to other rooms; what else the level stands there
  for (std::size_t i = 0; i < game->numChildren(); ++i) {
    const DisplayObject* c = game->getChildAt(i);
    if (!c->shownOnStage()) continue;
    if (c->look.kind == LookKind::Room) backdrop = c;
    if (c->look.kind == LookKind::HotSpot && c->look.picture != Picture::None)
      spots.push_back({c->name, c->look.picture, c->bounds()});
    if (isRoomButton(*c))
      buttons.push_back(c->bounds());
    else if (c->look.kind != LookKind::Room && c->look.kind != LookKind::HotSpot &&
             c->look.kind != LookKind::Label && !c->bounds().empty())
      own.push_back(c->bounds());
  }
  if (!backdrop || spots.empty()) return;
  Rect room = backdrop->bounds();
  double right = room.x + room.w - kEdge;
  if (room.w < 700) right = std::min(right, kInventoryX);
  double floor = floorLine(room);
  // Where the level fills the floor line with its own things, the pieces
  // stand behind them: right above the top of one that stands in front.
  std::vector<Rect> across = own;
  across.insert(across.end(), buttons.begin(), buttons.end());
  auto behindOne = [&](double bottom) {
    for (Rect r : across)
      if (r.y >= bottom && r.y <= bottom + 14 && r.y + r.h > floor - 12) return true;
    return false;
  };
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    SCOPED_TRACE(s.name + " (" + art::pictureName(s.picture) + ")");
    EXPECT_GE(s.box.w, kSpotMin - 0.5);
    EXPECT_GE(s.box.h, kSpotMin - 0.5);
    EXPECT_GE(s.box.x, room.x + kEdge);
    EXPECT_LE(s.box.x + s.box.w, right);
    EXPECT_GE(s.box.y, room.y + kEdge);
    EXPECT_LE(s.box.y + s.box.h, room.y + room.h - kEdge);
    art::Life life = art::lifeOf(s.picture);
    bool standing = life.stand == art::Stand::Floor || life.stand == art::Stand::Ground;
    double bottom = s.box.y + s.box.h;
    if (standing) {
      EXPECT_TRUE((bottom >= floor - 2 && bottom <= floor + 8) || behindOne(bottom))
          << "ends on the floor band, or behind what the level stands in front: " << bottom;
    }
    if (life.stand == art::Stand::Wall) {
      EXPECT_LT(bottom, floor) << "on the wall, above the floor";
    }
    for (std::size_t j = i + 1; j < spots.size(); ++j) {
      // A cover the level lays over a spot until it goes (a camera over a panel) stands exactly on it.
      Point a = s.box.centre(), b = spots[j].box.centre();
      if (std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5) continue;
      EXPECT_LE(overlap(s.box, spots[j].box), kSpotOverlap) << "with " << spots[j].name;
    }
    for (Rect b : buttons) EXPECT_LE(overlap(s.box, b), kSpotOverlap) << "with a room button";
    for (const Spot& o : spots) {
      art::Life other = art::lifeOf(o.picture);
      bool otherStanding = other.stand == art::Stand::Floor || other.stand == art::Stand::Ground;
      if (standing && otherStanding && life.height > other.height && s.box.h > kSpotMin + 0.5) {
        EXPECT_GT(s.box.h, o.box.h) << "taller in life than " << o.name;
      }
    }
  }
}

TEST_P(RoomLayoutTest, EveryRoomIsComposedAsARoom) {
  const int level = GetParam();
  if (!built(level)) GTEST_SKIP() << "level " << level << " is not built";
  int rooms = 0;
  std::string why = tour::tourLevel(level,
                                    [&](const tour::Visit& v) {
                                      if (v.form != SceneForm::Room) return;
                                      ++rooms;
                                      SCOPED_TRACE(v.label + " (" + tour::passName(v.pass) + ")");
                                      checkRoom(v);
                                    },
                                    {.levelFolder = ROOMESCAPE_LEVEL_DIR});
  EXPECT_EQ(why, "");
  EXPECT_GT(rooms, 0) << "a level has rooms";
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomLayoutTest, ::testing::Range(1, 31));

}  // namespace
