#pragma once
// The sound panel: music and effect toggles with their indicators and an
// effect-volume slider of 200 px. It hides itself once added.
#include "platform/clip.h"
#include "platform/sound.h"

namespace engine {

class soundMc : public platform::Clip {
 public:
  static constexpr double kSlider = 200;
  void init() override;
  void Soundinit();
  void bgcontrol();
  void effectcontrol();
  void checkSlider();

  platform::Rect bounds;
  double num1 = 0;
  bool dragging = false;
  platform::ChannelId mySoundChanel = 0;

 protected:
  void onAddedToStage() override;

 private:
  void setUp();
  bool ready_ = false;
  platform::DisplayObject* knob() const;
  std::string key() const;
  void setBoth(const std::string& button, const std::string& indicator, int frame);
};

// Adds "soundMc" and the symbols of its children.
void addSoundPanel(platform::Library& lib);

}  // namespace engine
