// Level 12's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the Stars gold, silver, bronze
// and red; the shoe's Cloth is blue, the knife's Cloth striped red; the
// Clue Paper from the dustbin is grey, the light's Clue Paper yellow; the
// Levers brass and steel.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kStar1, .name = "Star", .flag = "star_taken1", .colour = 0xF2C12E, .picture = P::Star},
    {.id = kStar2, .name = "Star", .flag = "star_taken2", .colour = 0xC0C7D0, .picture = P::Star},
    {.id = kStar3, .name = "Star", .flag = "star_taken3", .colour = 0xCD7F32, .picture = P::Star},
    {.id = kPaste, .name = "Paste", .flag = "paste_taken", .colour = 0xE8E8E8, .picture = P::Paste},
    {.id = kBrush, .name = "Brush", .flag = "brush_taken", .colour = 0x8B5A2B, .picture = P::Brush},
    {.id = kShoe,
     .name = "Shoe",
     .flag = "shoe_taken",
     .closeup = "iner2",
     .colour = 0x5B3A29,
     .picture = P::Shoe},
    {.id = kCloth1, .name = "Cloth", .flag = "cloth_taken1", .colour = 0x3A7BD5, .picture = P::Cloth},
    {.id = kStar4, .name = "Star", .flag = "star_taken4", .colour = 0xD7263D, .picture = P::Star},
    {.id = kLever1, .name = "Lever", .flag = "lever_taken1", .colour = 0xC9A227, .picture = P::Lever},
    {.id = kBrokenKnife,
     .name = "Broken Knife",
     .flag = "knife_taken",
     .closeup = "iner3",
     .colour = 0x9AA5B1,
     .picture = P::Knife},
    {.id = kCloth2, .name = "Cloth", .flag = "cloth_taken2", .colour = 0xC0392B, .picture = P::Cloth},
    {.id = kLever2, .name = "Lever", .flag = "lever_taken2", .colour = 0x7F8C8D, .picture = P::Lever},
    {.id = kBox,
     .name = "Box",
     .flag = "box_taken",
     .closeup = "iner6",
     .colour = 0x8E5B3A,
     .picture = P::Box},
    {.id = kPaper,
     .name = "Paper",
     .flag = "paper_taken",
     .closeup = "iner4",
     .colour = 0xF5F0E1,
     .picture = P::Letter},
    {.id = kLightCluePaper,
     .name = "Clue Paper",
     .flag = "cluepaper_taken1",
     .closeup = "iner5",
     .colour = 0xF2D13A,
     .picture = P::Note},
    {.id = kTessaloop,
     .name = "Tessaloop",
     .flag = "hole_taken",
     .colour = 0x6C3483,
     .picture = P::Tessaloop},
    {.id = kWrappedKnife,
     .name = "Wrapped Knife",
     .flag = "readyknife_taken",
     .colour = 0xC0392B,
     .picture = P::Knife,
     .mark = "",
     .variant = 1},
    {.id = kRocket, .name = "Rocket", .flag = "rocket_taken", .colour = 0xE74C3C, .picture = P::Rocket},
    {.id = kKey, .name = "Key", .flag = "key_taken", .colour = 0xC9A227, .picture = P::Key},
    {.id = kDustbinCluePaper,
     .name = "Clue Paper",
     .flag = "dustbin_taken",
     .closeup = "iner1",
     .colour = 0x9E9E9E,
     .picture = P::Note},
    {.id = kBook1, .name = "Book", .colour = 0x7B4F2C, .picture = P::Book, .mark = "1"},
    {.id = kCard1, .name = "Card", .colour = 0xDDDDDD, .picture = P::Card, .mark = "1"},
    {.id = kCard2, .name = "Card", .colour = 0xDDDDDD, .picture = P::Card, .mark = "2"},
    {.id = kCard3, .name = "Card", .colour = 0xDDDDDD, .picture = P::Card, .mark = "3"},
    {.id = kCard4, .name = "Card", .colour = 0xDDDDDD, .picture = P::Card, .mark = "4"},
    {.id = kButton1, .name = "Button", .colour = 0xAAAAAA, .picture = P::Button, .mark = "1"},
    {.id = kButton2, .name = "Button", .colour = 0xAAAAAA, .picture = P::Button, .mark = "2"},
    {.id = kButton3, .name = "Button", .colour = 0xAAAAAA, .picture = P::Button, .mark = "3"},
    {.id = kButton4, .name = "Button", .colour = 0xAAAAAA, .picture = P::Button, .mark = "4"},
    {.id = kBook2, .name = "Book", .colour = 0x7B4F2C, .picture = P::Book, .mark = "2"},
    {.id = kCluePaper3, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note},
};

}  // namespace

// Turns the rows into engine items, in a new vector on each call. kItemRows is filled when the
// program starts, so this must not be called from the initialiser of a global in another file,
// which may run earlier. Each .flag in the rows must also stand in flags(), and must match the
// taken flag that a lock or prop names for the same item: kStar1 has star_taken1 both here and in
// its box's reward. The rows from kBook1 on name no flag and no close-up.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level12
