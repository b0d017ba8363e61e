#pragma once
// Today's day of the month, taken once at start-up: from the setting "date"
// (YYYY-MM-DD) when it names a real date, else from the local clock.
#include <string>

namespace shell {

// 1..31, or 0 when `date` is not a valid YYYY-MM-DD.
int dayOfMonth(const std::string& date);
int todayDay(const std::string& dateSetting);

}  // namespace shell
