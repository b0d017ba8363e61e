#include "shell/progress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

#include "platform/runtime.h"
#include "platform/store.h"

namespace shell {

using platform::Json;

namespace {

// Whole coins and days; a stored number too large for the field (or not a
// number at all) is as good as missing.
std::optional<int> wholeNumber(const platform::Record& r, const std::string& key) {
  auto v = r.get(key);
  if (!v || !v->is_number()) return std::nullopt;
  double d = v->get<double>();
  if (!std::isfinite(d) || d > INT_MAX || d < INT_MIN) return std::nullopt;
  return static_cast<int>(std::trunc(d));
}

void readInt(const platform::Record& r, const std::string& key, int& field) {
  if (auto v = wholeNumber(r, key)) field = *v;
}

// A balance beyond either end of its range reads as that end, one that is not
// a number as the start balance: said in one line, as it gives or costs coins.
void readBalance(const platform::Record& r, int& field) {
  auto v = r.get("coinPoint");
  if (!v) return;
  std::string fault;
  if (!v->is_number()) {
    field = kStartCoins;
    fault = "not a number";
  } else if (double d = std::trunc(v->get<double>()); d < 0 || d > kMaxCoins) {
    field = static_cast<int>(std::clamp(d, 0.0, double(kMaxCoins)));
    fault = "outside 0 .. " + std::to_string(kMaxCoins);
  } else {
    field = static_cast<int>(d);
    return;
  }
  std::string value = v->dump();
  if (value.size() > 40) value = value.substr(0, 37) + "...";
  std::cerr << "progress: the balance \"coinPoint\" holds " << value << ", " << fault << "; read as " << field
            << "\n";
}

void readBool(const platform::Record& r, const std::string& key, bool& field) {
  auto v = r.get(key);
  if (v && v->is_boolean()) field = v->get<bool>();
}

void readDay(const platform::Record& r, const std::string& key, std::optional<double>& field) {
  auto v = r.get(key);
  if (v && v->is_number() && std::isfinite(v->get<double>())) field = v->get<double>();
}

void writeDay(platform::Record& r, const std::string& key, const std::optional<double>& day) {
  // An unset day has no stored form; leaving it out reads back as unset.
  if (day) r.set(key, *day);
}

std::string n(int i) { return std::to_string(i); }

}  // namespace

Json Progress::defaultHints() {
  Json a = Json::array();
  a.push_back("");
  for (int i = 1; i <= kLevelCount; ++i) a.push_back(Json::array({""}));
  return a;
}

std::array<bool, kLevelCount + 1> Progress::defaultOpen() {
  std::array<bool, kLevelCount + 1> open{};
  open[1] = open[2] = open[21] = true;
  return open;
}

void Progress::read(const platform::Record& r) {
  readBalance(r, coinPoint);
  readInt(r, "mycoinvar", mycoinvar);
  if (auto v = r.get("hintarr"); v && v->is_array()) {
    // Every level keeps an entry of its own, whatever an older or damaged
    // record held, so a purchase never indexes past the end.
    Json a = *v;
    if (a.empty()) a.push_back("");
    while (a.size() < kLevelCount + 1) a.push_back(Json::array({""}));
    for (std::size_t i = 1; i < a.size(); ++i)
      if (!a[i].is_array()) a[i] = Json::array({""});
    hintarr = std::move(a);
  }
  readInt(r, "giftDay", giftDay);
  readDay(r, "lastFbShare", lastFbShare);
  readDay(r, "lastFbInvite", lastFbInvite);
  readDay(r, "lastTwShare", lastTwShare);
  readDay(r, "lastcommanShare", lastcommanShare);
  for (int i = 1; i <= kLevelCount; ++i) {
    readBool(r, "levelCompletedPoints_" + n(i), levelCompletedPoints[i]);
    readBool(r, "Walkthrough_" + n(i), Walkthrough[i]);
    readBool(r, "levelopen_" + n(i), levelopen[i]);
  }
  readBool(r, "isFacebookAvaiable", isFacebookAvaiable);
  readBool(r, "isFacebookAvaiable1", isFacebookAvaiable1);
  readBool(r, "isTwitterAvaiable", isTwitterAvaiable);
  readBool(r, "commanShare", commanShare);
}

bool Progress::save(platform::Record& r) {
  bool ok = r.flush();
  if (!ok) platform::trace("progress: the record could not be written; kept in memory");
  return ok;
}

bool Progress::storeobject(platform::Record& r) const {
  putBalance(r);
  return save(r);
}

bool Progress::storeobject1(platform::Record& r) const {
  putRest(r);
  return save(r);
}

bool Progress::storeAll(platform::Record& r) const {
  putBalance(r);
  putRest(r);
  return save(r);
}

void Progress::putBalance(platform::Record& r) const {
  r.set("mycoinvar", mycoinvar);
  r.set("coinPoint", coinPoint);
}

void Progress::putRest(platform::Record& r) const {
  r.set("hintarr", hintarr);
  r.set("giftDay", giftDay);
  writeDay(r, "lastFbShare", lastFbShare);
  writeDay(r, "lastFbInvite", lastFbInvite);
  writeDay(r, "lastTwShare", lastTwShare);
  writeDay(r, "lastcommanShare", lastcommanShare);
  for (int i = 1; i <= kLevelCount; ++i) {
    r.set("Walkthrough_" + n(i), Walkthrough[i]);
    r.set("levelCompletedPoints_" + n(i), levelCompletedPoints[i]);
    r.set("levelopen_" + n(i), levelopen[i]);
  }
  r.set("isFacebookAvaiable", isFacebookAvaiable);
  r.set("isFacebookAvaiable1", isFacebookAvaiable1);
  r.set("isTwitterAvaiable", isTwitterAvaiable);
  r.set("commanShare", commanShare);
}

bool Progress::hintBought(int level, int page) const {
  if (!isLevel(level) || page < 1 || static_cast<std::size_t>(level) >= hintarr.size()) return false;
  const Json& pages = hintarr[static_cast<std::size_t>(level)];
  if (!pages.is_array() || static_cast<std::size_t>(page) >= pages.size()) return false;
  const Json& mark = pages[static_cast<std::size_t>(page)];
  return mark.is_number() && mark.get<double>() == 1;
}

void Progress::buyHint(int level, int page) {
  if (!isLevel(level) || page < 1) return;
  while (hintarr.size() <= static_cast<std::size_t>(level)) hintarr.push_back(Json::array({""}));
  Json& pages = hintarr[static_cast<std::size_t>(level)];
  if (!pages.is_array()) pages = Json::array({""});
  // The entries between stay empty (null), as an array grown by index does.
  while (pages.size() <= static_cast<std::size_t>(page)) pages.push_back(nullptr);
  pages[static_cast<std::size_t>(page)] = 1;
}

}  // namespace shell
