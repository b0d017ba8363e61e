#pragma once
// Sounds by linkage name, synthesised at start-up; music loops, effects play
// once at a volume. The mixer back end plays through SDL2_mixer, the silent
// one (headless) only keeps track of what would be playing.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/loop.h"

namespace platform {

// The synthesised voices a linkage name can stand for.
enum class Voice { Click, Pick, Open, Close, Wrong, Right, Door, Slide, Coin, Win, Music };

using ChannelId = std::uint64_t;  // 0: nothing played

class Sound {
 public:
  virtual ~Sound();
  static std::unique_ptr<Sound> makeMixer();  // falls back to silent without an audio device
  static std::unique_ptr<Sound> makeSilent();
  // Carries on from `before` (a stand-in used while the device was not open
  // yet): its names, mute and what it plays, which now starts here.
  void takeOver(Sound& before);

  // A level (or the shell) names its sounds: linkage name -> voice.
  // Names are the definer's own: a level's "click" never replaces the shell's,
  // and a level sees its own names first, then the application's.
  void define(const std::string& linkage, Voice v);
  bool has(const std::string& linkage) const { return find(linkage) != nullptr; }
  // A level's names, and the unknown names it asked for, go with it.
  void forgetOwner(Owner owner);
  std::size_t namesOf(Owner owner) const;  // how many of those are kept

  // loops: 0 once, -1 for ever. Unknown names play nothing (logged) and give 0.
  ChannelId play(const std::string& linkage, double volume = 1, int loops = 0);
  void stop(ChannelId id);
  void setVolume(ChannelId id, double volume);
  bool playing(ChannelId id) const;
  void stopAll();
  void stopOwner(Owner owner);  // everything a level started
  void setMuted(bool m);
  bool muted() const { return muted_; }

  struct Playing {
    std::string linkage;
    double volume;
    int loops;
    Owner owner;
  };
  const std::map<ChannelId, Playing>& current() const {
    reconcile();
    return current_;
  }
  // What a channel sounds at now: 0 while muted or when it is not playing.
  double outputVolume(ChannelId id) const;

 protected:
  Sound();
  // Back end hooks.
  virtual bool start(ChannelId id, Voice v, double volume, int loops) = 0;
  virtual void halt(ChannelId id) = 0;
  virtual void volume(ChannelId id, double v) = 0;
  virtual void applyMute(bool m) = 0;
  // Whether a channel has run out by now; polled from the game thread only.
  virtual bool over(ChannelId id) const = 0;
  // The level a channel was last set to, mute included.
  virtual double level(ChannelId id) const = 0;
  // A back end reports a one-shot that finished.
  void finished(ChannelId id) { current_.erase(id); }
  double effectiveVolume(double v) const { return muted_ ? 0 : v; }

 private:
  void reconcile() const;  // forgets what is over

  const Voice* find(const std::string& linkage) const;
  std::map<std::pair<Owner, std::string>, Voice> names_;
  mutable std::map<ChannelId, Playing> current_;
  std::set<std::pair<Owner, std::string>> unknown_;  // names already logged, by who asked
  ChannelId next_ = 1;
  bool muted_ = false;
};

// Mono 16-bit samples at 22050 Hz of a voice; music is one loop of the track.
std::vector<std::int16_t> synthesise(Voice v);
constexpr int kSampleRate = 22050;

}  // namespace platform
