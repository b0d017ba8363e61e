// The coin panels: the earn panel with its offers and the daily spin.
#include "platform/art.h"
#include "platform/symbols.h"
#include "shell/clips.h"
#include "shell/costs.h"
#include "shell/symbols.h"

namespace shell::sym {

using namespace platform;

namespace {

// An offer: frame 1 available, frame 2 taken.
Symbol offer(double w, double h, const std::string& available, const std::string& taken, bool hidden,
             bool button) {
  Look l = button ? platform::button(w, h, "", {available, taken}, {.size = 15})
                  : panel(w, h, "", {available, taken}, {.size = 15});
  return clipSymbol(l, frames(2), {.hidden = hidden, .hand = button});
}

}  // namespace

void addPanelSymbols(Library& lib) {
  lib.add("EarnClose", buttonSymbol(90, 36, "Close"));
  lib.add("GiftOffer", offer(320, 60, "Daily gift: spin the wheel", "Daily gift taken today", false, true));
  // The four share offers, each in its own colour and words.
  struct Share {
    const char* name;
    const char* symbol;
    const char* caption;
    Colour fill;
  };
  const Share shares[] = {{"mc3", "ShareOffer", "Share on Facebook", 0x3B5998},
                          {"mc4", "ShareOffer2", "Like us on Facebook", 0x5B7BC0},
                          {"mc10", "ShareOffer3", "Tweet about us", 0x1D8FD0},
                          {"mc11", "ShareOffer4", "Tell a friend", 0x3E8E4A}};
  for (const Share& sh : shares) {
    Symbol s = offer(120, 50, sh.caption, "Offer taken", false, false);
    s.look.fill = sh.fill;
    s.look.ink = art::palette::kParchment;
    lib.add(sh.symbol, s);
  }
  // Offers the game does not make: present for the panel's wiring, never shown.
  lib.add("QuietOffer", offer(10, 10, "", "", true, false));
  lib.add("RewardButton", buttonSymbol(320, 60, "Watch a video: +10 coins"));
  lib.add("dsyhftj_81", clipSymbol({}, frames(1, {place("RewardButton", "reward_btn", 0, 0)})));
  lib.add("GiftNotGet",
          clipSymbol(dialog(380, 220, "Gift taken", {"You have spun the wheel today.\nCome back tomorrow!"}),
                     frames(1, {place("EarnClose", "close_bt", 0, 72)}), {.hidden = true}));
  std::vector<Placement> parts = {
      place("CoinIcon", "coin", 140, -155),       place("CoinText", "totalcoins", 204, -155),
      place("EarnClose", "close_bt", -210, -155), place("GiftOffer", "mc1", 0, -80),
      place("dsyhftj_81", "dsyhftj_81", 0, 0),
  };
  for (int i = 0; i < 4; ++i) parts.push_back(place(shares[i].symbol, shares[i].name, -195 + i * 130, 85));
  for (const char* quiet : {"mc2", "mc5", "mc6", "mc7", "mc8", "mc9"})
    parts.push_back(place("QuietOffer", quiet, 0, 0));
  parts.push_back(place("GiftNotGet", "giftnotget", 0, 0));
  lib.add("EarnPanel", clipSymbol(dialog(560, 380, "Earn coins"), frames(1, parts), {.hidden = true}));

  // The daily spin: every sector is worth the same ten coins.
  Look wheel = look(LookKind::Wheel, 220, 220, "", true);
  wheel.texts = std::vector<std::string>(8, "10");
  lib.add("Symbol32copy_112",
          clipSymbol(wheel, frames(Wheel::kFrames), {.hand = true, .make = [] { return make<Wheel>(); }}));
  lib.add("SpinClose", buttonSymbol(90, 36, "Close"));
  lib.add("SpinHelp", shapeSymbol(label(300, 30, "Tap the wheel to spin it", 16)));
  // Points at the sector the wheel stops on; what it won shows on the wheel once it stands.
  lib.add("SpinPointer", shapeSymbol(arrow(36, 30, 3)));
  Look won = look(LookKind::Coin, 96, 96, "+" + std::to_string(kSpinReward), true);
  won.fontSize = 30;
  // Presses go through it to the wheel, which takes no second turn.
  Symbol shownWin = shapeSymbol(won);
  shownWin.make = [] {
    auto d = make<DisplayObject>();
    d->visible = false;
    d->mouseEnabled = false;
    return d;
  };
  lib.add("SpinWon", shownWin);
  lib.add("SpinPanel",
          clipSymbol(dialog(420, 420, "Daily spin"),
                     frames(1, {place("Symbol32copy_112", "spinbt", 0, 10),
                                place("SpinPointer", "pointer", 0, -116), place("SpinHelp", "help", 0, -148),
                                place("SpinClose", "close_bt", 0, 175), place("SpinWon", "won", 0, 10)}),
                     {.hidden = true}));
}

}  // namespace shell::sym
