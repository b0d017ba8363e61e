#pragma once
// The player's progress record "room1": every key is the name of the field
// that holds it. Read once at start-up; written by storeobject (the balance)
// and storeobject1 (everything else), each followed by a flush, or by both in
// one flush (a purchase).
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/costs.h"

namespace platform {
class Record;
}

namespace shell {

inline constexpr const char* kProgressRecord = "room1";

struct Progress {
  int coinPoint = kStartCoins;
  int mycoinvar = 0;
  // Entry 0 "", entries 1..30 each an array whose index f holds 1 once the
  // level's hint page f is bought; kept in the nested form it is stored in.
  nlohmann::json hintarr = defaultHints();
  int giftDay = 1;
  // Days of the last share offers; nothing sets them, so they stay unset
  // unless an older record carries them.
  std::optional<double> lastFbShare, lastFbInvite, lastTwShare, lastcommanShare;
  std::array<bool, kLevelCount + 1> Walkthrough{};
  std::array<bool, kLevelCount + 1> levelCompletedPoints{};
  std::array<bool, kLevelCount + 1> levelopen = defaultOpen();
  bool isFacebookAvaiable = false, isFacebookAvaiable1 = false, isTwitterAvaiable = false,
       commanShare = false;

  // Copies every key present with the right type; the rest keep their defaults.
  void read(const platform::Record& r);
  // Write and flush; a failed flush leaves the fields as they are (the next write tries again).
  bool storeobject(platform::Record& r) const;
  bool storeobject1(platform::Record& r) const;
  // The keys each of them writes, set without a flush; save() then writes
  // every key set since the last flush in one transaction.
  void putBalance(platform::Record& r) const;
  void putRest(platform::Record& r) const;
  static bool save(platform::Record& r);
  // Both parts in one flush: a purchase's price and what it bought land together or not at all.
  bool storeAll(platform::Record& r) const;

  bool hintBought(int level, int page) const;
  void buyHint(int level, int page);

  static nlohmann::json defaultHints();
  static std::array<bool, kLevelCount + 1> defaultOpen();
};

}  // namespace shell
