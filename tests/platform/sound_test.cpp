/*
 * Tests sound in two layers: the samples that synthesise returns for a Voice, and the Sound object
 * that plays voices by name and tracks running channels by id. The channel rules are checked on a
 * silent Sound without a clock, on a mixer opened through a chosen SDL driver, and on a Runtime's
 * sound, whose virtual clock decides when a one-shot ends. Names are defined before they are
 * played, and a sound started outside a ScopedOwner belongs to kAppOwner. The sample helpers also
 * give the clocked tests their expected end times.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace platform {
namespace {

// The one-shot voices. Music is kept apart because it has to loop and must last 2 to 12 seconds,
// while these must stay within 60 to 600 ms.
const Voice kEffects[] = {Voice::Click, Voice::Pick, Voice::Open,  Voice::Close, Voice::Wrong,
                          Voice::Right, Voice::Door, Voice::Slide, Voice::Coin,  Voice::Win};

double lengthMs(const std::vector<std::int16_t>& pcm) {
  return static_cast<double>(pcm.size()) * 1000.0 / kSampleRate;
}
// Widened to int before the sign is dropped, so -32768 counts as 32768, which an int16_t cannot
// hold. No samples give 0.
int peak(const std::vector<std::int16_t>& pcm) {
  int p = 0;
  for (std::int16_t s : pcm) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}
// The difference is taken as int, so a swing from -32768 to 32767 counts as 65535 and does not
// wrap. Fewer than two samples give 0.
int largestStep(const std::vector<std::int16_t>& pcm) {
  int step = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i) step = std::max(step, std::abs(pcm[i] - pcm[i - 1]));
  return step;
}

// Cosine similarity over the common start of two sounds.
double likeness(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
  // The longer sound's tail is ignored, so an effect is compared with the music over the effect's
  // length alone.
  const std::size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  // Loudness cancels out: a copy at half volume still scores 1, and an inverted copy scores -1. If
  // one side were silent this would be 0/0, a NaN, which fails the caller's less-than check.
  return ab / std::sqrt(aa * bb);
}

TEST(Synth, EffectsAreShortSoftAndFreeOfClicksAtTheirEdges) {
  for (Voice v : kEffects) {
    SCOPED_TRACE(static_cast<int>(v));
    const auto pcm = synthesise(v);
    // Has to stop the test here, since front() and back() below are undefined on an empty vector.
    ASSERT_FALSE(pcm.empty());
    EXPECT_GE(lengthMs(pcm), 60);
    EXPECT_LE(lengthMs(pcm), 600);
    // Audible, never near full scale, and no sample pinned at the limits.
    EXPECT_GT(peak(pcm), 32767 / 20);
    // Integer division makes the floor 1638 and this ceiling 16383, so a peak from 1639 to 16382
    // passes.
    EXPECT_LT(peak(pcm), 32767 / 2);
    // Starting or stopping away from zero would pop.
    EXPECT_LT(std::abs(pcm.front()), 300);
    EXPECT_LT(std::abs(pcm.back()), 300);
  }
}

// Ten effects and the music make 11 sounds, compared as 55 pairs. The inner loop starts at i + 1,
// so no sound meets itself.
TEST(Synth, EveryVoiceSoundsDifferent) {
  std::vector<std::vector<std::int16_t>> all;
  for (Voice v : kEffects) all.push_back(synthesise(v));
  all.push_back(synthesise(Voice::Music));
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      SCOPED_TRACE(std::to_string(i) + " vs " + std::to_string(j));
      EXPECT_NE(all[i], all[j]);
      // The absolute value also catches a voice that is another one turned upside down, which
      // would score close to -1 and differ in its samples.
      EXPECT_LT(std::abs(likeness(all[i], all[j])), 0.9);
    }
}

// The clocked tests depend on this: they measure one synthesis and expect the sound they play to
// end within a millisecond of that length.
TEST(Synth, IsTheSameEveryTime) {
  for (Voice v : kEffects) EXPECT_EQ(synthesise(v), synthesise(v)) << static_cast<int>(v);
  EXPECT_EQ(synthesise(Voice::Music), synthesise(Voice::Music));
}

TEST(Synth, MusicIsAGentleSeamlessLoop) {
  const auto pcm = synthesise(Voice::Music);
  EXPECT_GE(lengthMs(pcm), 2000);
  EXPECT_LE(lengthMs(pcm), 12000);
  EXPECT_GT(peak(pcm), 32767 / 20);
  EXPECT_LT(peak(pcm), 32767 / 2);
  // Going round from the last sample to the first is no bigger a step than any inside the track.
  EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep(pcm));
  // Played twice over, the join carries on from where the slope was heading.
  const int slopeIn = pcm[pcm.size() - 1] - pcm[pcm.size() - 2];
  // When the track loops, pcm[0] follows the last sample, so these are the slopes just before and
  // just after the join. A rise of 120 followed by a fall of 70 differs by 190 and passes; a
  // sharper bend would be heard as a tick.
  const int slopeOut = pcm[1] - pcm[0];
  EXPECT_LE(std::abs(slopeIn - slopeOut), 200);
  // No silent stretch: every quarter second has sound in it.
  const std::size_t quarter = kSampleRate / 4;
  // Steps through whole quarters; a remainder shorter than that at the end is not looked at. The
  // floor for a quarter's peak is 32767 / 50 = 655.
  for (std::size_t at = 0; at + quarter <= pcm.size(); at += quarter) {
    std::vector<std::int16_t> part(pcm.begin() + at, pcm.begin() + at + quarter);
    EXPECT_GT(peak(part), 32767 / 50) << "at " << at;
  }
}

class SilentSound : public ::testing::Test {
 protected:
  void SetUp() override {
    sound->define("click", Voice::Click);
    sound->define("itemcollect", Voice::Pick);
    sound->define("soundBg", Voice::Music);
  }
  // Keeps the order in which current() iterates, and the comparisons with {app, other} below
  // depend on it.
  std::vector<ChannelId> ids() const {
    std::vector<ChannelId> out;
    for (const auto& [id, p] : sound->current()) out.push_back(id);
    return out;
  }
  std::unique_ptr<Sound> sound = Sound::makeSilent();
};

TEST_F(SilentSound, UnknownNamesPlayNothing) {
  EXPECT_FALSE(sound->has("nosuch"));
  // Id 0 stands for "nothing was started", so callers can test the result of play against it.
  EXPECT_EQ(sound->play("nosuch"), 0u);
  EXPECT_EQ(sound->play("nosuch", 0.5, -1), 0u);
  EXPECT_TRUE(sound->current().empty());
  EXPECT_FALSE(sound->playing(0));
  // Asking about or stopping what never played is harmless.
  sound->stop(0);
  sound->stop(12345);
  sound->setVolume(12345, 0.5);
  // Still 0 after the setVolume above, so setting the volume of an unknown id does not create a
  // channel.
  EXPECT_EQ(sound->outputVolume(12345), 0);
}

TEST_F(SilentSound, RecordsWhatPlaysAndForWhom) {
  const ChannelId music = sound->play("soundBg", 0.4, -1);
  ChannelId effect;
  {
    // The scope closes before the checks, so the owner of 3 found below must have been stored when
    // the sound was started and not looked up later.
    ScopedOwner level(3);
    effect = sound->play("click", 0.7);
  }
  ASSERT_NE(music, 0u);
  ASSERT_NE(effect, 0u);
  EXPECT_NE(music, effect);
  const auto& now = sound->current();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now.at(music).linkage, "soundBg");
  EXPECT_EQ(now.at(music).loops, -1);
  EXPECT_EQ(now.at(music).owner, kAppOwner);
  EXPECT_DOUBLE_EQ(now.at(music).volume, 0.4);
  EXPECT_EQ(now.at(effect).linkage, "click");
  EXPECT_EQ(now.at(effect).loops, 0);
  EXPECT_EQ(now.at(effect).owner, 3);
  EXPECT_DOUBLE_EQ(sound->outputVolume(effect), 0.7);
}

TEST_F(SilentSound, TheSameSoundCanPlayManyTimesAtOnce) {
  const ChannelId a = sound->play("click");
  const ChannelId b = sound->play("click");
  EXPECT_NE(a, b);
  sound->stop(a);
  EXPECT_FALSE(sound->playing(a));
  EXPECT_TRUE(sound->playing(b));
}

TEST_F(SilentSound, StoppingOneAllOrALevelsSounds) {
  const ChannelId app = sound->play("soundBg", 1, -1);
  ChannelId mine1, mine2, other;
  {
    ScopedOwner level(4);
    mine1 = sound->play("click");
    mine2 = sound->play("soundBg", 1, -1);
  }
  {
    ScopedOwner level(5);
    other = sound->play("itemcollect");
  }
  // Called with no ScopedOwner in force: what counts is the owner recorded at play. The
  // application's own "soundBg" goes on although level 4 was playing the same name.
  sound->stopOwner(4);
  EXPECT_EQ(ids(), (std::vector<ChannelId>{app, other}));
  EXPECT_FALSE(sound->playing(mine1));
  EXPECT_FALSE(sound->playing(mine2));
  sound->stop(other);
  // Stopping a channel that has already ended must change nothing, so a caller need not check
  // first.
  sound->stop(other);
  EXPECT_EQ(ids(), (std::vector<ChannelId>{app}));
  sound->play("click");
  sound->stopAll();
  EXPECT_TRUE(sound->current().empty());
  EXPECT_FALSE(sound->playing(app));
}

TEST_F(SilentSound, VolumesStayWithinZeroToOne) {
  struct Case {
    double asked, kept;
  };
  // Out-of-range requests go to the nearest end: -0.5 becomes 0 and 3 becomes 1. NaN needs its own
  // care, because comparisons with it are false and std::clamp would hand it back unchanged.
  const Case cases[] = {{0, 0},    {0.25, 0.25}, {1, 1},
                        {-0.5, 0}, {3, 1},       {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const ChannelId played = sound->play("click", c.asked);
    EXPECT_DOUBLE_EQ(sound->current().at(played).volume, c.kept);
    EXPECT_DOUBLE_EQ(sound->outputVolume(played), c.kept);
    // Starts at 0.5, which is none of the kept values, so a setVolume that did nothing would show
    // in every case.
    const ChannelId changed = sound->play("click", 0.5);
    sound->setVolume(changed, c.asked);
    EXPECT_DOUBLE_EQ(sound->current().at(changed).volume, c.kept);
    EXPECT_DOUBLE_EQ(sound->outputVolume(changed), c.kept);
  }
}

TEST_F(SilentSound, MuteSilencesButKeepsPlaying) {
  const ChannelId music = sound->play("soundBg", 0.6, -1);
  const ChannelId effect = sound->play("click", 0.8);
  // Muting changes what outputVolume reports and leaves the stored volume alone; that is how 0.3,
  // set while muted, is heard after unmuting without being set again.
  sound->setMuted(true);
  EXPECT_TRUE(sound->muted());
  EXPECT_TRUE(sound->playing(music));
  EXPECT_TRUE(sound->playing(effect));
  EXPECT_EQ(sound->outputVolume(music), 0);
  EXPECT_EQ(sound->outputVolume(effect), 0);
  // Changes while muted are kept for later, and new sounds start silent.
  sound->setVolume(music, 0.3);
  const ChannelId late = sound->play("itemcollect", 0.9);
  EXPECT_EQ(sound->outputVolume(music), 0);
  EXPECT_EQ(sound->outputVolume(late), 0);
  EXPECT_DOUBLE_EQ(sound->current().at(music).volume, 0.3);
  sound->setMuted(false);
  EXPECT_DOUBLE_EQ(sound->outputVolume(music), 0.3);
  EXPECT_DOUBLE_EQ(sound->outputVolume(effect), 0.8);
  EXPECT_DOUBLE_EQ(sound->outputVolume(late), 0.9);
}

TEST_F(SilentSound, WithoutAClockAOneShotPlaysUntilStopped) {
  // A living Runtime would bring a clock that could end the click, so the test means something
  // only without one.
  ASSERT_FALSE(hasRuntime());
  const ChannelId effect = sound->play("click");
  EXPECT_TRUE(sound->playing(effect));
  sound->stop(effect);
  EXPECT_FALSE(sound->playing(effect));
}

// Makes a mixer through the named SDL audio driver, leaving the environment as it was.
std::unique_ptr<Sound> mixerThrough(const char* driver) {
  const char* was = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned. After that the pointer
  // serves only to tell an unset variable from one set to empty text.
  const std::string saved = was ? was : "";
  ::setenv("SDL_AUDIODRIVER", driver, 1);
  std::unique_ptr<Sound> sound = Sound::makeMixer();
  if (was)
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
  return sound;
}

TEST(MixerSound, FallsBackToSilenceWithoutAnAudioDevice) {
  // No device can open through a driver that does not exist.
  std::unique_ptr<Sound> sound = mixerThrough("no-such-driver");
  ASSERT_NE(sound, nullptr);
  sound->define("click", Voice::Click);
  const ChannelId id = sound->play("click", 0.5);
  EXPECT_TRUE(sound->playing(id));
  sound->stopAll();
  EXPECT_FALSE(sound->playing(id));
}

// SDL's dummy driver takes samples like a device without a speaker behind it.
TEST(MixerSound, ChannelsAreNeverMixedUp) {
  std::unique_ptr<Sound> sound = mixerThrough("dummy");
  sound->define("soundBg", Voice::Music);
  std::vector<ChannelId> held;
  for (int i = 0; i < 32; ++i) {
    held.push_back(sound->play("soundBg", 0.5, -1));
    ASSERT_NE(held.back(), 0u);
  }
  // This 33rd play tells the two back ends apart: a mixer with 32 channels busy has to refuse with
  // 0, while the silent fallback accepts it and the rest cannot be tested.
  if (sound->play("soundBg", 0.5, -1) != 0) GTEST_SKIP() << "no dummy audio device here";
  // The freed mixer channel goes to the next play; the old id must not reach it any more.
  sound->stop(held[0]);
  const ChannelId fresh = sound->play("soundBg", 1, -1);
  ASSERT_NE(fresh, 0u);
  sound->stop(held[0]);
  sound->setVolume(held[0], 0.1);
  EXPECT_FALSE(sound->playing(held[0]));
  EXPECT_TRUE(sound->playing(fresh));
  // The tolerance allows a volume held in steps of 1/128: 0.4 may come back as 51/128, about
  // 0.398.
  EXPECT_NEAR(sound->outputVolume(fresh), 1, 1.0 / 128);
  EXPECT_NEAR(sound->outputVolume(held[1]), 0.5, 1.0 / 128);
  sound->setMuted(true);
  EXPECT_EQ(sound->outputVolume(fresh), 0);
  EXPECT_TRUE(sound->playing(fresh));
  sound->setMuted(false);
  EXPECT_NEAR(sound->outputVolume(fresh), 1, 1.0 / 128);
  EXPECT_NEAR(sound->outputVolume(held[1]), 0.5, 1.0 / 128);
  sound->stopOwner(kAppOwner);
  EXPECT_TRUE(sound->current().empty());
  // With 32 channels still taken this would be 0, so stopOwner must have handed mixer channels
  // back as well as emptied the table.
  EXPECT_NE(sound->play("soundBg"), 0u);
}

// The device opens after the first frame: whatever the silent stand-in was
// told before carries on through the mixer.
TEST(MixerSound, TakesOverFromTheStandInUsedBeforeTheDeviceOpened) {
  std::unique_ptr<Sound> before = Sound::makeSilent();
  before->define("soundBg", Voice::Music);
  before->define("click", Voice::Click);
  const ChannelId music = before->play("soundBg", 0.4, -1);
  before->setMuted(true);
  std::unique_ptr<Sound> sound = mixerThrough("dummy");
  sound->takeOver(*before);
  EXPECT_TRUE(before->current().empty()) << "the stand-in keeps nothing playing";
  EXPECT_TRUE(sound->muted());
  // The id handed out before the switch stays valid, so code holding it need not know that the
  // back end changed.
  ASSERT_TRUE(sound->playing(music));
  EXPECT_EQ(sound->current().at(music).linkage, "soundBg");
  EXPECT_EQ(sound->current().at(music).loops, -1);
  EXPECT_EQ(sound->outputVolume(music), 0);
  sound->setMuted(false);
  EXPECT_NEAR(sound->outputVolume(music), 0.4, 1.0 / 128);
  const ChannelId click = sound->play("click");
  EXPECT_NE(click, 0u);
  EXPECT_NE(click, music);
}

RuntimeOptions headlessOnVirtualClock() {
  RuntimeOptions o;
  o.headless = true;
  o.virtualClock = true;
  return o;
}

// The runtime's own sound, on its virtual clock.
class ClockedSound : public ::testing::Test {
 protected:
  void SetUp() override {
    sound.define("click", Voice::Click);
    sound.define("win", Voice::Win);
    sound.define("soundBg", Voice::Music);
  }
  // Declared ahead of the reference below because members are built in order, and sound() needs a
  // finished Runtime.
  Runtime rt{headlessOnVirtualClock()};
  Sound& sound = rt.sound();
  const double clickMs = lengthMs(synthesise(Voice::Click));
};

TEST_F(ClockedSound, AOneShotEndsWithItsSamples) {
  const ChannelId id = sound.play("click", 0.5);
  // Goes to 1 ms before the end, then to 1 ms past it. By then the entry must have left current(),
  // not just be marked as ended.
  rt.advance(clickMs - 1);
  EXPECT_TRUE(sound.playing(id));
  EXPECT_EQ(sound.current().count(id), 1u);
  rt.advance(2);
  EXPECT_FALSE(sound.playing(id));
  EXPECT_EQ(sound.current().count(id), 0u);
  EXPECT_EQ(sound.outputVolume(id), 0);
}

TEST_F(ClockedSound, RepeatsLastTheirCountAndMusicForEver) {
  // The third argument counts repeats after the first playing, so 2 means three in all. If a click
  // lasted 80 ms, it would still play at 239 ms and be gone at 241.
  const ChannelId thrice = sound.play("click", 1, 2);
  const ChannelId music = sound.play("soundBg", 1, -1);
  // One more than this count does not fit in an int, so an end time worked out in int arithmetic
  // could land in the past and stop the sound at once.
  const ChannelId nearlyForEver = sound.play("soundBg", 1, std::numeric_limits<int>::max());
  rt.advance(3 * clickMs - 1);
  EXPECT_TRUE(sound.playing(thrice));
  rt.advance(2);
  EXPECT_FALSE(sound.playing(thrice));
  // Ten minutes is at least 50 rounds of a track that lasts 12 seconds at most.
  rt.advance(10 * 60 * 1000);
  EXPECT_TRUE(sound.playing(music));
  EXPECT_TRUE(sound.playing(nearlyForEver));
}

TEST_F(ClockedSound, EndsOnTimeWhateverHappensMeanwhile) {
  ChannelId id;
  {
    ScopedOwner level(7);
    id = sound.play("win");
  }
  // A level's timers going, or the sound being muted, changes nothing about when it ends.
  rt.loop().clearOwner(7);
  sound.setMuted(true);
  const double winMs = lengthMs(synthesise(Voice::Win));
  rt.advance(winMs - 1);
  EXPECT_TRUE(sound.playing(id));
  rt.advance(2);
  EXPECT_FALSE(sound.playing(id));
  // Nothing stale is left for stopOwner to trip over.
  sound.stopOwner(7);
  EXPECT_TRUE(sound.current().empty());
}

}  // namespace
}  // namespace platform

TEST(SoundNames, ALevelsNamesAreItsOwn) {
  auto sound = platform::Sound::makeSilent();
  sound->define("click", platform::Voice::Click);
  {
    platform::ScopedOwner level(5);
    // Defined under owner 5, this sits beside the application's "click" and does not replace it:
    // that one is still found after forgetOwner(5) below.
    sound->define("click", platform::Voice::Door);
    sound->define("creak", platform::Voice::Door);
    EXPECT_TRUE(sound->has("click"));
    EXPECT_TRUE(sound->has("creak"));
  }
  {
    platform::ScopedOwner other(6);
    EXPECT_TRUE(sound->has("click")) << "the application's names are seen by every level";
    EXPECT_FALSE(sound->has("creak"));
  }
  sound->forgetOwner(5);
  // Looks again as level 5, so a missing "creak" means the name was forgotten and not merely
  // hidden from another owner.
  platform::ScopedOwner level(5);
  EXPECT_FALSE(sound->has("creak"));
  EXPECT_TRUE(sound->has("click"));
}
