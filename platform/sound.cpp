/*
 * Keeps a table of named sounds per owner and a record of the channels now playing. Playing looks
 * a name up, starts its voice under a fresh id and records the channel with the volume asked for,
 * not the effective one sent out. Stop, setVolume and the like first drop channels that are over,
 * so an id whose sound has ended is ignored.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/runtime.h"

namespace platform {

namespace {

// Volumes come from sliders and stored records; keep whatever arrives inside 0..1.
double clampVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

}  // namespace

Sound::Sound() = default;
Sound::~Sound() = default;

void Sound::define(const std::string& linkage, Voice v) { names_[{currentOwner(), linkage}] = v; }

const Voice* Sound::find(const std::string& linkage) const {
  // The current owner's own definition hides the application's one of the same name.
  for (Owner o : {currentOwner(), kAppOwner}) {
    auto it = names_.find({o, linkage});
    if (it != names_.end()) return &it->second;
  }
  return nullptr;
}

void Sound::takeOver(Sound& before) {
  names_ = before.names_;
  unknown_ = before.unknown_;
  // Ids handed out before stay valid, so new ones must start past both counters: 1 here and 8
  // there gives 8.
  next_ = std::max(next_, before.next_);
  muted_ = before.muted_;
  applyMute(muted_);
  for (const auto& [id, p] : before.current()) {
    auto voice = names_.find({p.owner, p.linkage});
    if (voice == names_.end()) voice = names_.find({kAppOwner, p.linkage});
    // A channel whose name is gone or whose start fails is left out; the others keep their ids.
    if (voice != names_.end() && start(id, voice->second, effectiveVolume(p.volume), p.loops))
      current_[id] = p;
  }
  before.stopAll();
}

void Sound::forgetOwner(Owner owner) {
  // The application's names are every owner's fallback in find, so they stay.
  if (owner == kAppOwner) return;
  std::erase_if(names_, [&](auto& entry) { return entry.first.first == owner; });
  std::erase_if(unknown_, [&](auto& entry) { return entry.first == owner; });
}

std::size_t Sound::namesOf(Owner owner) const {
  std::size_t n = 0;
  for (auto& [key, voice] : names_) n += key.first == owner;
  for (auto& key : unknown_) n += key.first == owner;
  return n;
}

ChannelId Sound::play(const std::string& linkage, double volume, int loops) {
  const Voice* voice = find(linkage);
  if (!voice) {
    // The insert succeeds once per owner and name, so repeated requests trace one line.
    if (unknown_.insert({currentOwner(), linkage}).second) trace("sound: no sound named \"" + linkage + "\"");
    return 0;
  }
  reconcile();
  const double v = clampVolume(volume);
  const int n = loops < 0 ? -1 : loops;
  const ChannelId id = next_++;
  // A failed start uses up its id but leaves no record.
  if (!start(id, *voice, effectiveVolume(v), n)) return 0;
  current_[id] = Playing{linkage, v, n, currentOwner()};
  return id;
}

void Sound::stop(ChannelId id) {
  reconcile();
  if (current_.erase(id) != 0) halt(id);
}

void Sound::setVolume(ChannelId id, double v) {
  reconcile();
  auto it = current_.find(id);
  if (it == current_.end()) return;
  it->second.volume = clampVolume(v);
  volume(id, effectiveVolume(it->second.volume));
}

bool Sound::playing(ChannelId id) const {
  reconcile();
  return current_.count(id) != 0;
}

double Sound::outputVolume(ChannelId id) const { return playing(id) ? level(id) : 0.0; }

void Sound::stopAll() {
  reconcile();
  for (const auto& [id, p] : std::exchange(current_, {})) halt(id);
}

void Sound::stopOwner(Owner owner) {
  reconcile();
  // Erasing inside the loop over current_ would invalidate its iterator, so the ids are gathered
  // first.
  std::vector<ChannelId> ids;
  for (const auto& [id, p] : current_)
    if (p.owner == owner) ids.push_back(id);
  for (ChannelId id : ids) {
    current_.erase(id);
    halt(id);
  }
}

void Sound::setMuted(bool m) {
  reconcile();
  muted_ = m;
  // The recorded volumes stay untouched, ready for when muting ends.
  for (const auto& [id, p] : current_) volume(id, effectiveVolume(p.volume));
  applyMute(m);
}

void Sound::reconcile() const {
  std::erase_if(current_, [this](const auto& entry) { return over(entry.first); });
}

}  // namespace platform
