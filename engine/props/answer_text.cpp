/*
 * Writes a puzzle row's answer as words a player can read, with one overload for each kind of row.
 * Each overload turns the row's numbers into faces, marks or counts and joins the pieces with the
 * small word helpers. Numbers that index a list count from 1, and one without an entry is shown as
 * it stands.
 */
#include "engine/props/answer_text.h"

#include <cctype>
#include <cstdlib>

#include "engine/format.h"
#include "platform/art/pictures.h"

namespace engine {

namespace {

// The gap goes in only once there is text before it, so none leads or trails.
std::string joined(const std::vector<std::string>& words, const char* gap = " ") {
  std::string s;
  for (auto& w : words) s += (s.empty() ? "" : gap) + w;
  return s;
}

// "FlowerPot" -> "flower pot".
std::string spoken(const char* name) {
  std::string s;
  for (const char* c = name; *c; ++c) {
    if (std::isupper(static_cast<unsigned char>(*c)) && !s.empty()) s += ' ';
    s += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return s;
}

// "star" -> "stars", "leaf" -> "leaves", "box" -> "boxes".
std::string plural(const std::string& word) {
  auto ends = [&word](const std::string& tail) {
    return word.size() >= tail.size() && word.compare(word.size() - tail.size(), tail.size(), tail) == 0;
  };
  // Only the last letters decide, and the first rule that fits wins.
  if (ends("f")) return word.substr(0, word.size() - 1) + "ves";
  if (ends("s") || ends("x") || ends("ch") || ends("sh")) return word + "es";
  // A y after a consonant turns to "ies", as in "berry" and "berries"; after a vowel it just takes
  // an s, as in "key" and "keys".
  if (ends("y") && word.size() > 1 && std::string("aeiou").find(word[word.size() - 2]) == std::string::npos)
    return word.substr(0, word.size() - 1) + "ies";
  return word + "s";
}

std::string countWord(int n) {
  static const char* const kWords[] = {"no",  "one",   "two",   "three", "four", "five",
                                       "six", "seven", "eight", "nine",  "ten"};
  // Numbers outside 0 to 10 are written in digits.
  return n >= 0 && n <= 10 ? kWords[n] : std::to_string(n);
}

}  // namespace

std::string answerText(const DialLockRow& row) {
  // Pairs come first: a row that has them ignores its faces and targets.
  if (!row.pairs.empty()) {
    std::vector<std::string> pairs;
    for (auto [a, b] : row.pairs) pairs.push_back(std::to_string(a) + " and " + std::to_string(b));
    return joined(pairs, ", ");
  }
  if (row.faces.empty()) return codeText(row.targets);
  std::vector<std::string> shown;
  for (int t : row.targets) {
    auto k = static_cast<std::size_t>(t - 1);
    // With two faces, target 2 shows the second face and target 3 shows "3".
    shown.push_back(t >= 1 && k < row.faces.size() ? row.faces[k] : std::to_string(t));
  }
  return joined(shown);
}

std::string answerText(const TileSwapRow& row) {
  if (row.faces.empty()) return codeText(row.goal);
  auto name = [&row](int g) {
    auto k = static_cast<std::size_t>(g - 1);
    return g >= 1 && k < row.faces.size() ? spoken(platform::art::pictureName(row.faces[k]))
                                          : std::to_string(g);
  };
  // Tiles in a run of one face are told together: "four stars, heart, gem".
  std::vector<std::string> runs;
  // `at` jumps to the end of each run, so goals 1 1 1 2 make two entries, the first told with a
  // count and a plural.
  for (std::size_t at = 0; at < row.goal.size();) {
    std::size_t end = at;
    while (end < row.goal.size() && row.goal[end] == row.goal[at]) ++end;
    int n = static_cast<int>(end - at);
    runs.push_back(n == 1 ? name(row.goal[at]) : countWord(n) + " " + plural(name(row.goal[at])));
    at = end;
  }
  return joined(runs, ", ");
}

std::string answerText(const OrderPuzzleRow& row) {
  // "S1S2S10": each tap is an S and the button's number.
  std::vector<std::string> taps;
  const std::string& order = row.correctstring;
  // Cuts the string at each S; text before the first one is skipped.
  for (std::size_t at = order.find('S'); at != std::string::npos;) {
    std::size_t next = order.find('S', at + 1);
    std::string name = order.substr(at, next == std::string::npos ? std::string::npos : next - at);
    int n = std::atoi(name.c_str() + 1);
    auto k = static_cast<std::size_t>(n - 1);
    // With two marks "1" and "2", "S1S2S10" reads "1 2 S10": a button without a mark keeps its own
    // name.
    taps.push_back(n >= 1 && k < row.marks.size() && !row.marks[k].empty() ? row.marks[k] : name);
    at = next;
  }
  return joined(taps);
}

std::string answerText(const PressRow& row) {
  std::string s = countWord(row.count) + (row.count == 1 ? " button" : " buttons");
  // `pressed` stands one above the presses told: a count of 3 with pressed 3 gives "three buttons,
  // 2 presses each", and pressed 2 gives just "three buttons".
  int presses = row.pressed - 1;
  return presses == 1 ? s : s + ", " + std::to_string(presses) + " presses each";
}

}  // namespace engine
