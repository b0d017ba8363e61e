// Music, effects and pause. What a button shows is always what plays.
#include "engine/game_mc.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace engine {

using namespace platform;

namespace {
constexpr const char* kMusic = "soundBg";

// Every channel but the music's.
void stopEffects() {
  Sound& s = rt().sound();
  std::vector<ChannelId> effects;
  for (auto& [ch, p] : s.current())
    if (ch != Data::sound) effects.push_back(ch);
  for (ChannelId ch : effects) s.stop(ch);
}

void playMusic() {
  Sound& s = rt().sound();
  if (Data::sound) s.stop(Data::sound);
  Data::sound = s.play(Data::gsound.empty() ? kMusic : Data::gsound, 1, -1);
}
}  // namespace

void GameMc::playsound(const std::string& linkage) {
  // In the tap-effect revision the music switch silences the effects too.
  bool music = !tables_.tapEffect.on || Data::bgsoundon;
  if (Data::effctsound && music) rt().sound().play(linkage, Data::volumse, 0);
}

void GameMc::musicBySwitch() {
  if (Data::bgsoundon) playMusic();
  setFrame("btnMute", Data::bgsoundon ? 1 : 2);
}

void GameMc::startMusic() {
  Data::gsound = kMusic;
  musicBySwitch();
  if (!Data::bgsoundon) rt().sound().stopAll();
}

void GameMc::soundActions() {
  if (Data::bgsoundon) {
    rt().sound().stopAll();
    Data::sound = 0;
    setFrame("btnMute", 2);
    Data::bgsoundon = false;
  } else {
    setFrame("btnMute", 1);
    Data::bgsoundon = true;
    playMusic();
  }
}

void GameMc::effectsoundActions() {
  if (Data::effctsound) {
    // The music has its own switch; only the effects stop here.
    stopEffects();
    setFrame("effectsoundbtn", 2);
    Data::effctsound = false;
  } else {
    setFrame("effectsoundbtn", 1);
    Data::effctsound = true;
  }
}

void GameMc::pauseGame() {
  pausevar = true;
  setFrame("pauseMc", 2);
  rt().sound().stopAll();
  Data::sound = 0;
}

void GameMc::soundreset() {
  pausevar = false;
  // Back to what the player had chosen before the pause.
  musicBySwitch();
}

}  // namespace engine
