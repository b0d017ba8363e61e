#pragma once
// The game clip of a flag-table level: its labelled frames are the level's
// screens and scenes, its methods the whole engine. A level makes its own
// class on this one and hands it its tables.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flagtable/tables.h"
#include "platform/clip.h"
#include "platform/loop.h"
#include "platform/probe.h"
#include "platform/sound.h"

namespace flagtable {

class Strip;

// A clip that stands in the strip: its resting place there is (vx, vy).
class Item : public platform::Clip {
 public:
  double vx = 0, vy = 0;
};

class FlagTableGame : public platform::Clip, public platform::LevelProbe {
 public:
  explicit FlagTableGame(const Tables& tables);
  ~FlagTableGame() override;
  void init() override;

  const Tables& tables() const { return tables_; }

  // --- the calls the level's clips make
  void add_list_fun(platform::DisplayObject* item);
  void remove_inv_item(const std::string& item);
  // `by`: the clip that locks; should it leave the stage while it holds the
  // lock, the lock goes with it.
  void mouse_disable_fun(platform::DisplayObject* by = nullptr);
  void mouse_enable_fun();
  void gover_fun();
  // The exit door's delayed end: one pending call at most, dropped when the
  // game is set up again, played again or taken off the stage.
  void gover_later(double ms);
  bool inputLocked() const { return !mouseChildren; }
  platform::DisplayObject* invMc() const { return getChildByName("invMc"); }

  // --- screens, set-up, clock, pause and sound
  void startBgFun();
  void goto_play();
  void goto_links();
  void instBgFun();
  void goto_nexts();
  void Main();
  void Init();
  virtual void timer_fun();
  void pause_fun();
  void mute_fun();
  void playSound(const std::string& sound);
  void removeAllFun();
  virtual void goverBgFun();
  void goto_again();
  void walkFunc();
  static std::string formatTime(int seconds);  // "02:05", "100:00"
  static int scoreFor(int seconds);            // 600000 / seconds, truncated; 0 for 0

  // --- navigation
  virtual void goto_right_fun();
  virtual void goto_left_fun();
  virtual void goto_back_fun();
  void hotspot_fun(int n);
  virtual void close_fun3();
  bool isCloseUp(const std::string& label) const;

  // --- strip
  void taken_fun(Item* item);
  void inv_fun(Item* item);
  void inv_fun1(Item* item);
  void over_fun(platform::DisplayObject* arrow, int dir);
  void out_fun(platform::DisplayObject* arrow);
  void eve_fun();
  void re_arrange_fun(Item* item);
  void re_arrange_fun2();

  // --- item use
  virtual void press_fun(Item* item);
  virtual void reles_fun();
  void leave_fun();
  void stag_press_fun();

  // --- LevelProbe
  std::string sceneLabel() const override;
  std::vector<platform::NavLink> navigation(const std::string& scene) const override;
  std::map<std::string, std::vector<platform::WayIn>> waysIn() const override;
  std::string sceneOfFrame(int frame) const override;
  std::string sceneHolding(const std::string& wanted) const override;
  std::optional<std::string> flag(const std::string& flagName) const override;
  platform::DisplayObject* itemHolder(const std::string& id) const override;
  std::vector<std::string> sceneLabels() const override;
  std::vector<std::string> flagNames() const override;
  std::vector<platform::DisplayObject*> heldItems() const override;
  platform::SceneForm sceneForm(const std::string& label) const override;
  void beginPlay() override;
  bool setFlag(const std::string& flagName) override;
  std::vector<std::pair<std::string, platform::Look>> itemCards() const override;

  // --- run-time fields
  int timeCount = 0;
  std::string min = "00", sec = "00";
  platform::TimerId timerInt = 0;
  int soundStatus = 1;
  platform::ChannelId bgChannel = 0;
  double speed = 0;
  bool moved = false;
  bool draged = false;
  bool gameEnd = false;
  std::vector<std::shared_ptr<Item>> invArr{nullptr};  // index 0: the placeholder
  Strip* invMc1 = nullptr;
  std::shared_ptr<Item> tempMc, curMc, zomMc;

 protected:
  // A level whose Parts change a scene's script overrides this.
  virtual void sceneScript(int k);
  // The press on an inspectable item outside the close-ups: by default the item
  // hides and its close-up `label` opens. A level with a step of its own overrides it.
  virtual void inspect_fun(const std::shared_ptr<Item>& item, const std::string& label);
  // Closing the close-up `label`: its close row uses the item up or shows it again.
  virtual void close_row(const std::string& label);
  // Runs fn after ms unless the game has been set up, ended or played again meanwhile.
  platform::TimerId after(double ms, std::function<void()> fn);

  template <class T = platform::DisplayObject>
  T* part(const std::string& child) const {
    return dynamic_cast<T*>(getChildByName(child));
  }
  void show(const std::string& child, bool on) const;
  // Wires a handler on a child by name; a child the frame lacks is skipped.
  void wire(const std::string& child, platform::Ev ev, const std::string& key, std::function<void()> fn);
  void unwire(const std::string& child, platform::Ev ev, const std::string& key);

 private:
  void setUp();  // the "init" frame
  void startMusic();
  void showTime();
  void removeStageListeners();
  void cancelGover();
  void watchLock();
  void backIntoStrip(Item* item);
  bool fireRule(const Rule& rule, Item* item, bool& taken);
  const Scene* scene(const std::string& label) const;
  int sceneIndex(const std::string& label) const;

  const Tables& tables_;
  unsigned session_ = 0;
  platform::TimerId goverTimer_ = 0;
  std::weak_ptr<platform::DisplayObject> locker_;
  bool lockerSet_ = false;
};

// The strip `invMc.mc`: `pos` is its scroll position (the x it has eased to),
// `vx` the scroll target. Six slots of 100 show through a fixed window.
class Strip : public platform::Clip {
 public:
  double pos = 0;
  double vx = 0;
  void apply();
  static constexpr double kWindow = 600;
};

}  // namespace flagtable
