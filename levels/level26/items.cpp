// Level 26's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

namespace {
using P = platform::Picture;

// The halves of door symbol k are pieces in that symbol's colour, the second
// turned about; a door symbol is its tile picture (Gem, Heart, Ring, Crown) in
// the colour of that tile face. The stars are gold; the door symbols never show a star.
constexpr platform::Colour kGreen = 0x27AE60, kBlue = 0x2E86C1, kRed = 0xC0392B, kYellow = 0xD4AC0D;
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Symbol", "symbol_taken1", "iner1", kGreen, P::Piece},
    {"Symbol", "symbol_taken2", "iner1", kGreen, P::Piece, "", 2},
    {"Symbol", "symbol_taken3", "iner1", kBlue, P::Piece},
    {"Symbol", "symbol_taken4", "iner1", kBlue, P::Piece, "", 2},
    {"Symbol", "symbol_taken5", "iner1", kRed, P::Piece},
    {"Symbol", "symbol_taken6", "iner1", kRed, P::Piece, "", 2},
    {"Symbol", "symbol_taken7", "iner1", kYellow, P::Piece},
    {"Symbol", "symbol_taken8", "iner1", kYellow, P::Piece, "", 2},
    {"Star", "star_taken1", "", 0xF1C40F, P::Star},
    {"Star", "star_taken2", "", 0xF1C40F, P::Star},
    {"Star", "star_taken3", "", 0xF1C40F, P::Star},
    {"Hook", "hook_taken1", "", 0x7F8C8D, P::Hook},
    {"Star", "star_taken4", "", 0xF1C40F, P::Star},
    {"Key", "key_taken1", "", 0xB7950B, P::Key},
    {"Symbol", "doorsymbol_taken1", "", kGreen, P::Ring},
    {"Symbol", "doorsymbol_taken2", "", kBlue, P::Heart},
    {"Symbol", "doorsymbol_taken3", "", kRed, P::Gem},
    {"Symbol", "doorsymbol_taken4", "", kYellow, P::Crown},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level26
