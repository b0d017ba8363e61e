/*
 * Reads a day number out of a date setting by a strict parse whose 0 result also serves as the
 * signal to fall back to the clock.
 */
#include "shell/today.h"

#include <chrono>
#include <ctime>

#include "platform/runtime.h"

namespace shell {

int dayOfMonth(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return 0;
  // Digits are checked before std::stoi, which would otherwise throw on letters and accept signs
  // or spaces.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (date[i] < '0' || date[i] > '9') return 0;
  int y = std::stoi(date.substr(0, 4)), m = std::stoi(date.substr(5, 2)), d = std::stoi(date.substr(8, 2));
  std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                  std::chrono::day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years: 2023-02-29 gives 0, 2024-02-29 gives 29.
  return ymd.ok() ? d : 0;
}

int todayDay(const std::string& dateSetting) {
  if (!dateSetting.empty()) {
    if (int d = dayOfMonth(dateSetting)) return d;
    platform::trace("date: \"" + dateSetting + "\" is not YYYY-MM-DD; using the clock");
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace shell
