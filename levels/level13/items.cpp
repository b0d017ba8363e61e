// Level 13's items, its flag table and its item-use rules.
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using engine::AfterSet;
using engine::Data;
using engine::Effect;
using engine::family;
using engine::stageRule;
using engine::UseRule;

namespace {
using P = platform::Picture;

// Name on hover, taken flag, close-up, colour and picture of the icon. The
// two Tumblers differ: the plain one is clear glass, the ready one amber. The
// four Weights differ by size and by the number on them.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Coin", "coin_taken1", "iner1", 0xE3B23C, P::Coin},
    {"Coin", "coin_taken2", "iner1", 0xC0C0C0, P::Coin},
    {"Coin", "coin_taken3", "iner1", 0xB87333, P::Coin},
    {"Coin", "coin_taken4", "iner1", 0xD4C25A, P::Coin},
    {"Tool", "tool_taken", "", 0x5B7DB1, P::Screwdriver},
    {"Hammer", "hammer_taken", "", 0x8A6A4A, P::Hammer},
    {"Clue Paper", "cluepaper_taken", "iner2", 0xF1E4C6, P::Note, "1"},
    {"Sword", "sword_taken1", "", 0xB8C4D0, P::Sword},
    {"Sword", "sword_taken2", "", 0xD0A050, P::Sword},
    {"Weight", "weight_taken1", "", 0x6E6E6E, P::Weight, "1", 1},
    {"Stone", "stone_taken", "", 0x9A9A8A, P::Stone},
    {"Weight", "weight_taken2", "", 0x8C7B5A, P::Weight, "2", 2},
    {"Weight", "weight_taken3", "", 0x5A6E8C, P::Weight, "3", 3},
    {"Weight", "weight_taken4", "", 0x7A5A8C, P::Weight, "4", 4},
    {"Key", "key_taken", "", 0xD4AF37, P::Key},
    {"Button", "button_taken1", "", 0xC0392B, P::Button},
    {"Tumbler", "glass_taken", "", 0xDDEEF5, P::Cup},
    {"Tumbler", "readyglass_taken", "", 0xE08A1E, P::Cup},
    {"Button", "button_taken2", "", 0x2E8B57, P::Button},
    {"Glimmerpot", "glimmerpot_taken", "iner3", 0xF2C12E, P::Pot},
    {"Button", "button_taken3", "", 0x2F5DA8, P::Button},
    {"Book", "book_taken", "iner4", 0x7B3F2A, P::Book},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "2"},
    {"Book", "", "", 0x7B3F2A, P::Book},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

// In the order Continue restores them.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 6));
  add({{"clue_seen1"}, {"clue_seen2"}, {"clue_seen4"}});
  add(family("open", 7));
  add({{"readyglass_hitted"}, {"glass_hitted"}, {"tool_hitted"}, {"hammer_hitted"}});
  add(family("sword_hitted", 2));
  add({{"stone_hitted"}});
  add(family("weight_hitted", 4));
  add(family("button_hitted", 3));
  add({{"allbutton_hitted"}});
  add(family("coin_taken", 4));
  add({{"tool_taken"}, {"hammer_taken"}, {"cluepaper_taken"}, {"sword_taken1"}, {"sword_taken2"}});
  add(family("weight_taken", 4));
  add({{"book_taken"}, {"key_taken"}});
  add(family("button_taken", 3));
  add({{"glass_taken"}, {"readyglass_taken"}, {"glimmerpot_taken"}, {"stone_taken"}, {"key_hitted"}});
  return all;
}

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  UseRule tool = stageRule({"i5"}, "zoom9", "boxMc", "thit", "tool_hitted");
  tool.playFrom = 2;
  all.push_back(tool);
  all.push_back(stageRule({"i6"}, "zoom9", "boxMc", "hhit", "hammer_hitted", "a2"));
  all.push_back(stageRule({"i15"}, "iner4", "bookMc", "khit", "key_hitted"));
  all.push_back(stageRule({"i17"}, "zoom21", "potMc", "ghit", "glass_hitted", "a2"));
  all.push_back(stageRule({"i18"}, "zoom22", "fireMc", "ghit", "readyglass_hitted"));
  // Any weight serves any stage: the flags count the weights placed.
  const std::vector<std::string> weights = {"i10", "i12", "i13", "i14"};
  for (int k = 1; k <= 4; ++k)
    all.push_back(stageRule(weights, "zoom18", "cmc", "whit", "weight_hitted" + std::to_string(k),
                            "a" + std::to_string(k + 1)));
  all.push_back(stageRule({"i11"}, "zoom14", "skullMc", "shit", "stone_hitted"));
  // The first sword only shows in its place; the second shows and plays the target at once.
  UseRule swords = engine::setRule(Effect::Counter, {"i8", "i9"}, "zoom12", "smc", "shit", {"s1", "s2"},
                                   "sword_hitted", "", AfterSet::PlayFrom2);
  swords.showPart = true;
  swords.delayMs = 0;
  all.push_back(swords);
  // The buttons fill w1..w3 in turn; the chest opens 300 ms after the third.
  UseRule buttons =
      engine::setRule(Effect::Counter, {"i16", "i19", "i21"}, "zoom23", "chestMc", "whit", {"w1", "w2", "w3"},
                      "button_hitted", "allbutton_hitted", AfterSet::PlayFrom2);
  buttons.showPart = true;
  all.push_back(buttons);
  return all;
}

}  // namespace level13
