// Coins: the balance texts, the earn panel, the daily spin, the rewarded video.
#include <charconv>

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/costs.h"
#include "shell/main.h"

namespace shell {

using namespace platform;

namespace {

// Offer clips are named by number, mc1 to mc11, so purchaseEarn can build each name in a loop.
constexpr int kOffers = 11;
// The share offers and the flag each shows.
const std::pair<const char*, bool Progress::*> kShareOffers[] = {
    {"mc3", &Progress::isFacebookAvaiable},
    {"mc4", &Progress::isFacebookAvaiable1},
    {"mc10", &Progress::isTwitterAvaiable},
    {"mc11", &Progress::commanShare},
};

}  // namespace

// Callers change coinPoint first and call this afterwards, so the texts on show pick up the new
// balance.
void Main::Updatefun() {
  std::string screen = currentLabel();
  if (screen == "level") showBalance("totmc.totalcoins");
  showBalance("purchasepanel.totalcoins");
  if (screen == "game") {
    showBalance("optionbt.mc.totmc.totalcoins");
    showBalance("hintbox.totalcoins");
    showBalance("walkpanel.totalcoins");
  }
  storeobject();
}

// The offer clips are set to their frames and the balance is written before the panel is shown.
void Main::purchaseEarn() {
  checkMyAllOffer();
  showBalance("purchasepanel.totalcoins");
  show("purchasepanel", true);
  wire("purchasepanel.close_bt", Ev::MouseDown, "close", [this] {
    show("purchasepanel", false);
    if (currentLabel() == "level") readdfun();
  });
  for (int n = 1; n <= kOffers; ++n) {
    std::string offer = "mc" + std::to_string(n);
    // The name is captured by value because the loop's string is gone by the time a press arrives.
    wire("purchasepanel." + offer, Ev::MouseDown, "purchase_fun", [this, offer] { purchase_fun(offer); });
  }
  wire("purchasepanel.dsyhftj_81.reward_btn", Ev::Click, "rewardVideo", [this] { rewardVideo(); });
}

void Main::checkMyAllOffer() {
  std::string screen = currentLabel();
  if (screen != "game" && screen != "level") return;
  // Frame 1 means today's gift is still to be had, frame 2 that giftDay already equals today_.
  if (auto* gift = as<Clip>("purchasepanel.mc1")) gift->gotoAndStop(progress_.giftDay != today_ ? 1 : 2);
  for (auto [offer, flag] : kShareOffers)
    if (auto* c = as<Clip>(std::string("purchasepanel.") + offer)) c->gotoAndStop(progress_.*flag ? 2 : 1);
}

void Main::purchase_fun(const std::string& offerName) {
  int n = 0;
  // Guarantees at least one character after the two-letter prefix, so the parse below starts
  // inside the string.
  if (offerName.size() < 3) return;
  // "mc1" gives 1 and "mc11" gives 11; a tail without digits leaves n at 0, which the next test
  // turns away.
  std::from_chars(offerName.data() + 2, offerName.data() + offerName.size(), n);
  if (n != 1) return;
  if (progress_.giftDay != today_) {
    doGiftBoxAction();
    return;
  }
  show("purchasepanel.giftnotget", true);
  wire("purchasepanel.giftnotget.close_bt", Ev::MouseDown, "close", [this] {
    show("purchasepanel.giftnotget", false);
    unwire("purchasepanel.giftnotget.close_bt", Ev::MouseDown, "close");
  });
}

void Main::doGiftBoxAction() {
  show("spinPanel", true);
  show("spinPanel.won", false);
  spincloseadd();
  wire("spinPanel.spinbt", Ev::MouseDown, "spinOpen", [this] { spinOpen(); });
}

// While the wheel turns, the panel can be neither closed nor spun again.
void Main::spinOpen() {
  // The spin button is itself the wheel clip: playing from frame 2 runs it to frame 11, whose
  // script calls spincloseadd and endspin.
  if (auto* wheel = as<Clip>("spinPanel.spinbt")) wheel->gotoAndPlay(2);
  unwire("spinPanel.close_bt", Ev::MouseDown, "close");
  unwire("spinPanel.spinbt", Ev::MouseDown, "spinOpen");
}

void Main::spincloseadd() {
  wire("spinPanel.close_bt", Ev::MouseDown, "close", [this] { show("spinPanel", false); });
}

// The day of the gift and its coins land together, as a purchase's do.
void Main::endspin() {
  // Coins are added through addCoins, so a balance of 25 becomes 35 and one near kMaxCoins stops
  // there instead of overflowing.
  purchase([this] {
    progress_.giftDay = today_;
    storeobject1();
    progress_.coinPoint = addCoins(progress_.coinPoint, kSpinReward);
    Updatefun();
  });
  // Comes after giftDay is set, so the gift clip can turn to frame 2.
  checkMyAllOffer();
  show("spinPanel.won", true);
  spincloseadd();
}

void Main::rewardVideo() {
  Services& services = rt().services();
  if (!services.advertsPresent()) {
    trace("Rewarded Video Ads NOT SUPPORTED");
    return;
  }
  // The answer may arrive after the shell is gone, so the callback holds it weakly; the lock then
  // keeps it alive until the callback returns.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  services.requestRewarded(rt().settings().get("rewardedUnit"), [self](AdEvent e, int code) {
    auto keep = self.lock();
    if (!keep) return;
    auto* main = static_cast<Main*>(keep.get());
    // Ten coins whatever amount the service reports.
    if (e == AdEvent::Rewarded) {
      main->progress_.coinPoint = addCoins(main->progress_.coinPoint, kVideoReward);
      main->Updatefun();
    }
    if (e == AdEvent::Failed) trace("Error" + std::to_string(code));
  });
}

}  // namespace shell
