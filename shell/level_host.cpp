// The level host: loads the level of `lev`, watches its game clip every
// tick, records the completion on "end", and unloads it on the way out.
#include "platform/runtime.h"
#include "platform/sound.h"
#include "shell/costs.h"
#include "shell/main.h"

namespace shell {

using namespace platform;

namespace {
constexpr const char* kTickKey = "checkLastFrame";
}  // namespace

void Main::frame4() {
  ++visit_;
  stop();
  show("purchasepanel", false);
  rt().sound().stopAll();
  showBalance("hintbox.totalcoins");
  showBalance("walkpanel.totalcoins");
  showBalance("optionbt.mc.totmc.totalcoins");
  show("LoaderAnim", true);
  show("levelCompletedPlay", false);
  show("optionPanel", false);
  show("walkpanel", false);
  show("hintbox", false);
  // Until a game clip shows a scene with a page, there is nothing to offer.
  show("optionbt.hint_mc", false);
  hintFound_ = false;
  hintFrame_ = 0;
  wire("optionbt.hint_mc", Ev::MouseDown, "hint_btfun", [this] { hint_btfun(); });
  wire("optionbt.mc.Menu_bt", Ev::MouseDown, "Menu_btfun", [this] { Menu_btfun(); });
  if (DisplayObject* box = at("mc")) {
    int level = lev_;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    slot_->load(
        level, *box, [level](DisplayPtr) { trace("level " + std::to_string(level) + " loaded"); },
        [self, level, visit = visit_](const std::string& why) {
          trace("In IO ErrorEvent Handler: " + why);
          auto keep = self.lock();
          auto* main = static_cast<Main*>(keep.get());
          if (main && main->visit_ == visit) main->loadFailed(level);
        });
  }
  on(Ev::EnterFrame, kTickKey, [this](Event&) { checkLastFrame(); });
}

// A load that failed says so on the loading screen, instead of looking like a
// load still under way; the option panel still leads out.
void Main::loadFailed(int level) {
  if (DisplayObject* screen = at("LoaderAnim")) {
    screen->look.caption = "Level " + std::to_string(level) + " could not be opened.";
    screen->look.texts.clear();
  }
}

Clip* Main::gameMc() const {
  if (currentFrame() != 4 || !slot_) return nullptr;
  DisplayObject* root = slot_->root();
  // Only a clip has scenes; anything else under that name is no game clip.
  return root ? dynamic_cast<Clip*>(root->getChildByName("gameMc")) : nullptr;
}

DisplayObject* Main::gameClip() const {
  if (currentFrame() != 4 || !slot_) return nullptr;
  DisplayObject* root = slot_->root();
  return root ? root->getChildByName("gameMc") : nullptr;
}

void Main::checkLastFrame() {
  if (currentFrame() != 4) {
    off(Ev::EnterFrame, kTickKey);
    return;
  }
  Clip* game = gameMc();
  if (!game) return;
  show("optionbt.hint_mc", false);
  if (hintcheckfun()) show("optionbt.hint_mc", true);
  show("optionbt.mc.totmc", true);
  if (game->currentLabel() != "end") return;
  leaveLevel();
  if (isLevel(lev_)) {
    progress_.Walkthrough[lev_] = true;
    progress_.levelCompletedPoints[lev_] = true;
  }
  storeobject1();
  gotoAndStop("level");
}

// The tick check goes first, so no tick ever sees a level on its way out.
void Main::leaveLevel() {
  off(Ev::EnterFrame, kTickKey);
  slot_->unload();
  if (DisplayObject* box = at("mc")) box->removeChildren();
  hintFound_ = false;
  hintFrame_ = 0;
}

void Main::Menu_btfun() {
  show("optionPanel", true);
  wire("optionPanel.levelSelect", Ev::MouseDown, "levelSelectfun", [this] { levelSelectfun(); });
  wire("optionPanel.menubt", Ev::MouseDown, "menubtfun", [this] { menubtfun(); });
  wire("optionPanel.closebt", Ev::MouseDown, "closebtfun", [this] { closebtfun(); });
  wire("optionPanel.mute_mc", Ev::MouseDown, "mutefun2", [] {});
  wire("optionPanel.Symbol22_183", Ev::MouseDown, "walkthrough_Func", [this] { walkthrough_Func(); });
}

void Main::levelSelectfun() {
  ad_play();
  leaveLevel();
  gotoAndStop("level");
}

void Main::menubtfun() {
  leaveLevel();
  gotoAndStop("mainpage");
}

void Main::closebtfun() { show("optionPanel", false); }

}  // namespace shell
