// Every code, order and sequence a level's puzzles check, as each kind notes
// it in the level's library, is stated by the level's hint pages and by its
// walkthrough page: a code changed in a lock and not on its pages (or the
// other way round) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/answers.h"
#include "shell/hint_pages.h"
#include "support/loaded_level.h"

namespace {

// An answer the pages write in a form of their own, or never write at all.
struct OtherForm {
  int level;
  const char* symbol;
  const char* answer;  // as the puzzle notes it
  // What the hint pages and the walkthrough page write in its place, each
  // part on its own; none: they never state it.
  std::vector<const char*> stated;
  const char* why;
};

const OtherForm kOtherForms[] = {
    {8,
     "Symbol18copy2_74",
     "3 4 2 3 5 2 4 5 4 5 3 4 2 3 5 2",
     {"3 4 2 3 5 2 4 5", "4 5 3 4 2 3 5 2"},
     "the painted frame writes the sixteen dials as two rows of eight"},
    {18,
     "dtydykdyk_36",
     "off on on on on on off on on off on off",
     {"switches 2 3 4 5 6 8 9 11 on"},
     "the blue clue paper names the switches to turn on"},
    {21,
     "order_puzzlesolved3",
     "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26",
     {"1 to 26 in order"},
     "the buttons are pressed in their own numbers' order"},
    {29,
     "Skeleton_lock",
     "right right right",
     {"skull right, ribs right, legs right"},
     "the Clue paper names each bone with the way it turns"},
    {30, "Lock_buttons", "4 11", {"LEFT 4, RIGHT 11"}, "the wall writing names each button"},
};

// Codes the pages write for puzzles that are clips of the level's own: those
// note no answer.
struct OwnPuzzle {
  int level;
  const char* code;
  const char* puzzle;
};

const OwnPuzzle kOwnPuzzles[] = {
    {2, "1 2 3 5 7 10 9 8 13 14 11 4 6 12 15 16 20 19 22 21 17 18 23", "the path over the 23 stones"},
    {4, "1 1 1 1 1 1, 2 2, 3 3 3, 4 4 4 4 4 4", "the fruit bowl's presses"},
    {5, "1 2 3 4 9 5 7 13 14 15 16 10 17 12", "the panel's order"},
    {29, "5 4 3 2 1 6 7 8 9 2 1 5 6 7 1 4 5 1", "the ring puzzle's taps"},
};

using Words = std::vector<std::string>;

// Lower-case runs of letters and digits; anything else only parts them.
Words words(const std::string& text) {
  Words out;
  std::string w;
  for (char c : text + " ") {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      w += static_cast<char>(std::tolower(u));
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  return out;
}

// The runs of three numbers or more that a text writes one space apart, as
// codes are written ("set 3 5 2 5 4 2."): punctuation ends a run.
std::vector<Words> numberRuns(const std::string& text) {
  std::vector<Words> runs;
  Words run;
  auto close = [&] {
    if (run.size() >= 3) runs.push_back(run);
    run.clear();
  };
  std::istringstream in(text);
  for (std::string piece; in >> piece;) {
    std::size_t from = piece.find_first_not_of("(\"'");
    std::size_t to = piece.find_last_not_of(".,;:!?)\"'");
    std::string core = from == std::string::npos || to < from ? "" : piece.substr(from, to - from + 1);
    bool number = !core.empty() && std::all_of(core.begin(), core.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!number || from > 0) close();
    if (number) run.push_back(core);
    if (!number || to + 1 < piece.size()) close();
  }
  close();
  return runs;
}

// `answer`'s words stand together, in order, somewhere in `page`.
bool states(const Words& page, const Words& answer) {
  return !answer.empty() && std::search(page.begin(), page.end(), answer.begin(), answer.end()) != page.end();
}

// The walkthrough page as a reader sees it: tags stripped, white space folded.
std::string walkthroughText(int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/data/walkthroughs/level%02d.html", level);
  std::ifstream in(std::string(ROOMESCAPE_SOURCE_DIR) + name);
  std::stringstream html;
  html << in.rdbuf();
  std::string text;
  bool inTag = false;
  for (char c : html.str()) {
    if (c == '<' || c == '>') {
      inTag = c == '<';
      c = ' ';
    } else if (inTag) {
      continue;
    }
    bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space && (text.empty() || text.back() == ' ')) continue;
    text += space ? ' ' : c;
  }
  return text;
}

const OtherForm* otherForm(int level, const platform::Answer& a) {
  for (auto& f : kOtherForms)
    if (f.level == level && a.symbol == f.symbol && a.text == f.answer) return &f;
  return nullptr;
}

// The matching itself: a code is found only whole, in its order, whatever the
// punctuation and case around it.
TEST(StatedCodes, MatchingFindsAWholeCodeOnly) {
  struct Case {
    const char* page;
    const char* answer;
    bool found;
  };
  const Case cases[] = {
      {"Set 3 5 2 5 4 2 and take the key.", "3 5 2 5 4 2", true},
      {"Set 3 5 2 5 4 3 and take the key.", "3 5 2 5 4 2", false},  // one digit drifted
      {"Set 11 2 5.", "1 2 5", false},                              // a number is not part of another
      {"Set 1 2 5 7.", "2 5", true},
      {"It reads 2, 5.", "2 5", true},
      {"star gem / heart", "Star gem heart", true},
      {"star heart gem", "star gem heart", false},  // the order counts
      {"", "1", false},
  };
  for (auto& c : cases)
    EXPECT_EQ(states(words(c.page), words(c.answer)), c.found) << c.page << " / " << c.answer;
}

TEST(StatedCodes, NumberRunsAreTheCodesAPageWrites) {
  struct Case {
    const char* text;
    std::vector<Words> runs;
  };
  const Case cases[] = {
      {"Set 3 5 2 5 4 2 and take the key.", {{"3", "5", "2", "5", "4", "2"}}},
      {"Room 1: 10 4 4 6.", {{"10", "4", "4", "6"}}},
      {"press 1 1 1, 2 2, 3 3 3 (4 4 4)", {{"1", "1", "1"}, {"3", "3", "3"}, {"4", "4", "4"}}},
      {"dials 1-2 take 4 and 6; tiles 5 6", {}},
      {"level 12 shows 7 8", {}},
  };
  for (auto& c : cases) EXPECT_EQ(numberRuns(c.text), c.runs) << c.text;
}

TEST(StatedCodes, WalkthroughPageIsReadAsText) {
  std::string text = walkthroughText(1);
  EXPECT_EQ(text.find('<'), std::string::npos);
  EXPECT_EQ(text.find("  "), std::string::npos);
  EXPECT_NE(text.find("Level 1 walkthrough"), std::string::npos);
}

class LevelCodes : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!testsupport::levelBuilt(level)) GTEST_SKIP() << "level " << level << " is not built";
    testsupport::LoadedLevel loaded(level, "stated-codes");
    ASSERT_NE(loaded.library(), nullptr);
    answers = platform::answers(*loaded.library());
    for (auto& page : shell::hintPages(level)) hints.push_back({page.scene, page.text});
    walkthrough = walkthroughText(level);
  }

  const int level = GetParam();
  std::vector<platform::Answer> answers;
  shell::HintPages hints;
  std::string walkthrough;
};

