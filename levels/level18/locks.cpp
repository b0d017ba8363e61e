// Level 18's six dial locks and its switch panel. Each says on its front
// where its code is.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using namespace engine;

// Six locks come from one table; the switch panel is built by hand because it needs a cover and
// number labels. The locks form a chain through flags: the drawer gives no item but shows
// kLastSafeCode, and its puzzlesolved5 is the gate of the last safe. Targets come from the shared
// constants, while the number of dials in a caption is plain text and must be changed along with
// them.
void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  // The T-shirts, the puzzle and its clue paper, and the magnifier go back as their locks open.
  addCaptionedLocks(lib, {{.symbol = "arae_270",
                           .caption = "Three-dial safe: the cupboard, drawer and chest give a digit each",
                           .picture = P::Safe,
                           .targets = kSafeCode,
                           .gates = {"open1", "open2", "open3"},
                           .solved = "puzzlesolved1",
                           .release = 20,
                           .reward = {kTShirt1, "tshirt_taken1"}},
                          {.symbol = "raeat_411",
                           .caption = "Four-dial box: the four T-shirts tell its code",
                           .picture = P::Box,
                           .targets = kTShirtCode,
                           .gates = {"clue_seen2"},
                           .solved = "puzzlesolved2",
                           .release = 29,
                           .reward = {kCreamCluePaper, "clue_taken1"},
                           .usesItems = {kTShirt1, kTShirt2, kTShirt3, kTShirt4}},
                          {.symbol = "wehar_426",
                           .caption = "Three-dial chest: a clue paper and the puzzle",
                           .picture = P::Chest,
                           .targets = kChestCode,
                           .gates = {"clue1", "clue2"},
                           .solved = "puzzlesolved3",
                           .release = 19,
                           .reward = {kPinkCluePaper, "clue_taken2"},
                           .more = {{kMagnifier, "magnifier_taken"}},
                           .usesItems = {kPuzzle, kCreamCluePaper}},
                          {.symbol = "rajekz_441",
                           .caption = "Four-dial cabinet: look into the pot of room 2",
                           .picture = P::Cabinet,
                           .targets = kCabinetCode,
                           .gates = {"magnifier_hitted"},
                           .solved = "puzzlesolved4",
                           .usesItem = kMagnifier,
                           .release = 21,
                           .reward = {kMan, "picture_taken"}},
                          {.symbol = "rahar_449",
                           .caption = "Four-dial drawer: the painting in room 2",
                           .picture = P::Drawer,
                           .targets = kDrawerCode,
                           .gates = {"clue_seen5"},
                           .solved = "puzzlesolved5",
                           .release = 19,
                           .shows = {"Four-dial safe (room 3):", codeText(kLastSafeCode)}},
                          {.symbol = "raehrae_279",
                           .caption = "Four-dial safe: open the four-dial drawer first",
                           .picture = P::Safe,
                           .targets = kLastSafeCode,
                           .gates = {"puzzlesolved5"},
                           .solved = "puzzlesolved6",
                           .release = 19,
                           .reward = {kCoin1, "coin_taken1"}}});
  // The switch panel: a cover tapped open, then twelve switches, off or on.
  std::vector<int> pattern(12, 1);
  // Switches are numbered from 1 but the vector from 0, so switch 5 sets pattern[4]. The values
  // are dial faces, 1 for "off" and 2 for "on". The index is not checked, so switchesOn() must
  // stay within 1 to 12.
  for (int k : switchesOn()) pattern[static_cast<std::size_t>(k - 1)] = 2;
  // The panel's art is filled in step by step and handed to addDialLock last, so labels and step
  // texts have to be added before that call.
  PropArt panel = lockArt("Switch panel: a clue paper shows the switches", 12, P::None, 44, 260);
  panel.rewardAt = {0, -70};
  // Each switch's number above it, as the clue paper counts them.
  for (int k = 1; k <= 12; ++k) {
    // The panel's own symbol name is the prefix, which keeps the labels apart from other symbols
    // in the library. Their x runs from -286 for switch 1 to -286 + 52 * 11 = 286 for switch 12,
    // so the row is centred on the panel.
    std::string sym = "dtydykdyk_36.number" + std::to_string(k);
    lib.add(sym, stillShape(platform::label(40, 22, std::to_string(k), 16)));
    panel.extra.push_back(
        platform::place(sym, "number" + std::to_string(k), -286 + 52.0 * (k - 1), -20, 15, 41, 4));
  }
  // The four spans cover frames 1 to 41 without a gap and must move with the numbers of the lock
  // below: the cover ends at 14, the switches stand at 15, the opening ends at 40 and the panel
  // rests at 41.
  tellSteps(lib, panel, "dtydykdyk_36",
            {{1, 14, "A closed cover: tap it to open it."},
             {15, 15, "Tap a switch to turn it on; leaving sets them off again."},
             {16, 40, "Opening..."},
             {41, 41, "Open."}},
            460, 150, 41);
  // The blue Clue Paper this lock uses is the coin cup's reward. Once puzzlesolved7 is set,
  // root.cpp's table counts that paper as used up, and the player has the Document instead.
  addDialLock(lib, "dtydykdyk_36",
              {.targets = pattern,
               .dialFrames = 2,
               .faces = {"off", "on"},
               .gate = "clue_seen7",
               .usesItem = kBlueCluePaper,
               .solved = "puzzlesolved7",
               .release = 40,
               .rest = 41,
               .item = kDocument,
               .itemFlag = "file_taken",
               .dialW = 44,
               .dialH = 50,
               .dialFrame = 15,
               .cover = {.flag = "open6", .tap = true, .release = 14}},
              panel);
}

}  // namespace level18
