// The headless back end: nothing reaches a speaker, but what would be playing
// is tracked exactly, a one-shot for as long as its samples last on the
// runtime's clock, so the driver and tests can ask about it.
#include <array>
#include <limits>
#include <map>

#include "platform/runtime.h"
#include "platform/sound.h"

namespace platform {

namespace {

constexpr std::size_t kVoices = static_cast<std::size_t>(Voice::Music) + 1;

const std::array<double, kVoices>& voiceLengthsMs() {
  static const std::array<double, kVoices> lengths = [] {
    std::array<double, kVoices> l{};
    for (std::size_t v = 0; v < kVoices; ++v)
      l[v] = static_cast<double>(synthesise(static_cast<Voice>(v)).size()) * 1000.0 / kSampleRate;
    return l;
  }();
  return lengths;
}

class SilentSound final : public Sound {
 protected:
  bool start(ChannelId id, Voice v, double volume, int loops) override {
    std::erase_if(channels_, [this](const auto& entry) { return over(entry.first); });
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double ends = kNever;
    // Without a runtime there is no clock to run out on: a one-shot plays until stopped.
    if (loops >= 0 && hasRuntime())
      ends = rt().loop().now() +
             voiceLengthsMs()[static_cast<std::size_t>(v)] * (static_cast<double>(loops) + 1);
    channels_[id] = {ends, volume};
    return true;
  }
  void halt(ChannelId id) override { channels_.erase(id); }
  void volume(ChannelId id, double v) override {
    if (auto it = channels_.find(id); it != channels_.end()) it->second.level = v;
  }
  void applyMute(bool) override {}
  bool over(ChannelId id) const override {
    auto it = channels_.find(id);
    if (it == channels_.end()) return true;
    return hasRuntime() && rt().loop().now() >= it->second.endsMs;
  }
  double level(ChannelId id) const override {
    auto it = channels_.find(id);
    return it == channels_.end() ? 0.0 : it->second.level;
  }

 private:
  struct Channel {
    double endsMs;
    double level;
  };
  std::map<ChannelId, Channel> channels_;
};

}  // namespace

std::unique_ptr<Sound> Sound::makeSilent() { return std::make_unique<SilentSound>(); }

}  // namespace platform
