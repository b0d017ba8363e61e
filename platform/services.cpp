/*
 * Gives the game its browser, adverts, rating prompt and network status on a desktop. Adverts are
 * panels drawn on the stage's overlay, pages open through SDL, and the network is judged by
 * connecting to a configured page's host. Adverts and network answers reach their handlers from a
 * later turn of the loop, and ticket numbers drop steps that belong to a request since replaced.
 * Only the host lookup and connection run on a worker thread; the rest of the state stays with the
 * loop.
 */
#include "platform/services.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <thread>

#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/symbols.h"

#if __has_include(<SDL2/SDL_misc.h>)
#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_version.h>
// SDL_OpenURL came with 2.0.14. Where this is 0, openUrl still records and traces the page but
// opens nothing.
#define ROOMESCAPE_SDL_URL SDL_VERSION_ATLEAST(2, 0, 14)
#else
#define ROOMESCAPE_SDL_URL 0
#endif

namespace platform {

namespace {

// A missing key counts as on, and only the exact text "off" switches a service off.
bool switchedOn(const Settings& s, const std::string& key) { return s.get(key, "on") != "off"; }

// Service objects are the application's, whoever asked for them.
struct AppScope {
  ScopedOwner owner{kAppOwner};
};

DisplayPtr label(const std::string& name, const std::string& text, double x, double y, double w, double h,
                 double size) {
  // By its top-left corner, unlike the shared centred label().
  Look l = look(LookKind::Label, w, h, text);
  l.fontSize = size;
  l.ink = 0xF1E4C6;
  return makeShape(name, l, x, y);
}

}  // namespace

// The advert on show (or loading): one at a time.
struct Services::Advert {
  std::uint64_t ticket = 0;
  bool rewarded = false;
  std::string unit;
  AdHandler handler;
  // Weak, as the overlay holds the panel: empty while the advert is loading.
  std::weak_ptr<DisplayObject> panel;
  TimerId countdown = 0;
  double shownAt = 0;
  bool closable = false;
};

// A probe of the real network: a connection to the page's host, made on a
// worker thread so the loop never waits for it; the loop polls the answer.
struct Services::RealProbe {
  int ticket = 0;
  std::atomic<int> answer{-1};  // -1 pending, 0 unavailable, 1 available
  std::thread worker;
  TimerId poll = 0;
  ~RealProbe() {
    // Waits for the worker to finish its lookup and connections, since destroying a thread that is
    // still joinable ends the process.
    if (worker.joinable()) worker.join();
  }
};

// "scheme://[user@]host[:port]/..." -> host and port; no host when unreadable.
std::pair<std::string, std::string> probeTarget(const std::string& url) {
  std::string rest = url;
  std::string port = "80";
  if (auto s = rest.find("://"); s != std::string::npos) {
    if (rest.compare(0, s, "https") == 0) port = "443";
    rest = rest.substr(s + 3);
  }
  // Cut before looking for '@' or ':', which may also occur in a path or query. From u@host:8443/a
  // this leaves u@host:8443, the next step host:8443, and the result is "host" and "8443".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host = rest, after;
  // An IPv6 address has colons of its own, so the bracketed form is taken apart before any search
  // for a port.
  if (!rest.empty() && rest[0] == '[') {
    auto close = rest.find(']');
    if (close == std::string::npos) return {"", port};
    host = rest.substr(1, close - 1);
    after = rest.substr(close + 1);
  } else if (auto colon = rest.find(':'); colon != std::string::npos) {
    host = rest.substr(0, colon);
    after = rest.substr(colon);
  }
  if (!after.empty()) {
    // Only ":" and something after it may follow the host. The port is not checked for digits
    // here; getaddrinfo gets it as it stands.
    if (after[0] != ':' || after.size() == 1) return {"", port};
    port = after.substr(1);
  }
  return {host, port};
}

// Runs on a probe's worker thread, so it touches nothing but its argument and locals. No request
// is sent: a host that accepts the connection counts as reachable whatever its page would answer.
bool pageReachable(const std::string& url) {
  auto [host, port] = probeTarget(url);
  if (host.empty()) return false;
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
  bool ok = false;
  for (addrinfo* a = found; a && !ok; a = a->ai_next) {
    // Non-blocking, so connect returns at once and the poll below bounds the wait at 3 seconds for
    // each address; two silent addresses take 6. The lookup above has no such bound here.
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      ok = true;
    } else if (errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int err = 0;
      socklen_t len = sizeof err;
      // A failed connection also wakes the poll, so SO_ERROR decides; a timeout (0) or a poll
      // error (-1) counts as unreachable.
      ok = poll(&p, 1, 3000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
    close(fd);
  }
  freeaddrinfo(found);
  return ok;
}

Services::Services(Settings& settings) : settings_(settings) {}

Services::~Services() {
  if (hasRuntime()) {
    // The poll timers point at the probes and at this object, so they stop before the probes are
    // destroyed.
    for (auto& p : realProbes_) rt().loop().clear(p->poll);
    if (recheck_) rt().loop().clear(recheck_);
  }
  realProbes_.clear();  // joins the workers
}

void Services::raise(AppEvent e) {
  // Works on a copy, so a handler may add or remove handlers meanwhile; the change counts from the
  // next event.
  auto handlers = appHandlers_;
  for (auto& h : handlers) h(e);
}

void Services::exitApp() {
  if (hasRuntime()) rt().requestQuit();
}

// --- browser

bool Services::browserPresent() const { return switchedOn(settings_, "browser"); }

void Services::openUrl(const std::string& url) {
  if (!browserPresent() || url.empty()) return;
  // Recorded even when headless, where no page is really opened.
  opened_.push_back(url);
  trace("browser: " + url);
  if (!hasRuntime() || rt().options().headless) return;
#if ROOMESCAPE_SDL_URL
  if (SDL_OpenURL(url.c_str()) != 0) trace(std::string("browser: ") + SDL_GetError());
#endif
}

// --- adverts

bool Services::advertsPresent() const { return switchedOn(settings_, "adverts"); }

bool Services::advertShowing() const {
  if (!advert_) return false;
  auto p = advert_->panel.lock();
  return p && p->parent();
}

void Services::requestBanner(const std::string& unit, AdHandler h) {
  // Returns without an event, so a caller must not wait for its handler when adverts are off.
  if (!advertsPresent() || !hasRuntime()) return;
  adRequests_.push_back("banner " + unit);
  std::uint64_t ticket = ++bannerTicket_;
  AppScope scope;
  rt().loop().post([this, ticket, h = std::move(h)] {
    // Two requests made before the loop turns show one banner, and only the second one's handler
    // hears of it.
    if (ticket != bannerTicket_) return;
    // The outer scope ended when requestBanner returned, so the posted step sets the owner again.
    AppScope inner;
    DisplayObject& overlay = rt().stage().overlay();
    DisplayObject* banner = overlay.getChildByName("banner");
    if (!banner) {
      Look l;
      l.kind = LookKind::Panel;
      l.w = kStageWidth;
      l.h = kBannerHeight;
      l.fill = 0x2B2118;
      auto made = makeShape("banner", l, 0, kStageHeight - kBannerHeight);
      made->symbol = "banner";
      made->addChild(label("text", "Advertisement", 12, 7, kStageWidth - 24, kBannerHeight - 12, 13));
      // Beneath a full-screen advert, above the game.
      overlay.addChildAt(made, 0);
      banner = made.get();
    }
    banner->visible = true;
    trace("Ad Received");
    if (h) h(AdEvent::BannerLoaded, 0);
  });
}

void Services::requestInterstitial(const std::string& unit, AdHandler h) {
  startAdvert(false, unit, std::move(h));
}

void Services::requestRewarded(const std::string& unit, AdHandler h) {
  startAdvert(true, unit, std::move(h));
}

void Services::startAdvert(bool rewarded, const std::string& unit, AdHandler h) {
  if (!advertsPresent() || !hasRuntime()) return;
  adRequests_.push_back((rewarded ? "rewarded " : "interstitial ") + unit);
  std::uint64_t ticket = ++adTicket_;
  // The one on show makes way for the new one.
  if (advert_) endAdvert(advert_->ticket);
  // The advert just replaced sends no closing event to its handler. The new one counts as loading
  // until the posted step gives it a panel.
  advert_ = std::make_unique<Advert>();
  advert_->ticket = ticket;
  advert_->rewarded = rewarded;
  advert_->unit = unit;
  advert_->handler = std::move(h);
  AppScope scope;
  rt().loop().post([this, ticket] { showAdvert(ticket); });
}

void Services::showAdvert(std::uint64_t ticket) {
  if (!advert_ || advert_->ticket != ticket) return;
  AppScope scope;
  Advert& ad = *advert_;
  Look l;
  l.kind = LookKind::Panel;
  l.w = kStageWidth;
  l.h = kStageHeight;
  l.fill = 0x2B2118;
  l.ink = 0xF1E4C6;
  l.caption = ad.rewarded ? "Rewarded video" : "Advertisement";
  auto panel = makeShape("advert", l, 0, 0);
  panel->symbol = "advert";
  panel->modal = true;
  panel->addChild(label("message",
                        ad.rewarded ? "Watch to the end for your reward." : "Our sponsor's message.", 100,
                        180, 600, 60, 22));
  panel->addChild(label("countdown", "", 100, 250, 600, 40, 16));
  Look b;
  b.kind = LookKind::Button;
  b.w = 120;
  b.h = 44;
  b.caption = "Close";
  b.fill = 0xE3B23C;
  auto close = makeShape("close", b, kStageWidth - 140, 20);
  close->symbol = "advert.close";
  close->buttonMode = true;
  close->visible = false;
  close->on(Ev::Click, "close", [this, ticket](Event&) {
    if (!advert_ || advert_->ticket != ticket || !advert_->closable) return;
    // Copied out because endAdvert frees the Advert. Ending it before the call lets the handler
    // start another advert at once.
    bool rewarded = advert_->rewarded;
    AdHandler h = advert_->handler;
    endAdvert(ticket);
    if (h) h(rewarded ? AdEvent::RewardClosed : AdEvent::InterstitialClosed, 0);
  });
  panel->addChild(close);
  rt().stage().overlay().addChild(panel);
  ad.panel = panel;
  ad.shownAt = rt().loop().now();
  double wait = ad.rewarded ? kRewardMs : kInterstitialCloseMs;
  auto tickDown = [this, ticket, wait] {
    if (!advert_ || advert_->ticket != ticket) return;
    auto p = advert_->panel.lock();
    if (!p) return;
    // Measured from the clock, not by counting ticks, so late ticks do not lengthen the wait. With
    // 2400 ms left, ceil(2.4) shows "Close in 3 s".
    double left = wait - (rt().loop().now() - advert_->shownAt);
    if (DisplayObject* c = p->getChildByName("countdown")) {
      int s = static_cast<int>(std::ceil(std::max(0.0, left) / 1000));
      c->look.caption =
          left > 0 ? (advert_->rewarded ? "Reward in " : "Close in ") + std::to_string(s) + " s" : "";
    }
    // Half a millisecond of slack keeps a tick that lands just short of the end from costing
    // another whole second. The closable test lets the reward be given only once.
    if (left > 0.5 || advert_->closable) return;
    advert_->closable = true;
    if (DisplayObject* c = p->getChildByName("close")) c->visible = true;
    rt().loop().clear(advert_->countdown);
    advert_->countdown = 0;
    if (advert_->rewarded && advert_->handler) {
      trace("reward: " + std::to_string(kRewardAmount));
      // The reward comes when the countdown ends, before the player presses Close. The handler is
      // copied because it may start another advert, which would destroy the stored one during its
      // own call.
      AdHandler h = advert_->handler;
      h(AdEvent::Rewarded, kRewardAmount);
    }
  };
  // Run once now, so the caption is filled before the first interval has passed.
  tickDown();
  ad.countdown = rt().loop().setInterval(1000, tickDown);
  trace(ad.rewarded ? "rewarded video shown" : "interstitial shown");
  AdHandler h = ad.handler;
  if (h) h(ad.rewarded ? AdEvent::RewardShown : AdEvent::InterstitialShown, 0);
}

void Services::endAdvert(std::uint64_t ticket) {
  // A stale or repeated ticket does nothing. No handler is told here; that is left to the caller.
  if (!advert_ || advert_->ticket != ticket) return;
  if (hasRuntime()) {
    if (advert_->countdown) rt().loop().clear(advert_->countdown);
    if (auto p = advert_->panel.lock(); p && p->parent()) p->parent()->removeChild(p.get());
  }
  advert_.reset();
}

// --- rating

bool Services::ratingPresent() const { return switchedOn(settings_, "rating"); }

void Services::setUpRating(RatingSetup setup) {
  if (!ratingPresent()) return;
  rating_ = std::move(setup);
  trace("rating: set up for " + rating_.storeId);
}

void Services::reportLaunch() {
  if (!ratingPresent()) return;
  ++launches_;
}

void Services::showRateDialog() {
  if (!ratingPresent()) return;
  // Counted even when openUrl then does nothing, with the browser off or no page set.
  ++ratePrompts_;
  trace("rating: rate dialog");
  openUrl(settings_.get("ratePage"));
}

// --- network monitor

bool Services::networkMonitorPresent() const {
  // "network" set to "off" still counts as present: it fixes the answer as unavailable instead of
  // removing the monitor.
  return !settings_.get("networkPage").empty() || settings_.has("network");
}

void Services::monitorNetwork(NetHandler h) {
  if (!networkMonitorPresent()) return;
  netHandler_ = std::move(h);
  probe();
  // A desktop tells no one when its network comes and goes: looking again
  // now and then stands in for the change event.
  if (hasRuntime() && !told() && !recheck_) {
    AppScope scope;
    recheck_ = rt().loop().setInterval(kRecheckMs, [this] { networkChanged(); });
  }
}

// Headless runs count as told even without a "network" setting; probe() then answers "on".
bool Services::told() const { return settings_.has("network") || (hasRuntime() && rt().options().headless); }

void Services::networkChanged() {
  if (!netHandler_) return;
  trace("network change");
  probe();
}

void Services::probe() {
  if (!hasRuntime()) return;
  // Probes can overlap when a host is slow. If probe 5 answers before probe 4, report() drops the
  // late answer of 4.
  int ticket = ++probeTicket_;
  AppScope scope;
  // Told what to answer (the driver, or a player who knows better): no traffic.
  if (told()) {
    bool up = settings_.get("network", "on") != "off";
    rt().loop().post([this, ticket, up] { report(ticket, up); });
    return;
  }
  auto p = std::make_unique<RealProbe>();
  p->ticket = ticket;
  RealProbe* raw = p.get();
  // The page is copied here, on the loop's thread, so the worker never reads the settings; its one
  // shared write is the atomic answer.
  p->worker =
      std::thread([raw, page = settings_.get("networkPage")] { raw->answer = pageReachable(page) ? 1 : 0; });
  p->poll = rt().loop().setInterval(100, [this, raw] {
    int answer = raw->answer;
    if (answer < 0) return;
    rt().loop().clear(raw->poll);
    // Read before the erase, which destroys the probe. The join in it is brief, as storing the
    // answer is the worker's last step.
    int t = raw->ticket;
    std::erase_if(realProbes_, [raw](auto& q) { return q.get() == raw; });
    report(t, answer == 1);
  });
  realProbes_.push_back(std::move(p));
}

void Services::report(int ticket, bool available) {
  if (ticket != probeTicket_) return;  // an older probe answering late
  // Stored before the handler runs. The handler is called after each accepted probe, even when the
  // status is the same as before.
  available_ = available;
  trace(std::string("Status change. Current status: ") + (available ? "true" : "false"));
  if (netHandler_) {
    // A copy, since the handler may call monitorNetwork and so replace netHandler_ while it runs.
    NetHandler h = netHandler_;
    h(available);
  }
}

}  // namespace platform
