// Level 4's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using engine::Item;

namespace {
using P = platform::Picture;

// The six balls and the four symbols each have a colour of their own.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Ball", "ball_taken1", "", 0xD7263D, P::Ball},
    {"Ball", "ball_taken2", "", 0x3A7BD5, P::Ball},
    {"Crushed Paper", "crushedpaper_taken", "iner1", 0xEADBB8, P::Note},
    {"Screw driver", "sdriver_taken", "", 0xE3B23C, P::Screwdriver},
    {"Key", "key_taken1", "", 0xC0C0C0, P::Key},
    {"Ball", "ball_taken3", "", 0x4CAF50, P::Ball},
    {"Ball", "ball_taken4", "", 0xF2D13A, P::Ball},
    {"Book", "book_taken", "iner2", 0x8B4513, P::Book},
    {"Pot", "pot_taken", "iner3", 0xB5651D, P::Pot},
    {"Pencil", "pencil_taken", "", 0xF2C230, P::Pencil},
    {"Book", "book_taken2", "iner4", 0x2E5E8B, P::Book},
    {"Ball", "ball_taken5", "", 0x8E44AD, P::Ball},
    {"Symbol", "dollar_taken1", "", 0xD7263D, P::Star},
    {"Symbol", "dollar_taken2", "", 0x3A7BD5, P::Star},
    {"Symbol", "dollar_taken3", "", 0x4CAF50, P::Star},
    {"Symbol", "dollar_taken4", "", 0xF2D13A, P::Star},
    {"Key", "key_taken2", "", 0xE3B23C, P::Key},
    {"Ball", "ball_taken6", "", 0xE67E22, P::Ball},
    {"Fruit Bowl", "fruitbowl_taken", "iner5", 0xE74C3C, P::Fruit},
    {"Plate", "plate_taken", "iner6", 0xF5F5F5, P::Plate},
    {"Key", "key_taken3", "", 0xB87333, P::Key},
    {"Coin", "coin_taken", "", 0xE3B23C, P::Coin},
};

}  // namespace

std::vector<Item> items() { return engine::itemTable(kItems); }

}  // namespace level04
