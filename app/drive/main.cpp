// roomescape-drive SCRIPT...: plays scripts headless and reports.
#include <iostream>

#include "app/cli.h"
#include "app/drive/driver.h"

int main(int argc, char** argv) {
  CLI::App app{"Plays driver scripts headless on a virtual clock and reports each failing line.",
               "roomescape-drive"};
  cli::setUp(app);
  std::vector<std::string> scripts;
  app.add_option("SCRIPT", scripts, "a driver script")->required()->check(cli::kNotAnOption);
  // parse gives -1 to go on, so 0 must end the program too: it means that help or the version was
  // printed.
  if (int status = cli::parse(app, argc, argv); status >= 0) return status;
  int passed = 0, failed = 0;
  for (const std::string& script : scripts) {
    // A driver per script, so no store, setting or seed carries over to the next.
    drive::Driver driver;
    auto failures = driver.runFile(script);
    for (auto& f : failures) std::cout << f << '\n';
    (failures.empty() ? passed : failed)++;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
