// roomescape-soak: a restless random player on every built level, taking
// over from cut points of the level's walkthrough; one line per level.
#include <iostream>
#include <string>

#include "app/cli.h"
#include "app/soak/runner.h"

// Reads the command line into soak::Options, has soakAll play the levels, then prints a line for
// each report and a summary. The exit status is 0 only when there is at least one report and every
// report is clean, so a script can rely on it.
int main(int argc, char** argv) {
  CLI::App app{"A restless random player on every built level, from cut points of its walkthrough.",
               "roomescape-soak"};
  cli::setUp(app);
  soak::Options options;
  app.add_option("--events", options.events, "random events per level")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--seed", options.seed, "the random player's seed")->capture_default_str();
  app.add_option("--level", options.levels, "a level to soak (repeatable; none: every built level)")
      ->check(CLI::Range(1, 30));
  app.add_option("--jobs", options.jobs, "levels played at once")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--level-folder", options.levelFolder, "where the level modules are")
      ->check(cli::kNotAnOption);
  app.add_option("--walkthroughs", options.walkthroughs, "where levelNN.drive is for each level")
      ->check(cli::kNotAnOption)
      ->capture_default_str();
  app.add_option("--rounds", options.rounds, "starts per level (0: as many as suit the events)")
      ->check(CLI::PositiveNumber);
  // Zero or more is an exit status and ends the program before a level is played; only a negative
  // value lets the run go on.
  if (int status = cli::parse(app, argc, argv); status >= 0) return status;
  auto reports = soak::soakAll(options);
  if (reports.empty()) std::cout << "no level modules to soak\n";
  for (auto& r : reports) std::cout << soak::reportLine(r) << '\n';
  std::cout << soak::summaryLine(reports) << '\n';
  // Starts out false without reports, so a run that found no level modules exits with 1 instead of
  // passing for a success.
  bool clean = !reports.empty();
  for (auto& r : reports) clean = clean && r.clean();
  return clean ? 0 : 1;
}
