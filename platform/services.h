#pragma once
// Outside services a desktop lacks or offers differently: adverts (our own
// panels on the stage's overlay), the rating prompt, the network monitor, the
// browser, and the application's events (Back key, exit, idle, activation).
// Each can be switched absent by a setting; an absent service does nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Settings;

enum class AppEvent { Back, Deactivate, Activate, Exit };
enum class AdEvent { BannerLoaded, BannerFailed, InterstitialShown, InterstitialClosed, RewardShown, Rewarded, RewardClosed, Failed };

class Services {
public:
  explicit Services(Settings& settings);
  ~Services();

  // --- application events
  using AppHandler = std::function<void(AppEvent)>;
  void onApp(AppHandler h) { appHandlers_.push_back(std::move(h)); }
  void raise(AppEvent e);  // from the front end or the driver
  void exitApp();          // the program ends at the next turn

  // --- browser: the system's handler, or a record of the request headless
  bool browserPresent() const;
  void openUrl(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

  // The rest (adverts, rating, network) is filled in by the shell's issue.

private:
  Settings& settings_;
  std::vector<AppHandler> appHandlers_;
  std::vector<std::string> opened_;
};

}  // namespace platform
