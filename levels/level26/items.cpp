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
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kHalf1,
     .name = "Symbol",
     .flag = "symbol_taken1",
     .closeup = "iner1",
     .colour = kGreen,
     .picture = P::Piece},
    {.id = kHalf2,
     .name = "Symbol",
     .flag = "symbol_taken2",
     .closeup = "iner1",
     .colour = kGreen,
     .picture = P::Piece,
     .mark = "",
     .variant = 2},
    {.id = kHalf3,
     .name = "Symbol",
     .flag = "symbol_taken3",
     .closeup = "iner1",
     .colour = kBlue,
     .picture = P::Piece},
    {.id = kHalf4,
     .name = "Symbol",
     .flag = "symbol_taken4",
     .closeup = "iner1",
     .colour = kBlue,
     .picture = P::Piece,
     .mark = "",
     .variant = 2},
    {.id = kHalf5,
     .name = "Symbol",
     .flag = "symbol_taken5",
     .closeup = "iner1",
     .colour = kRed,
     .picture = P::Piece},
    {.id = kHalf6,
     .name = "Symbol",
     .flag = "symbol_taken6",
     .closeup = "iner1",
     .colour = kRed,
     .picture = P::Piece,
     .mark = "",
     .variant = 2},
    {.id = kHalf7,
     .name = "Symbol",
     .flag = "symbol_taken7",
     .closeup = "iner1",
     .colour = kYellow,
     .picture = P::Piece},
    {.id = kHalf8,
     .name = "Symbol",
     .flag = "symbol_taken8",
     .closeup = "iner1",
     .colour = kYellow,
     .picture = P::Piece,
     .mark = "",
     .variant = 2},
    {.id = kStar1, .name = "Star", .flag = "star_taken1", .colour = 0xF1C40F, .picture = P::Star},
    {.id = kStar2, .name = "Star", .flag = "star_taken2", .colour = 0xF1C40F, .picture = P::Star},
    {.id = kStar3, .name = "Star", .flag = "star_taken3", .colour = 0xF1C40F, .picture = P::Star},
    {.id = kHook, .name = "Hook", .flag = "hook_taken1", .colour = 0x7F8C8D, .picture = P::Hook},
    {.id = kStar4, .name = "Star", .flag = "star_taken4", .colour = 0xF1C40F, .picture = P::Star},
    {.id = kKey, .name = "Key", .flag = "key_taken1", .colour = 0xB7950B, .picture = P::Key},
    {.id = kDoorSymbol1, .name = "Symbol", .flag = "doorsymbol_taken1", .colour = kGreen, .picture = P::Ring},
    {.id = kDoorSymbol2, .name = "Symbol", .flag = "doorsymbol_taken2", .colour = kBlue, .picture = P::Heart},
    {.id = kDoorSymbol3, .name = "Symbol", .flag = "doorsymbol_taken3", .colour = kRed, .picture = P::Gem},
    {.id = kDoorSymbol4,
     .name = "Symbol",
     .flag = "doorsymbol_taken4",
     .colour = kYellow,
     .picture = P::Crown},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level26
