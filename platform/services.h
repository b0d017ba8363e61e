#pragma once
// Outside services a desktop lacks or offers differently: adverts (our own
// panels on the stage's overlay), the rating prompt, the network monitor, the
// browser, and the application's events (Back key, exit, idle, activation).
// Each can be switched absent by a setting; an absent service does nothing.
//
// Settings: "adverts", "rating", "browser" (on/off, default on); the network
// monitor is present when "networkPage" names a page to probe or "network"
// (on/off) says what the probe answers; "ratePage" is what the rate dialog opens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Settings;
class DisplayObject;

enum class AppEvent { Back, Deactivate, Activate, Exit };
enum class AdEvent {
  BannerLoaded,
  BannerFailed,
  InterstitialShown,
  InterstitialClosed,
  RewardShown,
  Rewarded,
  RewardClosed,
  Failed
};

// The host and port a network probe of `url` connects to; no host when there is none.
std::pair<std::string, std::string> probeTarget(const std::string& url);
// Whether a connection to the host of `url` can be made now; blocks for at most 3 s.
bool pageReachable(const std::string& url);

class Services {
 public:
  explicit Services(Settings& settings);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // --- application events
  using AppHandler = std::function<void(AppEvent)>;
  void onApp(AppHandler h) { appHandlers_.push_back(std::move(h)); }
  void raise(AppEvent e);  // from the front end or the driver
  void exitApp();          // the program ends at the next turn

  // --- browser: the system's handler, or a record of the request headless
  bool browserPresent() const;
  void openUrl(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

  // --- adverts. Each request makes a new advert that loads on a later turn
  // and then shows itself; a newer interstitial or rewarded video replaces an
  // older one, whose later events are dropped.
  static constexpr double kInterstitialCloseMs = 5000;  // until "advert.close" is offered
  static constexpr double kRewardMs = 15000;            // a rewarded video's length
  static constexpr int kRewardAmount = 10;              // what the reward event reports
  static constexpr double kBannerHeight = 30;
  using AdHandler = std::function<void(AdEvent, int amount)>;
  bool advertsPresent() const;
  // The "banner" panel along the bottom edge; reports BannerLoaded once it shows.
  void requestBanner(const std::string& unit, AdHandler h = {});
  // The modal "advert" panel; its "close" child appears after 5 s and ends it.
  void requestInterstitial(const std::string& unit, AdHandler h = {});
  // The modal "advert" panel; after 15 s Rewarded fires and "close" appears.
  void requestRewarded(const std::string& unit, AdHandler h = {});
  bool advertShowing() const;
  // Every request in order, "banner UNIT", "interstitial UNIT" or "rewarded UNIT".
  const std::vector<std::string>& adRequests() const { return adRequests_; }

  // --- rating prompt
  struct RatingSetup {
    std::string storeId;
    int daysUntilPrompt = 1;
    int launchesUntilPrompt = 1;
    bool autoPrompt = false;
  };
  bool ratingPresent() const;
  void setUpRating(RatingSetup setup);
  void reportLaunch();
  // Shows the rate dialog now: the rate page through the browser.
  void showRateDialog();
  const RatingSetup& rating() const { return rating_; }
  int launches() const { return launches_; }
  int ratePrompts() const { return ratePrompts_; }

  // --- network monitor. Each probe reports once, on a later turn; only the
  // newest probe's answer reaches the handler.
  using NetHandler = std::function<void(bool available)>;
  bool networkMonitorPresent() const;
  void monitorNetwork(NetHandler h);  // starts a probe now
  void networkChanged();              // the system saw a change: a fresh probe
  std::optional<bool> networkAvailable() const { return available_; }
  int probes() const { return probeTicket_; }

 private:
  struct Advert;
  void startAdvert(bool rewarded, const std::string& unit, AdHandler h);
  void showAdvert(std::uint64_t ticket);
  void endAdvert(std::uint64_t ticket);
  static constexpr double kRecheckMs = 30000;
  bool told() const;  // the probe's answer is a setting, or the runtime is headless
  void probe();
  void report(int ticket, bool available);

  Settings& settings_;
  std::vector<AppHandler> appHandlers_;
  std::vector<std::string> opened_;
  std::vector<std::string> adRequests_;
  std::uint64_t adTicket_ = 0;
  std::unique_ptr<Advert> advert_;
  std::uint64_t bannerTicket_ = 0;
  RatingSetup rating_;
  int launches_ = 0;
  int ratePrompts_ = 0;
  NetHandler netHandler_;
  int probeTicket_ = 0;
  std::optional<bool> available_;
  std::uint64_t recheck_ = 0;
  struct RealProbe;
  std::vector<std::unique_ptr<RealProbe>> realProbes_;
};

}  // namespace platform
