// Level 21's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four Flowers are red,
// yellow, blue and white, the Eggs cream, brown, speckled grey and blue;
// the cabinet's Key is silver beside the door's gold one; the Scroll of the
// order puzzle is cream, the one of the five-dial lock green.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Digger", "tool_taken", "", 0x8C9196, P::Spade},
    {"Paddle", "paddle_taken", "", 0xB07A45, P::Paddle},
    {"Bug", "bug_taken1", "", 0x3B7A3B, P::Bug},
    {"Hacksaw", "hacksaw_taken", "", 0xA7B0B8, P::Saw},
    {"Bug", "bug_taken2", "", 0x8B3A3A, P::Bug},
    {"scissor", "scissor_taken", "", 0xC8372D, P::Scissors},
    {"Empty Can", "watertin_taken", "", 0x9A9A9A, P::Bucket},
    {"Water Filled Can", "filledwater_taken", "", 0x4FA3E0, P::Bucket},
    {"Flower", "flower_taken1", "", 0xD7263D, P::Flower},
    {"Flower", "flower_taken2", "", 0xF2C94C, P::Flower},
    {"Flower", "flower_taken3", "", 0x3A7BD5, P::Flower},
    {"Flower", "flower_taken4", "", 0xF5F5F5, P::Flower},
    {"Egg", "egg_taken1", "", 0xF1E4C6, P::Egg},
    {"Bug", "bug_taken3", "", 0x2E4E8B, P::Bug},
    {"Egg", "egg_taken2", "", 0xB8835A, P::Egg},
    {"Egg", "egg_taken3", "", 0xA9B4C2, P::Egg},
    {"Axe", "axe_taken", "", 0x8C9196, P::Axe},
    {"Worm", "worm_taken", "", 0xE58A9A, P::Worm},
    {"Egg", "egg_taken4", "", 0x9FC5E8, P::Egg},
    {"Key", "key_taken1", "", 0xC9A227, P::Key},
    {"Scroll", "scroll_taken1", "iner1", 0xF1E4C6, P::Scroll},
    {"Gun", "gun_taken", "iner5", 0x5F676E, P::Gun},
    {"Scroll", "scroll_taken2", "iner2", 0x9FD39F, P::Scroll},
    {"Pot", "pot_taken", "iner3", 0xB8643C, P::Pot},
    {"Box", "box_taken", "iner4", 0x8B5A2B, P::Box},
    {"Bomb", "bomb_taken", "", 0x2E2E33, P::Bomb},
    {"Key", "key_taken2", "", 0xC0C6CC, P::Key},
    {"Bullet", "bullet_taken1", "", 0xC9A227, P::Bullet, "1"},
    {"Bullet", "bullet_taken2", "", 0xC9A227, P::Bullet, "2"},
    {"Loaded Gun", "readygun_taken", "", 0x2B2B2B, P::Gun},
    {"Meat", "meat_taken", "", 0xB5403A, P::Meat},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level21
