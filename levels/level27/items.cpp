// Level 27's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

namespace {
using P = platform::Picture;

// Like-named items that serve apart look apart: the coconut kMagudiPart1 (a
// brown nut) and the golden reed kMagudiPart2; the plain grey kHook1 and the
// red kHook2 on its rope; the empty grey kCage1 and the green kCage2 with the
// snake; the small red and blue balls kBall1, kBall2 and the big gold kBall3;
// the plank kWood1 and the dark carved kWood2.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kSymbol1, .name = "Symbol", .flag = "symbol_taken1", .colour = 0xE67E22, .picture = P::Piece},
    {.id = kAxe, .name = "Axe", .flag = "hammer_taken1", .colour = 0x7F8C8D, .picture = P::Axe},
    {.id = kSymbol2, .name = "Symbol", .flag = "symbol_taken2", .colour = 0xE67E22, .picture = P::Piece},
    {.id = kTool, .name = "Tool", .flag = "player_taken1", .colour = 0xC0392B, .picture = P::Cutter},
    {.id = kStick,
     .name = "Stick",
     .flag = "stick_taken1",
     .closeup = "iner1",
     .colour = 0x8E5B34,
     .picture = P::Stick},
    {.id = kMagudiPart1,
     .name = "Magudi part",
     .flag = "coconut_taken1",
     .colour = 0x6E4B2A,
     .picture = P::Nut},
    {.id = kMagudiPart2,
     .name = "Magudi part",
     .flag = "magudipart_taken1",
     .colour = 0xD4AC0D,
     .picture = P::Stick},
    {.id = kSteel,
     .name = "Steel",
     .flag = "steel_taken1",
     .closeup = "iner4",
     .colour = 0x95A5A6,
     .picture = P::Stick},
    {.id = kWood1,
     .name = "Wood",
     .flag = "wood_taken1",
     .closeup = "iner3",
     .colour = 0xA0522D,
     .picture = P::Plank},
    {.id = kBall1, .name = "ball", .flag = "ball_taken1", .colour = 0xE74C3C, .picture = P::Ball},
    {.id = kBall2, .name = "ball", .flag = "ball_taken2", .colour = 0x3498DB, .picture = P::Ball},
    {.id = kHook1, .name = "Hook", .flag = "hook_taken1", .colour = 0x95A5A6, .picture = P::Hook},
    {.id = kRope, .name = "Rope", .flag = "rope_taken1", .colour = 0xC8A165, .picture = P::Rope},
    {.id = kKnife, .name = "Knife", .flag = "knife_taken1", .colour = 0xBDC3C7, .picture = P::Knife},
    {.id = kCage1,
     .name = "Cage",
     .flag = "house_taken1",
     .closeup = "iner5",
     .colour = 0x7F8C8D,
     .picture = P::Cage},
    {.id = kSnake, .name = "Snake", .flag = "snake_taken1", .colour = 0x27AE60, .picture = P::Snake},
    {.id = kEgg,
     .name = "Egg",
     .flag = "egg_taken1",
     .closeup = "iner6",
     .colour = 0xF5F0DC,
     .picture = P::Egg},
    {.id = kFlower, .name = "Flower", .flag = "flower_taken1", .colour = 0xE84393, .picture = P::Flower},
    {.id = kKey, .name = "key", .flag = "key_taken1", .colour = 0xF1C40F, .picture = P::Key},
    {.id = kWood2,
     .name = "Wood",
     .flag = "magudi_taken1",
     .closeup = "iner2",
     .colour = 0x5B2C0F,
     .picture = P::Plank},
    {.id = kMagudi, .name = "Magudi", .flag = "magudi_taken2", .colour = 0xD35400, .picture = P::Horn},
    {.id = kBall3, .name = "Ball", .flag = "ball_taken3", .colour = 0xF1C40F, .picture = P::Ball},
    {.id = kHook2, .name = "Hook", .flag = "hook_taken2", .colour = 0xE74C3C, .picture = P::Hook},
    {.id = kCage2, .name = "Cage", .flag = "house_taken2", .colour = 0x27AE60, .picture = P::Cage},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level27
