#pragma once
// The hint panel's pages: one list per level, in the order the panel shows
// them (page 1 first). A page explains the scene whose label it carries; the
// host offers it while the level's game clip shows that label.
#include <string>
#include <vector>

namespace shell {

struct HintPage {
  std::string scene;  // the game clip's scene label, e.g. "main1", "zoom6", "p3"
  std::string text;   // what to do there, short enough for the hint panel
};

using HintPages = std::vector<HintPage>;

// The pages of a level; none outside 1..30 or for a level that has none yet.
const HintPages& hintPages(int level);

// The page number (from 1) of the first page for `scene`, or 0 when the level
// has no page for it. The stored purchases are keyed by this number.
int hintPageFor(int level, const std::string& scene);
int hintPageIn(const HintPages& pages, const std::string& scene);

// Puts other pages in a level's place (tests); a shell made afterwards shows them.
void replaceHintPages(int level, HintPages pages);

// One function per level, each in its own file shell/hints/levelNN.cpp.
namespace hints {
HintPages level01();
HintPages level02();
HintPages level03();
HintPages level04();
HintPages level05();
HintPages level06();
HintPages level07();
HintPages level08();
HintPages level09();
HintPages level10();
HintPages level11();
HintPages level12();
HintPages level13();
HintPages level14();
HintPages level15();
HintPages level16();
HintPages level17();
HintPages level18();
HintPages level19();
HintPages level20();
HintPages level21();
HintPages level22();
HintPages level23();
HintPages level24();
HintPages level25();
HintPages level26();
HintPages level27();
HintPages level28();
HintPages level29();
HintPages level30();
}  // namespace hints

}  // namespace shell