TEST_P(LevelCodes, PagesStateEveryAnswer) {
  std::vector<Words> hinted;
  for (auto& page : hints) hinted.push_back(words(page.text));
  Words walked = words(walkthrough);
  for (auto& a : answers) {
    const OtherForm* other = otherForm(level, a);
    std::vector<std::string> parts{a.text};
    if (other) parts.assign(other->stated.begin(), other->stated.end());
    for (auto& part : parts) {
      Words w = words(part);
      EXPECT_TRUE(std::any_of(hinted.begin(), hinted.end(), [&](const Words& h) { return states(h, w); }))
          << "level " << level << ": no hint page states " << a.symbol << "'s \"" << part << "\"";
      EXPECT_TRUE(states(walked, w)) << "level " << level << ": the walkthrough does not state " << a.symbol
                                     << "'s \"" << part << "\"";
    }
  }
  // A row whose puzzle no longer checks its answer is stale.
  for (auto& f : kOtherForms) {
    if (f.level != level) continue;
    bool noted = std::any_of(answers.begin(), answers.end(), [&](const platform::Answer& a) {
      return a.symbol == f.symbol && a.text == f.answer;
    });
    EXPECT_TRUE(noted) << "level " << level << ": " << f.symbol << " checks no \"" << f.answer
                       << "\" (the row of other forms is stale)";
  }
}

// The other way round: a code a page writes is one some puzzle of the level
// checks, so a page that keeps an old code beside the new one fails too.
TEST_P(LevelCodes, PagesStateNoOtherCode) {
  std::vector<Words> known;
  for (auto& a : answers) known.push_back(words(a.text));
  for (auto& f : kOtherForms)
    if (f.level == level)
      for (const char* part : f.stated) known.push_back(words(part));
  for (auto& own : kOwnPuzzles)
    if (own.level == level) known.push_back(words(own.code));
  auto check = [&](const std::string& where, const std::string& text) {
    for (auto& run : numberRuns(text)) {
      bool checked = std::any_of(known.begin(), known.end(), [&](const Words& k) { return states(k, run); });
      std::string code;
      for (auto& n : run) code += (code.empty() ? "" : " ") + n;
      EXPECT_TRUE(checked) << "level " << level << ", " << where << ": \"" << code
                           << "\" is a code no puzzle of the level checks";
    }
  };
  for (auto& page : hints) check("hint page " + page.scene, page.text);
  check("walkthrough", walkthrough);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelCodes, ::testing::Range(1, 31),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level" + std::to_string(p.param);
                         });

}  // namespace
