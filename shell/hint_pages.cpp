/*
 * Builds the hint pages of all levels in one table on first use and finds them by level or scene
 * label. Lookups and replacements share that table, so a replaced level shows up in the next
 * lookup. Levels and pages count from 1, table and vectors from 0, which leaves 0 free to mean "no
 * page".
 */
#include "shell/hint_pages.h"

#include <array>

#include "shell/costs.h"

namespace shell {

namespace {

// An explicit table, so that the linker keeps every level's file.
using PagesFn = HintPages (*)();
// Entry i must be level i + 1; a missing entry would be a null pointer, called when the table is
// built.
constexpr std::array<PagesFn, kLevelCount> kLevels = {
    hints::level01, hints::level02, hints::level03, hints::level04, hints::level05, hints::level06,
    hints::level07, hints::level08, hints::level09, hints::level10, hints::level11, hints::level12,
    hints::level13, hints::level14, hints::level15, hints::level16, hints::level17, hints::level18,
    hints::level19, hints::level20, hints::level21, hints::level22, hints::level23, hints::level24,
    hints::level25, hints::level26, hints::level27, hints::level28, hints::level29, hints::level30,
};

std::array<HintPages, kLevelCount>& table() {
  static std::array<HintPages, kLevelCount> pages = [] {
    std::array<HintPages, kLevelCount> all;
    for (std::size_t i = 0; i < kLevels.size(); ++i) all[i] = kLevels[i]();
    return all;
  }();
  return pages;
}

}  // namespace

const HintPages& hintPages(int level) {
  // Static, so the returned reference outlives the call.
  static const HintPages none;
  if (!isLevel(level)) return none;
  return table()[static_cast<std::size_t>(level - 1)];
}

// Ends the life of the level's old pages, so references to them must not be kept across this call.
void replaceHintPages(int level, HintPages pages) {
  if (isLevel(level)) table()[static_cast<std::size_t>(level - 1)] = std::move(pages);
}

int hintPageFor(int level, const std::string& scene) { return hintPageIn(hintPages(level), scene); }

int hintPageIn(const HintPages& pages, const std::string& scene) {
  // A frame before any label has no scene, and no page explains "no scene".
  if (scene.empty()) return 0;
  // The first match wins; a match at index 0 is page 1.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].scene == scene) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace shell
