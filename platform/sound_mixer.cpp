// The SDL2_mixer back end. Every voice is made into a chunk once, at start-up;
// each play takes a free mixer channel. Finished channels are found by asking
// the mixer (Mix_Playing) from the game thread, never from its callbacks.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include "platform/runtime.h"
#include "platform/sound.h"

namespace platform {

namespace {

constexpr std::size_t kVoices = static_cast<std::size_t>(Voice::Music) + 1;
constexpr int kChannels = 32;

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit WAV in memory: the mixer converts it to whatever the device opened with.
std::vector<std::uint8_t> wav(const std::vector<std::int16_t>& pcm) {
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + bytes);
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put32(out, 36 + bytes);
  tag("WAVE");
  tag("fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  tag("data");
  put32(out, bytes);
  for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

int mixVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

class MixerSound final : public Sound {
 public:
  explicit MixerSound(std::array<Mix_Chunk*, kVoices> chunks) : chunks_(chunks) { owner_.fill(0); }
  ~MixerSound() override {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 protected:
  bool start(ChannelId id, Voice v, double volume, int loops) override {
    std::erase_if(channels_, [this](const auto& entry) { return over(entry.first); });
    const int ch = Mix_PlayChannel(-1, chunks_[static_cast<std::size_t>(v)], loops);
    if (ch < 0 || ch >= kChannels) {
      trace("sound: no free mixer channel");
      return false;
    }
    Mix_Volume(ch, mixVolume(volume));
    owner_[static_cast<std::size_t>(ch)] = id;
    channels_[id] = ch;
    return true;
  }
  void halt(ChannelId id) override {
    if (int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
    channels_.erase(id);
  }
  void volume(ChannelId id, double v) override {
    if (int ch = channelOf(id); ch >= 0) Mix_Volume(ch, mixVolume(v));
  }
  void applyMute(bool) override {}
  bool over(ChannelId id) const override {
    const int ch = channelOf(id);
    return ch < 0 || Mix_Playing(ch) == 0;
  }
  double level(ChannelId id) const override {
    const int ch = channelOf(id);
    return ch < 0 ? 0.0 : static_cast<double>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
  }

 private:
  // The mixer channel still playing for id, or -1 once another play has taken it over.
  int channelOf(ChannelId id) const {
    auto it = channels_.find(id);
    if (it == channels_.end() || owner_[static_cast<std::size_t>(it->second)] != id) return -1;
    return it->second;
  }

  std::array<Mix_Chunk*, kVoices> chunks_;
  std::array<ChannelId, kChannels> owner_;  // which play holds each mixer channel
  std::map<ChannelId, int> channels_;
};

// Says why (while SDL still holds the reason), gives back what was taken, and goes silent.
std::unique_ptr<Sound> fail(const char* what, bool initialised, bool opened) {
  std::cerr << "sound: " << what << ": " << SDL_GetError() << "; playing silently\n";
  if (opened) Mix_CloseAudio();
  if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return Sound::makeSilent();
}

}  // namespace

std::unique_ptr<Sound> Sound::makeMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio", false, false);
  // No format changes allowed: SDL converts the mixed stream for the device, so a looped chunk
  // is never resampled on its own and its seam stays seamless.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
    return fail("no audio device", true, false);
  std::array<Mix_Chunk*, kVoices> chunks{};
  for (std::size_t v = 0; v < kVoices; ++v) {
    const std::vector<std::uint8_t> file = wav(synthesise(static_cast<Voice>(v)));
    chunks[v] = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (chunks[v] == nullptr) {
      for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
      return fail("cannot make the sounds", true, true);
    }
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerSound>(chunks);
}

}  // namespace platform
