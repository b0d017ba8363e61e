// Level 2's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

using engine::Item;

namespace {
using P = platform::Picture;

// The three coins and the four buttons each have a colour of their own.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kCoin1, .name = "Coin", .flag = "coin_taken1", .colour = 0xE3B23C, .picture = P::Coin},
    {.id = kSyringe, .name = "Syringe", .flag = "syringe_taken", .colour = 0x9FD3E6, .picture = P::Syringe},
    {.id = kCoin2, .name = "Coin", .flag = "coin_taken2", .colour = 0xC0C0C0, .picture = P::Coin},
    {.id = kLighter, .name = "Lighter", .flag = "lighter_taken", .colour = 0xD7263D, .picture = P::Lighter},
    {.id = kSIMCard,
     .name = "SIM Card",
     .flag = "sim_taken",
     .closeup = "iner1",
     .colour = 0x2E8B57,
     .picture = P::SimCard},
    {.id = kCoin3, .name = "Coin", .flag = "coin_taken3", .colour = 0xB87333, .picture = P::Coin},
    {.id = kZipOpener,
     .name = "Zip opener",
     .flag = "zip_taken",
     .colour = 0x708090,
     .picture = P::ZipOpener},
    {.id = kHandBag,
     .name = "Hand Bag",
     .flag = "bag_taken",
     .closeup = "iner2",
     .colour = 0x8B4513,
     .picture = P::Handbag},
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0xD7263D, .picture = P::Button},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x3A7BD5, .picture = P::Button},
    {.id = kKey, .name = "Key", .flag = "key_taken1", .colour = 0xE3B23C, .picture = P::Key},
    {.id = kSafeCluePaper,
     .name = "Clue Paper",
     .flag = "paper_taken",
     .closeup = "iner3",
     .colour = 0xF1E4C6,
     .picture = P::Note,
     .mark = "1"},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x4CAF50, .picture = P::Button},
    {.id = kCup,
     .name = "Cup",
     .flag = "cup_taken",
     .closeup = "iner4",
     .colour = 0xF5F5F5,
     .picture = P::Cup},
    {.id = kCloth, .name = "Cloth", .flag = "cloth_taken", .colour = 0x6A5ACD, .picture = P::Cloth},
    {.id = kButton4, .name = "Button", .flag = "button_taken4", .colour = 0xF2D13A, .picture = P::Button},
    {.id = kLaptopCluePaper,
     .name = "Cluepaper",
     .flag = "password_taken",
     .closeup = "iner5",
     .colour = 0xEADBB8,
     .picture = P::Note,
     .mark = "2"},
    {.id = kLaptop,
     .name = "Laptop",
     .flag = "laptop_taken",
     .closeup = "iner6",
     .colour = 0x333333,
     .picture = P::Laptop},
    {.id = kCoffin, .name = "Coffin", .flag = "coffin_taken", .colour = 0x5C3A21, .picture = P::Coffin},
    {.id = kMan, .name = "Man", .flag = "box_taken", .colour = 0xF4A460, .picture = P::Figure},
    {.id = kCutter, .name = "Cutter", .flag = "cutter_taken", .colour = 0xCC3333, .picture = P::Cutter},
};

}  // namespace

// Builds a fresh list on each call from the rows above, which stand in the order of ItemId: kCoin1
// is 1 and comes first, kCutter is 21 and comes last. Keep a new row and its enumerator at the
// same place in both. The flag strings are repeated as itemFlag or reward in the props and locks,
// for instance "coin_taken2" in the five-dial box, so a rename has to be made there too, while
// flags() picks it up by itself. The close-up names "iner1", "iner2" and "iner4" are also the
// scenes where rules() lets an item be dropped.
std::vector<Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level02
