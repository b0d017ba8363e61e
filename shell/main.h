#pragma once
// The shell `Main`: a six-frame clip whose frames are the screens (1 splash,
// 2 "mainpage", 3 "level", 4 "game", 5 play-again, 6 back to "mainpage").
// Its routines keep the names they have in the design; each screen's part
// lives in a file of its own (level_select.cpp, level_host.cpp, hints.cpp,
// earn.cpp, outside.cpp).
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/probe.h"
#include "shell/level_slot.h"
#include "shell/progress.h"

namespace shell {

class Main : public platform::Clip, public platform::AppProbe {
 public:
  Main();
  ~Main() override;

  // The construction steps that need the clip shared: the Back key and the record.
  void construct();
  void readProgress();

  // --- AppProbe
  int coins() const override { return progress_.coinPoint; }
  std::string screenLabel() const override { return currentLabel(); }
  platform::DisplayObject* gameClip() const override;

  // --- state
  Progress& progress() { return progress_; }
  const Progress& progress() const { return progress_; }
  int lev() const { return lev_; }
  void setLev(int level) { lev_ = level; }
  int today() const { return today_; }
  // Tests host a level of their own here; the loader's slot by default.
  void setLevelSlot(std::unique_ptr<LevelSlot> slot) { slot_ = std::move(slot); }
  // Whether the hint button offers a page for the current scene, and which.
  bool hintFound() const { return hintFound_; }
  int hintFrame() const { return hintFrame_; }

  template <class T>
  T* as(const std::string& path) const {
    return dynamic_cast<T*>(at(path));
  }

  // --- progress record
  void storeobject();
  void storeobject1();
  // A purchase: the writes of `steps` (the price taken, what it buys) reach
  // the store in one flush at its end, both or neither.
  void purchase(const std::function<void()>& steps);

  // --- level select
  void readdfun();
  void delayslow();
  void prevFun();
  void nextlevelFun();
  void continuefun(const std::string& buttonName);
  void earnBalance();

  // --- level host
  void checkLastFrame();
  void loadFailed(int level);
  void Menu_btfun();
  void levelSelectfun();
  void menubtfun();
  void closebtfun();

  // --- hints and walkthroughs
  bool hintcheckfun();
  void hint_btfun();
  void hintbtnok_btfun1();
  void hintfuncomman();
  void walkthrough_Func();
  void btnok_btfun1();
  void walkfuncomman();

  // --- coins
  void Updatefun();
  void purchaseEarn();
  void offerPurchase(const std::string& panel, bool bought, int cost, const std::string& buyKey,
                     std::function<void()> open, std::function<void()> buy);
  void checkMyAllOffer();
  void purchase_fun(const std::string& offerName);
  void doGiftBoxAction();
  void spinOpen();
  void spincloseadd();
  void endspin();
  void rewardVideo();

  // --- outside services
  void ad_play();
  void handleKeys(int event);
  void fun_rating();
  void nsrClick();
  void ban_fun();
  bool netNoticeShowing() const;

 protected:
  // The game's front end puts the shell on the stage and lets it run.
  void onAddedToStage() override;

 private:
  void buildTimeline();
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame6();
  void leaveToTheOtherCopy();
  void setUpServices();
  void leaveLevel();
  void showBalance(const std::string& path);
  void showSaveNotice();
  void store(void (Progress::*put)(platform::Record&) const);
  void setArrows(int page);
  platform::Clip* gameMc() const;
  // Runs `task` on a later turn, unless the screen has changed by then.
  void later(double ms, std::function<void()> task);
  void wire(const std::string& path, platform::Ev type, const std::string& key, std::function<void()> fn);
  void unwire(const std::string& path, platform::Ev type, const std::string& key);
  void show(const std::string& path, bool shown);
  void place(const std::string& path, double x, double y);

  std::unique_ptr<platform::Library> lib_;
  std::unique_ptr<LevelSlot> slot_;
  Progress progress_;
  int lev_ = 21;
  int today_ = 1;
  bool hintFound_ = false;
  int hintFrame_ = 0;
  unsigned visit_ = 0;  // bumped on every screen entry
  bool purchasing_ = false;
  bool saveNotice_ = false;  // the notice that progress cannot be saved is still to be shown
};

// The shell clip a display object lives under, or null.
Main* mainOf(const platform::DisplayObject* d);

}  // namespace shell
