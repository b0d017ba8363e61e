#pragma once
// The room-escape game clip: its labelled frames are the level's scenes and
// its methods the engine (title, set-up, timer, navigation, inventory, drag
// and item use, save record, sound, pause). A level's own game clip derives
// from it with its tables and overrides only what differs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/containermc.h"
#include "engine/data.h"
#include "engine/tables.h"
#include "platform/clip.h"
#include "platform/loop.h"
#include "platform/probe.h"
#include "platform/store.h"

namespace engine {

class ScrollBar;

class GameMc : public platform::Clip, public platform::LevelProbe {
 public:
  explicit GameMc(const LevelTables& tables);
  ~GameMc() override;
  void init() override;
  const LevelTables& tables() const { return tables_; }

  // --- state named by the design
  int Dummy = 1;
  platform::Record* sharedobj = nullptr;
  platform::TimerId id = 0;
  bool pausevar = false;
  std::string sec, min;
  int timeCount = 0;
  std::string mainstring;
  std::string backFrame, lastFrame, prevsFrame, lastobj, lastobj1;
  int inventaryitemcount = 49;
  std::vector<bool> placed;                  // placed[1..]: slot occupied
  std::vector<double> posXarray, posYarray;  // [1..]: home of each holder
  double nums = 0;
  std::vector<std::string> strInventoryObject;
  containermc* globalMc = nullptr;
  bool clicked = false;
  // The level is finished: presses show no tap effect. False from each entry
  // into "game"; never stored.
  bool gameEnd = false;

  // --- lifecycle (title, instructions, set-up, score); the engine's later
  // forms (no continue, a lean title, play again elsewhere) override these.
  virtual void playfn();
  virtual void continuefun();
  virtual void backfn();
  virtual void instfn();
  virtual void startgame();
  virtual void interaction();
  void timerfun();
  // Writes "saved" (a game in progress) into the record, as the timer and a
  // pick-up's landing do; a level whose record never holds it overrides this.
  virtual void markSaved();
  virtual void removel();
  virtual void playagnfn();
  // The exit: input lock off, play ended, record cleared, on to the score
  // scene `scene` ("end", or "cong", which the shell does not count).
  void endLevel(const std::string& scene = "end");
  // The exit's tap, before its animation (levels whose tap ends the game).
  void exitTapped();

  // --- tap effect: `effect_mc` replays at the pointer of every press
  virtual void stag_press_fun(platform::Event& e);

  // --- navigation
  virtual void zoomFun(const std::string& name);
  void goScene(const std::string& label);
  // Sends the game to `label` with the input lock still on (when it is on):
  // whatever that scene plays takes the lock over as it is created; should
  // nothing take it within a few frames of the scene's arrival, it comes off.
  void goSceneLocked(const std::string& label);
  // The input lock stays on, held by this clip, until the level ends.
  void keepLock();

  // --- inventory
  // Starts the pick-up flight; false (nothing happens) when no slot is free.
  // `landed` runs as the item lands, in the step that writes it into the
  // record: what the pick-up empties is recorded with it, never before.
  bool clickFunction(int frame, const std::string& flag, std::function<void()> landed = {});
  // A pickup's tap: the sound and the flight; false when refused.
  bool takeItem(int frame, const std::string& flag, std::function<void()> landed = {});
  // A pickup's tap: takes the item unless its taken flag is already set
  // (true then too, so that the pickup is hidden).
  bool takePickup(int frame, const std::string& flag);
  int checkEmpyplace() const;
  void visiblefalse(int frame);
  void visibletrue(int frame);
  void rearrange();
  void restore();
  void update(double fraction);
  containermc* holder(int slot) const;
  containermc* holderOf(const std::string& itemId) const;
  int slotOf(const containermc* h) const;

  // --- drag and item use
  virtual void downFun(containermc* h);
  virtual void upFun();
  virtual void upFun1();
  bool checkvariables(int count, const std::string& prefix) const;
  // The tomato-plate style check a slot clip asks for; levels override it.
  virtual void FinFun1() {}

  // --- save record
  virtual void sharedfun();
  virtual void hideinventary();
  virtual void inerwindowfun();
  // A flag set in the table and, in the same step, in the record.
  void storeFlag(const std::string& name, Json value = true);

  // --- sound and pause
  virtual void playsound(const std::string& linkage);
  void startMusic();
  virtual void soundActions();
  void effectsoundActions();
  void pauseGame();
  virtual void soundreset();

  // --- LevelProbe
  std::string sceneLabel() const override { return currentLabel(); }
  std::vector<platform::NavLink> navigation(const std::string& scene) const override;
  std::map<std::string, std::vector<platform::WayIn>> waysIn() const override;
  std::string sceneOfFrame(int frame) const override;
  std::string sceneHolding(const std::string& name) const override;
  std::optional<std::string> flag(const std::string& name) const override;
  platform::DisplayObject* itemHolder(const std::string& id) const override;
  std::vector<std::string> sceneLabels() const override;
  std::vector<std::string> flagNames() const override;
  std::vector<std::string> flagsNeverSet() const override;
  std::vector<platform::DisplayObject*> heldItems() const override;
  platform::SceneForm sceneForm(const std::string& label) const override;
  void beginPlay() override;
  bool setFlag(const std::string& name) override;

  template <class T>
  T* as(const std::string& path) const {
    return dynamic_cast<T*>(at(path));
  }

 protected:
  // The script of a room, zoom view or close-up; the default does what the
  // scene's row says.
  virtual void sceneScript(const Scene& scene);
  // Item-use rules beyond the table, tested after it on every release.
  virtual void extraRules(containermc& /*held*/, const std::string& /*id*/, int /*slot*/) {}
  // Runs `task` later on behalf of this clip, unless the clip is gone by then.
  void later(double ms, std::function<void()> task);

  virtual void titleScene();
  virtual void instructionsScene();
  virtual void setUpScene();
  virtual void scoreScene();

 private:
  void applyRules(containermc& held, const std::string& id, int slot);
  bool applyRule(const UseRule& rule, containermc& held, const std::string& id, int slot);
  // A rule on a child of the game clip itself, which only shows `rule.shows`.
  bool applyShowRule(const UseRule& rule, containermc& held, int slot);
  void OncompleteFunction(int slot, int frame, platform::DisplayObject* flight, const std::string& flag,
                          const std::function<void()>& landed = {});
  void wirePickup(int item);
  void sendHome(containermc& h);
  void watchLock();
  void tweenTitleButton(const std::string& name, platform::Point to);
  bool inCloseup() const;
  // Ends the listeners this clip put on the stage.
  void offStage(platform::Stage& s);
  bool isNavName(const std::string& name) const;
  // False for a scene button whose gate flag is unset.
  bool navOpen(const std::string& name) const;
  std::string navTarget(const std::string& name, const Scene& scene) const;
  std::vector<platform::NavLink> buttons(const Scene& scene, bool anyState) const;
  void setText(const std::string& path, const std::string& text);
  void setFrame(const std::string& path, int frame);
  // Plays the music when its switch is on; either way the switch shows it.
  void musicBySwitch();

  const LevelTables& tables_;
  std::vector<containermc*> holders_;  // [1..]
  bool ending_ = false;
  int handover_ = 0;  // frames left for the scene reached by goSceneLocked to take the lock
};

// The flight clip, the holder and the pickup pictures share the item icons.
platform::Look itemIcon(const Item& item, bool centred);
// An item's icon without its name, `size` square, for a room's or a prop's picture of it.
platform::Look itemPicture(const Item& item, double size);

}  // namespace engine
