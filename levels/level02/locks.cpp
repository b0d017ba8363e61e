// Level 2's dial locks: plain ones, the cover-and-dials box, the laptop and
// the button panel that first takes four buttons.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

using namespace engine;

namespace {

using P = platform::Picture;

PropArt lockArt(const std::string& caption, int dials, P picture, double h = 220) {
  return engine::lockArt(caption, dials, picture, 50, h);
}

// Lines under a lock saying what each stretch of its frames is.
void say(platform::Library& lib, PropArt& a, const std::string& symbol, const std::vector<Span>& parts,
         double below) {
  tellSteps(lib, a, symbol, parts, 260, below, INT_MAX);
}

void addPlainLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    P picture;
    std::vector<int> targets;
    std::vector<std::string> gates;
    int usesItem;
    const char* solved;
    int release, rest, item;
    const char* itemFlag;
  };
  const Row rows[] = {
      {"_sadm__copy_257",
       "Five-dial box",
       P::Safe,
       {2, 1, 5, 3, 4},
       {"syringe_hitted"},
       0,
       "puzzlesolved1",
       7,
       8,
       3,
       "coin_taken2"},
      {"draedhcopy_11",
       "Four-dial box",
       P::Box,
       {1, 3, 4, 2},
       {"lighter_hitted"},
       5,
       "puzzlesolved2",
       7,
       8,
       6,
       "coin_taken3"},
      {"drawercopy2_151",
       "Three-dial lock",
       P::Padlock,
       {10, 4, 7},
       {"clue1", "clue2", "clue3"},
       0,
       "puzzlesolved3",
       7,
       8,
       10,
       "button_taken2"},
      {"scm_24",
       "Wall safe",
       P::Safe,
       {3, 4, 1, 2},
       {"clue_seen4"},
       12,
       "puzzlesolved4",
       8,
       9,
       13,
       "button_taken3"},
      {"drawercopy_216",
       "Three-dial drawer",
       P::Drawer,
       {2, 3, 1},
       {"cloth_hitted"},
       14,
       "puzzlesolved5",
       7,
       8,
       16,
       "button_taken4"},
      {"Symbol3copy2_240",
       "Four-dial chest",
       P::Chest,
       {4, 5, 2, 3},
       {"clue_seen9"},
       0,
       "puzzlesolved9",
       8,
       9,
       20,
       "box_taken"},
  };
  for (auto& r : rows)
    addDialLock(
        lib, r.symbol,
        {.targets = r.targets,
         .gates = r.gates,
         .usesItem = r.usesItem,
         .solved = r.solved,
         .release = r.release,
         .rest = r.rest,
         .item = r.item,
         .itemFlag = r.itemFlag},
        lockArt(std::string(r.caption) + " - tap the dials", static_cast<int>(r.targets.size()), r.picture));
}

void addCoveredLocks(platform::Library& lib) {
  // The box's cover slides open on a tap and shows the code on its inside.
  PropArt box = lockArt("Covered box", 4, P::Hatch, 260);
  box.extra.push_back(codeCard(lib, "Code_cover", "Inside the cover", {"4 3 2 1"}, 7, 15, {0, -70}, 200, 60));
  say(lib, box, "tjdry_280",
      {{1, 1, "A cover hides something. Tap it."},
       {2, 6, "Sliding the cover..."},
       {7, 7, "Tap the dials."},
       {8, 15, "Open."}},
      150);
  addDialLock(lib, "tjdry_280",
              {.targets = {4, 3, 2, 1},
               .solved = "puzzlesolved6",
               .release = 14,
               .rest = 15,
               .item = 17,
               .itemFlag = "password_taken",
               .dialFrame = 7,
               .cover = {.flag = "open6", .release = 6}},
              box);
  PropArt laptop = lockArt("Laptop", 4, P::Laptop, 240);
  say(lib, laptop, "lap_top_361",
      {{1, 1, "The lid is shut. Tap to open it."}, {2, 2, "A password: tap the keys."}, {3, 10, "Unlocked."}},
      140);
  addDialLock(lib, "lap_top_361",
              {.targets = {7, 6, 9, 4},
               .gates = {"clue_seen7"},
               .usesItem = 17,
               .solved = "puzzlesolved7",
               .release = 9,
               .rest = 10,
               .dialFrame = 2,
               .cover = {.flag = "open7"}},
              laptop);
}

void addButtonPanel(platform::Library& lib) {
  // Frame 1 takes the four buttons, each into its own hole.
  struct Part {
    const char* symbol;
    int release, rest, item;
  };
  const Part parts[] = {
      {"lkl_329", 10, 11, 9}, {"erer_328", 10, 11, 10}, {"ttyt_327", 9, 10, 13}, {"jkmjk_326", 8, 9, 16}};
  PropArt panel = lockArt("Button panel", 4, P::Keypad, 280);
  // Two holes either side of the keypad.
  const double kHoleX[] = {-205, -135, 135, 205};
  for (int k = 0; k < 4; ++k) {
    addSlot(lib, parts[k].symbol, "button_hitted" + std::to_string(k + 1), parts[k].release, parts[k].rest,
            parts[k].item);
    panel.extra.push_back(
        platform::place(parts[k].symbol, "b" + std::to_string(k + 1), kHoleX[k], 20, 1, 1, 3));
  }
  lib.add("dds_314.bhit", platform::shapeSymbol(platform::label(360, 200, "")));
  panel.extra.push_back(platform::place("dds_314.bhit", "bhit", 0, 10, 1, 1, 1));
  say(lib, panel, "dds_314",
      {{1, 1, "Four holes for buttons."}, {2, 2, "Press the buttons to set the numbers."}, {3, 9, "Open."}},
      162);
  addDialLock(lib, "dds_314",
              {.targets = {2, 8, 4, 6},
               .gates = {"puzzlesolved7"},
               .usesItem = 18,
               .solved = "puzzlesolved8",
               .release = 8,
               .rest = 9,
               .item = 19,
               .itemFlag = "coffin_taken",
               .display = 'L',
               .dialFrame = 2,
               .cover = {.flag = "allbuttons_hitted", .tap = false}},
              panel);
}

}  // namespace

void addLocks(platform::Library& lib) {
  addPlainLocks(lib);
  addCoveredLocks(lib);
  addButtonPanel(lib);
}

}  // namespace level02
