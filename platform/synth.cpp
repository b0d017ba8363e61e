// The game's sounds, made from a few notes each: sine, square or noise under a
// short attack and an exponential decay. Everything is deterministic (the
// noise comes from a fixed-seed generator) so headless runs hear the same.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sound.h"

namespace platform {

namespace {

enum class Wave { Sine, Square, Noise };

struct Note {
  double startMs;
  double lengthMs;
  double fromHz;  // glides linearly to toHz over the note
  double toHz;
  Wave wave;
  double amp;      // peak, 1 = full scale
  double decayMs;  // time constant of the exponential decay
};

struct Recipe {
  double lengthMs;
  std::vector<Note> notes;
  double smooth = 0;  // one-pole low-pass coefficient 0..1; takes the edge off squares and noise
};

constexpr double kAttackMs = 4;
constexpr double kReleaseMs = 8;
constexpr double kTwoPi = 2 * std::numbers::pi;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::size_t samplesFor(double ms) { return static_cast<std::size_t>(std::lround(ms * kSampleRate / 1000.0)); }

struct Noise {
  std::uint32_t state = 0x2545F491u;
  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
};

// Adds a note into buf; with wrap the tail that passes the end comes back in at the start,
// which is what makes a loop seamless.
void render(std::vector<double>& buf, const Note& n, bool wrap, Noise& noise) {
  const std::size_t first = samplesFor(n.startMs);
  const std::size_t count = samplesFor(n.lengthMs);
  const double attack = kAttackMs * kSampleRate / 1000.0;
  const double release = kReleaseMs * kSampleRate / 1000.0;
  const double decay = n.decayMs * kSampleRate / 1000.0;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = first + i;
    if (at >= buf.size()) {
      if (!wrap) break;
      at %= buf.size();
    }
    const double t = static_cast<double>(i);
    const double left = static_cast<double>(count - i);
    const double env = std::min({1.0, t / attack, left / release}) * std::exp(-t / decay);
    const double hz = n.fromHz + (n.toHz - n.fromHz) * t / static_cast<double>(count);
    double s = 0;
    switch (n.wave) {
      case Wave::Sine:
        s = std::sin(phase);
        break;
      case Wave::Square:
        s = phase < std::numbers::pi ? 0.6 : -0.6;
        break;
      case Wave::Noise:
        s = noise.next();
        break;
    }
    buf[at] += n.amp * env * s;
    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
  }
}

// A sine with a touch of its octave: a soft, bell-like pluck.
void pluck(std::vector<Note>& notes, double startMs, double lengthMs, int midi, double amp, double decayMs) {
  const double hz = midiHz(midi);
  notes.push_back({startMs, lengthMs, hz, hz, Wave::Sine, amp, decayMs});
  notes.push_back({startMs, lengthMs, 2 * hz, 2 * hz, Wave::Sine, amp * 0.18, decayMs * 0.5});
}

const std::vector<Recipe>& effects() {
  static const std::vector<Recipe> table = [] {
    std::vector<Recipe> r(static_cast<std::size_t>(Voice::Music));
    auto at = [&r](Voice v) -> Recipe& { return r[static_cast<std::size_t>(v)]; };
    at(Voice::Click) = {60, {{0, 60, 1800, 1500, Wave::Sine, 0.30, 12}, {0, 20, 0, 0, Wave::Noise, 0.08, 5}}};
    at(Voice::Pick) = {
        180, {{0, 80, 880, 880, Wave::Sine, 0.28, 60}, {70, 110, 1320, 1320, Wave::Sine, 0.28, 60}}};
    at(Voice::Open) = {250,
                       {{0, 250, 300, 620, Wave::Sine, 0.30, 120}, {0, 120, 0, 0, Wave::Noise, 0.05, 40}}};
    at(Voice::Close) = {220,
                        {{0, 220, 560, 240, Wave::Sine, 0.30, 90}, {150, 70, 110, 80, Wave::Sine, 0.30, 30}}};
    at(Voice::Wrong) = {
        350,
        {{0, 160, 233, 233, Wave::Square, 0.22, 120}, {170, 180, 196, 185, Wave::Square, 0.22, 120}},
        0.25};
    std::vector<Note> right;
    pluck(right, 0, 150, 72, 0.24, 120);
    pluck(right, 110, 150, 76, 0.24, 120);
    pluck(right, 220, 180, 79, 0.26, 140);
    at(Voice::Right) = {400, right};
    at(Voice::Door) = {500,
                       {{0, 500, 0, 0, Wave::Noise, 0.35, 140},
                        {0, 350, 95, 70, Wave::Sine, 0.30, 110},
                        {60, 300, 420, 380, Wave::Sine, 0.05, 150}},
                       0.08};
    at(Voice::Slide) = {
        300, {{0, 300, 0, 0, Wave::Noise, 0.30, 400}, {0, 300, 180, 260, Wave::Sine, 0.06, 400}}, 0.12};
    at(Voice::Coin) = {
        300,
        {{0, 80, 988, 988, Wave::Square, 0.16, 200}, {80, 220, 1319, 1319, Wave::Square, 0.16, 90}},
        0.45};
    std::vector<Note> win;
    const int fanfare[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) pluck(win, i * 100.0, 140, fanfare[i], 0.22, 140);
    pluck(win, 300, 300, 84, 0.26, 180);
    pluck(win, 300, 300, 79, 0.12, 180);
    at(Voice::Win) = {600, win};
    return r;
  }();
  return table;
}

// Four bars, I-vi-IV-V in C, each an arpeggio of eighths over a soft bass note.
Recipe music() {
  constexpr double kStepMs = 250;
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int pattern[6] = {0, 1, 2, 3, 2, 1};  // 3: the root an octave up
  Recipe r{4 * 6 * kStepMs, {}};
  for (int bar = 0; bar < 4; ++bar) {
    const double barMs = bar * 6 * kStepMs;
    for (int step = 0; step < 6; ++step) {
      const int k = pattern[step];
      const int midi = k == 3 ? chords[bar][0] + 12 : chords[bar][k];
      pluck(r.notes, barMs + step * kStepMs, 900, midi, 0.10, 300);
    }
    pluck(r.notes, barMs, 6 * kStepMs + 600, chords[bar][0] - 12, 0.12, 700);
  }
  return r;
}

std::vector<std::int16_t> bake(const Recipe& r, bool wrap) {
  std::vector<double> buf(samplesFor(r.lengthMs), 0.0);
  Noise noise;
  for (const Note& n : r.notes) render(buf, n, wrap, noise);
  if (r.smooth > 0) {
    // Low-pass twice around the buffer for a loop, so the filter's state also meets itself.
    double y = 0;
    const int passes = wrap ? 2 : 1;
    std::vector<double> out(buf.size());
    for (int p = 0; p < passes; ++p)
      for (std::size_t i = 0; i < buf.size(); ++i) out[i] = y += r.smooth * (buf[i] - y);
    buf = std::move(out);
  }
  std::vector<std::int16_t> pcm(buf.size());
  std::transform(buf.begin(), buf.end(), pcm.begin(), [](double s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
  });
  return pcm;
}

}  // namespace

std::vector<std::int16_t> synthesise(Voice v) {
  if (v == Voice::Music) return bake(music(), true);
  return bake(effects()[static_cast<std::size_t>(v)], false);
}

}  // namespace platform
