/*
 * Turns level reports into text for people and into a one-line form that another process can read
 * back. encode and decode share one layout, a tag and eight numbers parted by spaces and then a
 * tab before each problem, so a field added to one must be added to the other in the same place.
 */
#include "app/soak/report.h"

#include <sstream>

namespace soak {

namespace {
// Problems travel tab-separated on one line.
std::string oneLine(std::string s) {
  // A tab inside a problem would split it in two when decoded, and a line break would end the
  // report early.
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}
}  // namespace

std::string reportLine(const LevelReport& r) {
  std::ostringstream out;
  out << "level " << r.level << ": " << r.events << " events, ";
  if (r.starts > 0) out << r.starts << " starts from the walkthrough (" << r.steps << " steps), ";
  out << "scenes " << r.scenesReached << "/" << r.scenesTotal << ", flags " << r.flagsSet << "/"
      << r.flagsTotal << ", ";
  if (r.clean()) return out.str() + "clean";
  for (std::size_t i = 0; i < r.problems.size(); ++i) out << (i ? "; " : "") << r.problems[i];
  return out.str();
}

std::string summaryLine(const std::vector<LevelReport>& reports) {
  int passed = 0, failed = 0;
  for (auto& r : reports) (r.clean() ? passed : failed)++;
  return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
}

std::string encode(const LevelReport& r) {
  std::ostringstream out;
  out << "soak " << r.level << ' ' << r.events << ' ' << r.scenesReached << ' ' << r.scenesTotal << ' '
      << r.flagsSet << ' ' << r.flagsTotal << ' ' << r.starts << ' ' << r.steps;
  for (auto& p : r.problems) out << '\t' << oneLine(p);
  return out.str();
}

std::optional<LevelReport> decode(const std::string& line) {
  auto tab = line.find('\t');
  std::istringstream in(line.substr(0, tab));
  std::string tag;
  LevelReport r;
  in >> tag >> r.level >> r.events >> r.scenesReached >> r.scenesTotal >> r.flagsSet >> r.flagsTotal >>
      r.starts >> r.steps;
  if (!in || tag != "soak") return std::nullopt;
  std::string rest;
  // A ninth number or other stray word before the first tab makes the line no report.
  if (in >> rest) return std::nullopt;
  while (tab != std::string::npos) {
    auto next = line.find('\t', tab + 1);
    // With "...\ta\tb" this takes "a", then "b" up to the end of the line.
    r.problems.push_back(
        line.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1));
    tab = next;
  }
  return r;
}

}  // namespace soak
