// Level 13's items, its flag table and its item-use rules.
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using engine::AfterSet;
using engine::Data;
using engine::Effect;
using engine::family;
using engine::itemName;
using engine::itemNames;
using engine::stageRule;
using engine::UseRule;

namespace {
using P = platform::Picture;

// Name on hover, taken flag, close-up, colour and picture of the icon. The
// two Tumblers differ: the plain one is clear glass, the ready one amber. The
// four Weights differ by size and by the number on them.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kCoin1,
     .name = "Coin",
     .flag = "coin_taken1",
     .closeup = "iner1",
     .colour = 0xE3B23C,
     .picture = P::Coin},
    {.id = kCoin2,
     .name = "Coin",
     .flag = "coin_taken2",
     .closeup = "iner1",
     .colour = 0xC0C0C0,
     .picture = P::Coin},
    {.id = kCoin3,
     .name = "Coin",
     .flag = "coin_taken3",
     .closeup = "iner1",
     .colour = 0xB87333,
     .picture = P::Coin},
    {.id = kCoin4,
     .name = "Coin",
     .flag = "coin_taken4",
     .closeup = "iner1",
     .colour = 0xD4C25A,
     .picture = P::Coin},
    {.id = kTool, .name = "Tool", .flag = "tool_taken", .colour = 0x5B7DB1, .picture = P::Screwdriver},
    {.id = kHammer, .name = "Hammer", .flag = "hammer_taken", .colour = 0x8A6A4A, .picture = P::Hammer},
    {.id = kCluePaper1,
     .name = "Clue Paper",
     .flag = "cluepaper_taken",
     .closeup = "iner2",
     .colour = 0xF1E4C6,
     .picture = P::Note,
     .mark = "1"},
    {.id = kSword1, .name = "Sword", .flag = "sword_taken1", .colour = 0xB8C4D0, .picture = P::Sword},
    {.id = kSword2, .name = "Sword", .flag = "sword_taken2", .colour = 0xD0A050, .picture = P::Sword},
    {.id = kWeight1,
     .name = "Weight",
     .flag = "weight_taken1",
     .colour = 0x6E6E6E,
     .picture = P::Weight,
     .mark = "1",
     .variant = 1},
    {.id = kStone, .name = "Stone", .flag = "stone_taken", .colour = 0x9A9A8A, .picture = P::Stone},
    {.id = kWeight2,
     .name = "Weight",
     .flag = "weight_taken2",
     .colour = 0x8C7B5A,
     .picture = P::Weight,
     .mark = "2",
     .variant = 2},
    {.id = kWeight3,
     .name = "Weight",
     .flag = "weight_taken3",
     .colour = 0x5A6E8C,
     .picture = P::Weight,
     .mark = "3",
     .variant = 3},
    {.id = kWeight4,
     .name = "Weight",
     .flag = "weight_taken4",
     .colour = 0x7A5A8C,
     .picture = P::Weight,
     .mark = "4",
     .variant = 4},
    {.id = kKey, .name = "Key", .flag = "key_taken", .colour = 0xD4AF37, .picture = P::Key},
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0xC0392B, .picture = P::Button},
    {.id = kTumbler, .name = "Tumbler", .flag = "glass_taken", .colour = 0xDDEEF5, .picture = P::Cup},
    {.id = kFilledTumbler,
     .name = "Tumbler",
     .flag = "readyglass_taken",
     .colour = 0xE08A1E,
     .picture = P::Cup},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x2E8B57, .picture = P::Button},
    {.id = kGlimmerpot,
     .name = "Glimmerpot",
     .flag = "glimmerpot_taken",
     .closeup = "iner3",
     .colour = 0xF2C12E,
     .picture = P::Pot},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x2F5DA8, .picture = P::Button},
    {.id = kBook1,
     .name = "Book",
     .flag = "book_taken",
     .closeup = "iner4",
     .colour = 0x7B3F2A,
     .picture = P::Book},
    {.id = kCluePaper2, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "2"},
    {.id = kBook2, .name = "Book", .colour = 0x7B3F2A, .picture = P::Book},
};

}  // namespace

// The rows stand in the order of ItemId, which starts at 1, so kHammer is 6 and has the sixth row;
// keep both lists in step when adding an item. kItemRows is filled during static initialisation,
// so this must not be called from another file's static initialiser, which might run first.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

