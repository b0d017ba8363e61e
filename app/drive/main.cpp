// roomescape-drive SCRIPT...: plays scripts headless and reports.
#include <iostream>

#include "app/drive/driver.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: roomescape-drive SCRIPT...\n";
    return 2;
  }
  int passed = 0, failed = 0;
  for (int i = 1; i < argc; ++i) {
    drive::Driver driver;
    auto failures = driver.runFile(argv[i]);
    for (auto& f : failures) std::cout << f << '\n';
    (failures.empty() ? passed : failed)++;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
