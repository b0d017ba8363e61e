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
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kDigger, .name = "Digger", .flag = "tool_taken", .colour = 0x8C9196, .picture = P::Spade},
    {.id = kPaddle, .name = "Paddle", .flag = "paddle_taken", .colour = 0xB07A45, .picture = P::Paddle},
    {.id = kBug1, .name = "Bug", .flag = "bug_taken1", .colour = 0x3B7A3B, .picture = P::Bug},
    {.id = kHacksaw, .name = "Hacksaw", .flag = "hacksaw_taken", .colour = 0xA7B0B8, .picture = P::Saw},
    {.id = kBug2, .name = "Bug", .flag = "bug_taken2", .colour = 0x8B3A3A, .picture = P::Bug},
    {.id = kScissor, .name = "scissor", .flag = "scissor_taken", .colour = 0xC8372D, .picture = P::Scissors},
    {.id = kEmptyCan,
     .name = "Empty Can",
     .flag = "watertin_taken",
     .colour = 0x9A9A9A,
     .picture = P::Bucket},
    {.id = kWaterFilledCan,
     .name = "Water Filled Can",
     .flag = "filledwater_taken",
     .colour = 0x4FA3E0,
     .picture = P::Bucket},
    {.id = kFlower1, .name = "Flower", .flag = "flower_taken1", .colour = 0xD7263D, .picture = P::Flower},
    {.id = kFlower2, .name = "Flower", .flag = "flower_taken2", .colour = 0xF2C94C, .picture = P::Flower},
    {.id = kFlower3, .name = "Flower", .flag = "flower_taken3", .colour = 0x3A7BD5, .picture = P::Flower},
    {.id = kFlower4, .name = "Flower", .flag = "flower_taken4", .colour = 0xF5F5F5, .picture = P::Flower},
    {.id = kEgg1, .name = "Egg", .flag = "egg_taken1", .colour = 0xF1E4C6, .picture = P::Egg},
    {.id = kBug3, .name = "Bug", .flag = "bug_taken3", .colour = 0x2E4E8B, .picture = P::Bug},
    {.id = kEgg2, .name = "Egg", .flag = "egg_taken2", .colour = 0xB8835A, .picture = P::Egg},
    {.id = kEgg3, .name = "Egg", .flag = "egg_taken3", .colour = 0xA9B4C2, .picture = P::Egg},
    {.id = kAxe, .name = "Axe", .flag = "axe_taken", .colour = 0x8C9196, .picture = P::Axe},
    {.id = kWorm, .name = "Worm", .flag = "worm_taken", .colour = 0xE58A9A, .picture = P::Worm},
    {.id = kEgg4, .name = "Egg", .flag = "egg_taken4", .colour = 0x9FC5E8, .picture = P::Egg},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC9A227, .picture = P::Key},
    {.id = kScroll1,
     .name = "Scroll",
     .flag = "scroll_taken1",
     .closeup = "iner1",
     .colour = 0xF1E4C6,
     .picture = P::Scroll},
    {.id = kGun,
     .name = "Gun",
     .flag = "gun_taken",
     .closeup = "iner5",
     .colour = 0x5F676E,
     .picture = P::Gun},
    {.id = kScroll2,
     .name = "Scroll",
     .flag = "scroll_taken2",
     .closeup = "iner2",
     .colour = 0x9FD39F,
     .picture = P::Scroll},
    {.id = kPot,
     .name = "Pot",
     .flag = "pot_taken",
     .closeup = "iner3",
     .colour = 0xB8643C,
     .picture = P::Pot},
    {.id = kBox,
     .name = "Box",
     .flag = "box_taken",
     .closeup = "iner4",
     .colour = 0x8B5A2B,
     .picture = P::Box},
    {.id = kBomb, .name = "Bomb", .flag = "bomb_taken", .colour = 0x2E2E33, .picture = P::Bomb},
    {.id = kKey2, .name = "Key", .flag = "key_taken2", .colour = 0xC0C6CC, .picture = P::Key},
    {.id = kBullet1,
     .name = "Bullet",
     .flag = "bullet_taken1",
     .colour = 0xC9A227,
     .picture = P::Bullet,
     .mark = "1"},
    {.id = kBullet2,
     .name = "Bullet",
     .flag = "bullet_taken2",
     .colour = 0xC9A227,
     .picture = P::Bullet,
     .mark = "2"},
    {.id = kLoadedGun, .name = "Loaded Gun", .flag = "readygun_taken", .colour = 0x2B2B2B, .picture = P::Gun},
    {.id = kMeat, .name = "Meat", .flag = "meat_taken", .colour = 0xB5403A, .picture = P::Meat},
};

}  // namespace

// Builds a new vector on each call; tables() calls it once and keeps the result, where the props
// look items up by id. kItemRows is set up during this file's static initialisation, so calling
// this from another file's static initialiser could read the rows before they exist; tables()
// avoids that by building on first use. A row's flag must match the spelling in flags() and in the
// prop that hands the item out, and its close-up must match the scene in the rules: the Gun's
// "iner5" is where both Bullet rules apply.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level21
