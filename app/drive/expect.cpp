/*
 * Answers the `expect` lines of a script: the first word picks the kind of check, the rest names
 * what to look at and the value wanted. Driver::expect finds the value through app, level, resolve
 * or the store, compares it as text or as JSON, and returns "" if they agree, else a message with
 * what it got. runLine calls it only while a runtime exists, which the store check relies on.
 */
#include <cmath>

#include "app/drive/driver.h"
#include "platform/clip.h"
#include "platform/json.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace drive {

using namespace platform;

namespace {

// Blanks before the rest are dropped but those inside it stay, so a caption with double spaces can
// be compared.
std::pair<std::string, std::string> split1(const std::string& s) {
  auto sp = s.find(' ');
  if (sp == std::string::npos) return {s, ""};
  auto rest = s.substr(sp + 1);
  auto b = rest.find_first_not_of(' ');
  return {s.substr(0, sp), b == std::string::npos ? "" : rest.substr(b)};
}

bool sameJson(const Json& a, const Json& b) {
  // Lets 0.1 + 0.2 pass for 0.3. This holds for a bare number only; numbers inside arrays and
  // objects are compared by ==.
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-9;
  return a == b;
}

std::optional<Json> parse(const std::string& text) {
  Json value = readJson(text);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

bool shown(const DisplayObject* d) {
  return d && d->shownOnStage() && d->bounds().intersects(Rect{0, 0, kStageWidth, kStageHeight});
}

}  // namespace

std::string Driver::expect(const std::string& what) {
  auto [kind, rest] = split1(what);
  auto fail = [&](const std::string& got) { return "expect " + what + ": got " + got; };

  if (kind == "screen") {
    AppProbe* a = app();
    std::string got = a ? a->screenLabel() : "no application";
    return got == rest ? "" : fail(got);
  }
  if (kind == "scene") {
    LevelProbe* l = level();
    auto* clip = app() ? dynamic_cast<Clip*>(app()->gameClip()) : nullptr;
    // A game clip that is not a level answers with the label of its own frame.
    std::string got = l ? l->sceneLabel() : clip ? clip->currentLabel() : "no level";
    return got == rest ? "" : fail(got);
  }
  if (kind == "coins") {
    AppProbe* a = app();
    if (!a) return fail("no application");
    return std::to_string(a->coins()) == rest ? "" : fail(std::to_string(a->coins()));
  }
  if (kind == "flag") {
    auto [name, value] = split1(rest);
    LevelProbe* l = level();
    if (!l) return fail("no level");
    auto got = l->flag(name);
    if (!got) return fail("no flag " + name);
    auto want = parse(value), have = parse(*got);
    if (!want) return "expect flag: not JSON: " + value;
    return have && sameJson(*have, *want) ? "" : fail(*got);
  }
  if (kind == "visible" || kind == "hidden") {
    // An object that doesn't exist counts as hidden, so `expect hidden` passes for it; only a
    // failed `visible` tells the two apart.
    bool seen = shown(resolve(rest));
    if (seen == (kind == "visible")) return "";
    return fail(seen ? "visible" : resolve(rest) ? "hidden" : "no such object");
  }
  if (kind == "frame") {
    auto [path, n] = split1(rest);
    auto* clip = dynamic_cast<Clip*>(resolve(path));
    if (!clip) return fail("no clip " + path);
    return std::to_string(clip->currentFrame()) == n ? "" : fail(std::to_string(clip->currentFrame()));
  }
  if (kind == "text") {
    auto [path, text] = split1(rest);
    DisplayObject* d = resolve(path);
    if (!d) return fail("no such object");
    auto* field = dynamic_cast<TextField*>(d);
    std::string got = field ? field->text : d->look.caption;
    return got == text ? "" : fail("\"" + got + "\"");
  }
  if (kind == "store") {
    auto [record, more] = split1(rest);
    auto [key, json] = split1(more);
    auto want = parse(json);
    if (!want) return "expect store: not JSON: " + json;
    auto got = runtime_->store().record(record).get(key);
    // `null` in the script means that the key must be absent.
    if (want->is_null()) return got ? fail(got->dump()) : "";
    if (!got) return fail("nothing");
    return sameJson(*got, *want) ? "" : fail(got->dump());
  }
  return "expect: unknown kind " + kind;
}

}  // namespace drive
