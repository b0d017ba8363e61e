// Hints (10 coins a page, once) and walkthroughs (40 coins a level, free
// once the level is completed).
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/top_bar.h"
#include "shell/costs.h"
#include "shell/hint_pages.h"
#include "shell/links.h"
#include "shell/main.h"

namespace shell {

using namespace platform;

namespace {
constexpr double kPanelX = platform::topbar::kPlayCentre.x, kPanelShownY = platform::topbar::kPlayCentre.y,
                 kPanelHiddenY = -1000;
}  // namespace

// Which page explains the game clip's scene. The lookup leaves the panel's
// pages alone: a panel on show keeps the page it was opened on.
bool Main::hintcheckfun() {
  Clip* game = gameMc();
  hintFrame_ = game ? hintPageFor(lev_, game->currentLabel()) : 0;
  hintFound_ = hintFrame_ > 0;
  return hintFound_;
}

void Main::hint_btfun() {
  Clip* game = gameMc();
  if (!game || game->currentLabel() == "start") return;
  if (!hintcheckfun()) return;
  Updatefun();
  offerPurchase(
      "hintbox", progress_.hintBought(lev_, hintFrame_), kHintCost, "hintbtnok_btfun1",
      [this] { hintfuncomman(); }, [this] { hintbtnok_btfun1(); });
}

void Main::hintbtnok_btfun1() {
  if (progress_.coinPoint < kHintCost) return;
  // The scene may have changed under the dialog: buy the page it shows now,
  // never a page that is not there or is already paid for.
  if (!hintcheckfun()) return;
  show("hintbox", false);
  if (!progress_.hintBought(lev_, hintFrame_)) {
    purchase([this] {
      progress_.coinPoint -= kHintCost;
      progress_.buyHint(lev_, hintFrame_);
      storeobject1();
      Updatefun();
    });
  }
  hintfuncomman();
}

void Main::hintfuncomman() {
  auto* panel = as<Clip>("hintboxpanel");
  if (!panel) return;
  panel->x = kPanelX;
  panel->y = kPanelShownY;
  if (isLevel(lev_)) panel->gotoAndStop(lev_);
  auto* pages = as<Clip>("hintboxpanel.ss");
  if (hintcheckfun() && pages) {
    pages->gotoAndStop(hintFrame_);
  } else {
    panel->y = kPanelHiddenY;
  }
  wire("hintboxpanel.close_bt", Ev::MouseDown, "close",
       [this] { place("hintboxpanel", kPanelX, kPanelHiddenY); });
}

void Main::walkthrough_Func() {
  show("optionPanel", false);
  Updatefun();
  offerPurchase(
      "walkpanel", isLevel(lev_) && progress_.Walkthrough[lev_], kWalkthroughCost, "btnok_btfun1",
      [this] { walkfuncomman(); }, [this] { btnok_btfun1(); });
}

// The hint and walkthrough dialogs alike: what was bought opens at once;
// otherwise the dialog offers to buy when the balance covers the cost, or to
// earn coins when it does not.
void Main::offerPurchase(const std::string& panel, bool bought, int cost, const std::string& buyKey,
                         std::function<void()> open, std::function<void()> buy) {
  show(panel, true);
  wire(panel + ".close_bt", Ev::MouseDown, "close", [this, panel] { show(panel, false); });
  if (bought) {
    show(panel, false);
    open();
    return;
  }
  auto* opt = as<Clip>(panel + ".opt");
  if (!opt) return;
  if (progress_.coinPoint >= cost) {
    opt->gotoAndStop(1);
    wire(panel + ".opt.btnok", Ev::MouseDown, buyKey, std::move(buy));
  } else {
    opt->gotoAndStop(2);
    wire(panel + ".opt.btnearn", Ev::MouseDown, "earn", [this, panel] {
      show(panel, false);
      purchaseEarn();
    });
  }
}

void Main::btnok_btfun1() {
  if (!isLevel(lev_) || progress_.Walkthrough[lev_] || progress_.coinPoint < kWalkthroughCost) return;
  show("walkpanel", false);
  purchase([this] {
    progress_.coinPoint -= kWalkthroughCost;
    progress_.Walkthrough[lev_] = true;
    storeobject1();
    Updatefun();
  });
  walkfuncomman();
}

void Main::walkfuncomman() {
  std::string link = walkthroughLink(lev_);
  if (!link.empty()) rt().services().openUrl(link);
}

}  // namespace shell
