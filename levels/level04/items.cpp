// Level 4's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using engine::Item;

namespace {
using P = platform::Picture;

// The six balls and the four symbols each have a colour of their own.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kBall1, .name = "Ball", .flag = "ball_taken1", .colour = 0xD7263D, .picture = P::Ball},
    {.id = kBall2, .name = "Ball", .flag = "ball_taken2", .colour = 0x3A7BD5, .picture = P::Ball},
    {.id = kCrushedPaper,
     .name = "Crushed Paper",
     .flag = "crushedpaper_taken",
     .closeup = "iner1",
     .colour = 0xEADBB8,
     .picture = P::Note},
    {.id = kScrewDriver,
     .name = "Screw driver",
     .flag = "sdriver_taken",
     .colour = 0xE3B23C,
     .picture = P::Screwdriver},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC0C0C0, .picture = P::Key},
    {.id = kBall3, .name = "Ball", .flag = "ball_taken3", .colour = 0x4CAF50, .picture = P::Ball},
    {.id = kBall4, .name = "Ball", .flag = "ball_taken4", .colour = 0xF2D13A, .picture = P::Ball},
    {.id = kBook1,
     .name = "Book",
     .flag = "book_taken",
     .closeup = "iner2",
     .colour = 0x8B4513,
     .picture = P::Book},
    {.id = kPot,
     .name = "Pot",
     .flag = "pot_taken",
     .closeup = "iner3",
     .colour = 0xB5651D,
     .picture = P::Pot},
    {.id = kPencil, .name = "Pencil", .flag = "pencil_taken", .colour = 0xF2C230, .picture = P::Pencil},
    {.id = kBook2,
     .name = "Book",
     .flag = "book_taken2",
     .closeup = "iner4",
     .colour = 0x2E5E8B,
     .picture = P::Book},
    {.id = kBall5, .name = "Ball", .flag = "ball_taken5", .colour = 0x8E44AD, .picture = P::Ball},
    {.id = kSymbol1, .name = "Symbol", .flag = "dollar_taken1", .colour = 0xD7263D, .picture = P::Star},
    {.id = kSymbol2, .name = "Symbol", .flag = "dollar_taken2", .colour = 0x3A7BD5, .picture = P::Star},
    {.id = kSymbol3, .name = "Symbol", .flag = "dollar_taken3", .colour = 0x4CAF50, .picture = P::Star},
    {.id = kSymbol4, .name = "Symbol", .flag = "dollar_taken4", .colour = 0xF2D13A, .picture = P::Star},
    {.id = kKey2, .name = "Key", .flag = "key_taken2", .colour = 0xE3B23C, .picture = P::Key},
    {.id = kBall6, .name = "Ball", .flag = "ball_taken6", .colour = 0xE67E22, .picture = P::Ball},
    {.id = kFruitBowl,
     .name = "Fruit Bowl",
     .flag = "fruitbowl_taken",
     .closeup = "iner5",
     .colour = 0xE74C3C,
     .picture = P::Fruit},
    {.id = kPlate,
     .name = "Plate",
     .flag = "plate_taken",
     .closeup = "iner6",
     .colour = 0xF5F5F5,
     .picture = P::Plate},
    {.id = kKey3, .name = "Key", .flag = "key_taken3", .colour = 0xB87333, .picture = P::Key},
    {.id = kCoin, .name = "Coin", .flag = "coin_taken", .colour = 0xE3B23C, .picture = P::Coin},
};

}  // namespace

// Runs inside the initialiser of the static in tables(), so neither it nor the rows may call
// tables(), which would enter that static again before it is built. The rows follow the order of
// ItemId: kBall1 = 1 comes first and kCoin = 22 last, so row index 4 holds id 5, kKey1. Id 0
// belongs to no row, which leaves it free to mean "no item" in props and views. A row's flag need
// not echo its id: kBook1 is taken by "book_taken", kBook2 by "book_taken2", and the symbols by
// the "dollar_taken" family.
std::vector<Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level04
