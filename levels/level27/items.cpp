// Level 27's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

namespace {
using P = platform::Picture;

// Like-named items that serve apart look apart: the coconut 6 (a brown nut)
// and the golden reed 7; the plain grey hook 12 and the red hook on its
// rope 23; the empty grey cage 15 and the green cage with the snake 24; the
// small red and blue balls 10, 11 and the big gold Ball 22; the plank 9 and
// the dark carved wood 20.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Symbol", "symbol_taken1", "", 0xE67E22, P::Piece},
    {"Axe", "hammer_taken1", "", 0x7F8C8D, P::Axe},
    {"Symbol", "symbol_taken2", "", 0xE67E22, P::Piece},
    {"Tool", "player_taken1", "", 0xC0392B, P::Cutter},
    {"Stick", "stick_taken1", "iner1", 0x8E5B34, P::Stick},
    {"Magudi part", "coconut_taken1", "", 0x6E4B2A, P::Nut},
    {"Magudi part", "magudipart_taken1", "", 0xD4AC0D, P::Stick},
    {"Steel", "steel_taken1", "iner4", 0x95A5A6, P::Stick},
    {"Wood", "wood_taken1", "iner3", 0xA0522D, P::Plank},
    {"ball", "ball_taken1", "", 0xE74C3C, P::Ball},
    {"ball", "ball_taken2", "", 0x3498DB, P::Ball},
    {"Hook", "hook_taken1", "", 0x95A5A6, P::Hook},
    {"Rope", "rope_taken1", "", 0xC8A165, P::Rope},
    {"Knife", "knife_taken1", "", 0xBDC3C7, P::Knife},
    {"Cage", "house_taken1", "iner5", 0x7F8C8D, P::Cage},
    {"Snake", "snake_taken1", "", 0x27AE60, P::Snake},
    {"Egg", "egg_taken1", "iner6", 0xF5F0DC, P::Egg},
    {"Flower", "flower_taken1", "", 0xE84393, P::Flower},
    {"key", "key_taken1", "", 0xF1C40F, P::Key},
    {"Wood", "magudi_taken1", "iner2", 0x5B2C0F, P::Plank},
    {"Magudi", "magudi_taken2", "", 0xD35400, P::Horn},
    {"Ball", "ball_taken3", "", 0xF1C40F, P::Ball},
    {"Hook", "hook_taken2", "", 0xE74C3C, P::Hook},
    {"Cage", "house_taken2", "", 0x27AE60, P::Cage},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level27