// In the order Continue restores them.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  // Appends at the end, so the order of the calls below is the order of the flags. Naming the
  // vector type for the parameter lets it take both a braced list and the result of family().
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  // family() covers a numbered run of flags from a stem and a count: "coin_taken" with 4 stands
  // for the coin_taken1 to coin_taken4 that the item rows use.
  add(family("puzzlesolved", 6));
  // Written out one by one because the numbers skip 3, which a numbered run could not do.
  add({{"clue_seen1"}, {"clue_seen2"}, {"clue_seen4"}});
  add(family("open", 7));
  add({{"readyglass_hitted"}, {"glass_hitted"}, {"tool_hitted"}, {"hammer_hitted"}});
  add(family("sword_hitted", 2));
  add({{"stone_hitted"}});
  add(family("weight_hitted", 4));
  add(family("button_hitted", 3));
  add({{"allbutton_hitted"}});
  // From here on come the taken flags. Each .flag in kItemRows has its entry, so a new item with a
  // flag needs one too; kCluePaper2 and kBook2 have no flag and so do not appear.
  add(family("coin_taken", 4));
  add({{"tool_taken"}, {"hammer_taken"}, {"cluepaper_taken"}, {"sword_taken1"}, {"sword_taken2"}});
  add(family("weight_taken", 4));
  add({{"book_taken"}, {"key_taken"}});
  add(family("button_taken", 3));
  // "key_hitted" stands after the taken flags, apart from the other hitted ones. Moving it up to
  // join them would change the order of restoring.
  add({{"glass_taken"}, {"readyglass_taken"}, {"glimmerpot_taken"}, {"stone_taken"}, {"key_hitted"}});
  return all;
}

// The list is built step by step because three rules, tool, swords and buttons, have fields set
// after their helper returns. The flags set by these rules are also listed in flags(), and a new
// rule's flag has to be added there for Continue to restore it.
std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  UseRule tool = stageRule({itemName(kTool)}, "zoom9", "boxMc", "thit", "tool_hitted");
  tool.playFrom = 2;
  // push_back stores a copy, so playFrom has to be set before this line.
  all.push_back(tool);
  all.push_back(stageRule({itemName(kHammer)}, "zoom9", "boxMc", "hhit", "hammer_hitted", "a2"));
  // "iner4" is the close-up of kBook1, so the key is used on the book while it is being looked at,
  // not in a room view.
  all.push_back(stageRule({itemName(kKey)}, "iner4", "bookMc", "khit", "key_hitted"));
  // Both glasses are called "Tumbler" on hover, but the rules tell them apart by id: the plain one
  // goes to the pot, the filled one to the fire.
  all.push_back(stageRule({itemName(kTumbler)}, "zoom21", "potMc", "ghit", "glass_hitted", "a2"));
  all.push_back(stageRule({itemName(kFilledTumbler)}, "zoom22", "fireMc", "ghit", "readyglass_hitted"));
  // Any weight serves any stage: the flags count the weights placed.
  const std::vector<std::string> weights = itemNames({kWeight1, kWeight2, kWeight3, kWeight4});
  // Makes four rules, from "weight_hitted1" with "a2" to "weight_hitted4" with "a5". They differ
  // in nothing else, so their order in the list is what keeps the stages in turn.
  for (int k = 1; k <= 4; ++k)
    all.push_back(stageRule(weights, "zoom18", "cmc", "whit", "weight_hitted" + std::to_string(k),
                            "a" + std::to_string(k + 1)));
  all.push_back(stageRule({itemName(kStone)}, "zoom14", "skullMc", "shit", "stone_hitted"));
  // The first sword only shows in its place; the second shows and plays the target at once.
  UseRule swords = engine::setRule(Effect::Counter, itemNames({kSword1, kSword2}), "zoom12", "smc", "shit",
                                   {"s1", "s2"}, "sword_hitted", "", AfterSet::PlayFrom2);
  swords.showPart = true;
  // Replaces the delay that setRule put in; the buttons rule below keeps it.
  swords.delayMs = 0;
  all.push_back(swords);
  // The buttons fill w1..w3 in turn; the chest opens 300 ms after the third.
  UseRule buttons =
      engine::setRule(Effect::Counter, itemNames({kButton1, kButton2, kButton3}), "zoom23", "chestMc", "whit",
                      {"w1", "w2", "w3"}, "button_hitted", "allbutton_hitted", AfterSet::PlayFrom2);
  // The three buttons, the parts w1 to w3 and the count 3 given to family("button_hitted", 3)
  // belong together, so a change in the number of buttons touches all of them.
  buttons.showPart = true;
  all.push_back(buttons);
  return all;
}

}  // namespace level13
