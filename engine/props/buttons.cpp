// Buttons that open pages in the browser.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

// The Sharer form is the one that also carries the name; Status and Url send just the address.
// With page "p", Status gives "p?status=" and then the encoded address. The page must not hold a
// query of its own, since "?" is added here.
std::string shareAddress(Share kind, const std::string& page, const std::string& url,
                         const std::string& name) {
  switch (kind) {
    case Share::Sharer:
      return page + "?u=" + urlEncode(url) + "&t=" + urlEncode(name);
    case Share::Status:
      return page + "?status=" + urlEncode(url);
    // The third page took the address as it was; a query value must be encoded.
    case Share::Url:
      return page + "?url=" + urlEncode(url);
  }
  // Each enumerator returns above, so only a value outside the three gets here, and the page opens
  // without a query.
  return page;
}

namespace {

std::string setting(const std::string& key, const std::string& fallback) {
  return hasRuntime() ? rt().settings().link(key, fallback) : fallback;
}

// The level root's text property, reached from any clip below it.
std::string rootValue(const DisplayObject* d, const std::string& key) {
  // The search starts at `d` itself and the nearest clip that has the key wins, so a field of the
  // same name below the root hides the root's.
  for (; d; d = d->parent())
    if (auto* c = dynamic_cast<const Clip*>(d); c && c->fields.has(key)) return c->fields.getStr(key);
  return "";
}

}  // namespace

void addSceneButton(Library& lib, const std::string& symbol, Look look, std::vector<Placement> children) {
  auto make = [] {
    auto c = platform::make<Clip>();
    c->mouseChildren = false;
    c->buttonMode = true;
    return c;
  };
  lib.add(symbol, clipSymbol(std::move(look), frames(1, std::move(children)), {.hand = true, .make = make}));
}

void addLinkButton(Library& lib, const std::string& symbol, Look look, const std::string& key,
                   const std::string& fallback) {
  Symbol s;
  s.look = std::move(look);
  // The key and fallback are captured by value because the factory runs after this call has
  // returned. The setting is read at the click, not when the button is made.
  s.make = [key, fallback] {
    auto b = make<DisplayObject>();
    b->buttonMode = true;
    b->on(Ev::Click, "linkClick",
          [key, fallback](Event&) { rt().services().openUrl(setting(key, fallback)); });
    return b;
  };
  lib.add(symbol, s);
}

void addShareButton(Library& lib, const std::string& symbol, Look look, Share kind, const std::string& key,
                    const std::string& fallback) {
  Symbol s;
  s.look = std::move(look);
  s.make = [kind, key, fallback] {
    auto b = make<DisplayObject>();
    b->buttonMode = true;
    // A raw pointer, because the button holds this handler: a shared pointer in it would keep the
    // button alive for good.
    DisplayObject* raw = b.get();
    b->on(Ev::Click, "faceFun", [raw, kind, key, fallback](Event&) {
      rt().services().openUrl(shareAddress(kind, setting(key, fallback), rootValue(raw, "Game_url"),
                                           rootValue(raw, "Game_Name")));
    });
    return b;
  };
  lib.add(symbol, s);
}

}  // namespace engine
