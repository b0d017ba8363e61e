// The level select: five pages of six level buttons, coin-priced levels.
#include <charconv>

#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shell/costs.h"
#include "shell/main.h"

namespace shell {

using namespace platform;

namespace {

// Page p rests at x = -(p - 1) * 1000, so page 3 is at -2000.
constexpr double kPageWidth = 1000;
constexpr int kPages = 5;
constexpr double kSlideSeconds = 0.5;

std::string button(int n) { return "comm1.commonlevel1.S" + std::to_string(n); }

// The page whose strip position is exactly x, or 0 while the strip slides.
int pageAt(double x) {
  // The exact compare is deliberate: resting places are whole numbers, which a double holds
  // exactly, and a strip between two of them matches no page, so an arrow press during a slide
  // does nothing.
  for (int p = 1; p <= kPages; ++p)
    if (x == -(p - 1) * kPageWidth) return p;
  return 0;
}

void slide(DisplayObject& strip, double x) {
  TweenSpec spec;
  spec.to = {{Prop::X, x}};
  spec.seconds = kSlideSeconds;
  rt().tweens().to(strip.self(), spec);
}

}  // namespace

void Main::frame3() {
  ++visit_;
  stop();
  rt().sound().stopAll();
  progress_.levelopen[21] = true;
  storeobject1();
  for (int n = 1; n <= kLevelCount; ++n) {
    auto* b = as<Clip>(button(n));
    if (!b || b->currentFrame() != 1) continue;
    if (auto* t = as<TextField>(button(n) + ".txt1")) t->text = "Coin-" + std::to_string(checkCoinsOpen[n]);
  }
  show("prevlevel", false);
  show("levelCompletedPlay", false);
  wire("prevlevel", Ev::MouseDown, "prevFun", [this] { prevFun(); });
  // Both zero-delay tasks are tied to this visit through later(): if the player has left the
  // screen by then, they are dropped.
  later(0, [this] { delayslow(); });
  wire("nextlevel", Ev::MouseDown, "nextlevelFun", [this] { nextlevelFun(); });
  later(0, [this] {
    show("purchasepanel", false);
    readdfun();
  });
  showBalance("totmc.totalcoins");
  wire("earn_bt", Ev::MouseDown, "purchaseEarn", [this] { purchaseEarn(); });
}

void Main::readdfun() {
  showBalance("totmc.totalcoins");
  for (int n = 1; n <= kLevelCount; ++n) {
    auto* b = as<Clip>(button(n));
    if (!b) continue;
    if (progress_.levelopen[n]) b->gotoAndStop(2);
    show(button(n) + ".done", progress_.levelCompletedPoints[n]);
    std::string levelName = b->name;
    // The handler carries the button's own name, and continuefun() reads the level number back out
    // of it.
    b->on(Ev::Click, "continuefun", [this, levelName](Event&) { continuefun(levelName); });
  }
  storeobject();
}

void Main::setArrows(int page) {
  show("prevlevel", page > 1);
  show("nextlevel", page < kPages);
}

void Main::delayslow() {
  if (!isLevel(lev_)) return;
  // Six levels to a page: level 12 gives 11 / 6 + 1 = 2, level 13 gives 12 / 6 + 1 = 3.
  int page = (lev_ - 1) / 6 + 1;
  if (DisplayObject* strip = at("comm1.commonlevel1")) strip->x = -(page - 1) * kPageWidth;
  setArrows(page);
}

void Main::prevFun() {
  DisplayObject* strip = at("comm1.commonlevel1");
  int page = strip ? pageAt(strip->x) : 0;
  // Page 0 stands for a missing or sliding strip, so past this line the pointer is not null.
  if (page <= 1) return;
  slide(*strip, strip->x + kPageWidth);
  setArrows(page - 1);
}

void Main::nextlevelFun() {
  DisplayObject* strip = at("comm1.commonlevel1");
  int page = strip ? pageAt(strip->x) : 0;
  // Page 0 needs its own test here, because it is also below kPages.
  if (page == 0 || page >= kPages) return;
  slide(*strip, strip->x - kPageWidth);
  setArrows(page + 1);
}

void Main::continuefun(const std::string& buttonName) {
  int n = 0;
  // Skips the leading letter, so "S12" gives 12; the min() keeps an empty name from pointing past
  // its end.
  const char* first = buttonName.data() + std::min<std::size_t>(1, buttonName.size());
  const char* last = buttonName.data() + buttonName.size();
  auto [end, ec] = std::from_chars(first, last, n);
  // Only a real level may reach the price table, the loader and the links.
  if (ec != std::errc() || end != last || !isLevel(n)) return;
  auto* b = as<Clip>(button(n));
  if (!b) return;
  // Set before the purchase, since earnBalance() takes the price from lev_.
  lev_ = n;
  bool open = b->currentFrame() == 2;
  if (progress_.coinPoint >= checkCoinsOpen[n] || open) {
    // A level already open costs nothing.
    if (!open) {
      purchase([this, n] {
        earnBalance();
        showBalance("totmc.totalcoins");
        progress_.levelopen[n] = true;
        storeobject1();
      });
    }
    gotoAndStop("game");
    return;
  }
  purchaseEarn();
}

void Main::earnBalance() {
  // Checked again before subtracting, so the price cannot take the balance below zero.
  if (!isLevel(lev_) || progress_.coinPoint < checkCoinsOpen[lev_]) return;
  progress_.coinPoint -= checkCoinsOpen[lev_];
  progress_.mycoinvar = 1;
  storeobject();
  trace("level Opened");
}

}  // namespace shell
