// Level 29's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

namespace {
using P = platform::Picture;

// Like-named items look apart: the Symbol pieces are the Symbol's gold left
// half (kSymbolPiece1) and its blue right half (kSymbolPiece2); the Red
// buttons come from the button box (kRedButton1, dark red) and from the pot
// (kRedButton2, bright red); each Flower has its own colour, as each has its
// own place in the flower box.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kStand, .name = "Stand", .flag = "stand_taken1", .colour = 0x8E6B3E, .picture = P::Pillar},
    {.id = kSymbolPiece1,
     .name = "Symbol piece",
     .flag = "doorpiece_taken1",
     .closeup = "iner1",
     .colour = 0xD4AC0D,
     .picture = P::Piece},
    {.id = kChisel, .name = "Chisel", .flag = "chisel_taken1", .colour = 0x7F8C8D, .picture = P::Chisel},
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0x5DADE2, .picture = P::Button},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x5DADE2, .picture = P::Button},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x5DADE2, .picture = P::Button},
    {.id = kButton4, .name = "Button", .flag = "button_taken4", .colour = 0x5DADE2, .picture = P::Button},
    {.id = kSymbolPiece2,
     .name = "Symbol piece",
     .flag = "doorpiece_taken2",
     .closeup = "iner1",
     .colour = 0x2E86C1,
     .picture = P::Piece},
    {.id = kRedButton1,
     .name = "Red button",
     .flag = "redbutton_taken1",
     .colour = 0x922B21,
     .picture = P::PushButton},
    {.id = kFlower1, .name = "Flower", .flag = "flower_taken1", .colour = 0xE74C3C, .picture = P::Flower},
    {.id = kFlower2, .name = "Flower", .flag = "flower_taken2", .colour = 0xF1C40F, .picture = P::Flower},
    {.id = kFlower3, .name = "Flower", .flag = "flower_taken3", .colour = 0x9B59B6, .picture = P::Flower},
    {.id = kFlower4, .name = "Flower", .flag = "flower_taken4", .colour = 0xF0F3F4, .picture = P::Flower},
    {.id = kKey, .name = "Key", .flag = "key_taken1", .colour = 0xD4AC0D, .picture = P::Key},
    {.id = kPot,
     .name = "POt",
     .flag = "pot_taken1",
     .closeup = "iner2",
     .colour = 0xA04000,
     .picture = P::Pot},
    {.id = kSkull, .name = "Skull", .flag = "skull_taken1", .colour = 0xECE5CE, .picture = P::Skull},
    {.id = kChain, .name = "Chain", .flag = "chain_taken1", .colour = 0x7F8C8D, .picture = P::Chain},
    {.id = kCandle, .name = "candle", .flag = "candle_taken1", .colour = 0xF7DC6F, .picture = P::Candle},
    {.id = kSkeleton, .name = "Skeleton", .flag = "skeleton_taken1", .colour = 0xECE5CE, .picture = P::Bone},
    {.id = kScroll, .name = "Scroll", .flag = "scroll_taken1", .colour = 0xE8D5A9, .picture = P::Scroll},
    {.id = kSymbol, .name = "Symbol", .flag = "symbol_taken1", .colour = 0x16A085, .picture = P::Badge},
    {.id = kRedButton2,
     .name = "Red button",
     .flag = "redbutton_taken2",
     .colour = 0xFF3B30,
     .picture = P::PushButton},
    {.id = kCluePaper,
     .name = "Clue paper",
     .flag = "cluepaper_taken1",
     .closeup = "iner3",
     .colour = 0xFDFEFE,
     .picture = P::Note},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level29
