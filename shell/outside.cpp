// Outside services: set up on the splash frame, used by the screens.
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "shell/links.h"
#include "shell/main.h"

namespace shell {

using namespace platform;

namespace {

constexpr double kBannerEveryMs = 60000;
constexpr double kDialogX = 400, kDialogShownY = 216, kDialogParkedY = 1200;

std::string setting(const std::string& key) { return rt().settings().get(key); }

void traceAd(AdEvent e, int code) {
  if (e == AdEvent::BannerLoaded) trace("Ad Received");
  if (e == AdEvent::BannerFailed || e == AdEvent::Failed) trace("ERROR: " + std::to_string(code));
}

}  // namespace

// The splash frame's start-up steps, in their order.
void Main::setUpServices() {
  Services& services = rt().services();
  wire("gamesClose_mc.ratee", Ev::MouseDown, "fun_rating", [this] { fun_rating(); });
  if (services.ratingPresent()) {
    services.setUpRating(
        {.storeId = setting("storeId"), .daysUntilPrompt = 1, .launchesUntilPrompt = 1, .autoPrompt = false});
    services.reportLaunch();
  }
  if (services.networkMonitorPresent()) {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    services.monitorNetwork([self](bool available) {
      // The notice follows the network; it never moves a screen.
      if (auto keep = self.lock()) static_cast<Main*>(keep.get())->show("netcheck", !available);
    });
  }
  show("netcheck", false);
  stop();
  // Leaving the app silences it; idle, presence and return change nothing.
  services.onApp([](AppEvent e) {
    if (e == AppEvent::Deactivate) rt().sound().stopAll();
  });
  if (services.advertsPresent()) {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    rt().loop().setInterval(kBannerEveryMs, [self] {
      if (auto keep = self.lock()) static_cast<Main*>(keep.get())->ban_fun();
    });
  }
}

// One request for the banner shown now and, straight away, one for the next,
// so a fresh one is ready when the next minute comes round.
void Main::ban_fun() {
  Services& services = rt().services();
  services.requestBanner(setting("bannerUnit"), traceAd);
  services.requestBanner(setting("bannerUnit"), traceAd);
}

void Main::ad_play() {
  Services& services = rt().services();
  if (!services.advertsPresent()) return;
  std::weak_ptr<DisplayObject> self = weak_from_this();
  services.requestInterstitial(setting("interstitialUnit"), [self](AdEvent e, int code) {
    auto keep = self.lock();
    if (!keep) return;
    if (e == AdEvent::InterstitialShown) static_cast<Main*>(keep.get())->show("ad_load", false);
    if (e == AdEvent::Failed) trace("Error" + std::to_string(code));
  });
}

void Main::handleKeys(int event) {
  if (static_cast<AppEvent>(event) != AppEvent::Back) return;
  ad_play();
  place("gamesClose_mc", kDialogX, kDialogShownY);
  wire("gamesClose_mc.yes_btn", Ev::MouseDown, "exit", [] { rt().services().exitApp(); });
  wire("gamesClose_mc.no_btn", Ev::MouseDown, "hide",
       [this] { place("gamesClose_mc", kDialogX, kDialogParkedY); });
}

void Main::fun_rating() { rt().services().showRateDialog(); }

void Main::nsrClick() { rt().services().openUrl(linkSetting("developerPage")); }

bool Main::netNoticeShowing() const {
  DisplayObject* notice = at("netcheck");
  return notice && notice->visible;
}

}  // namespace shell
