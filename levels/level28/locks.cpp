// Level 28's ten dial locks: dials L1.. of ten numbers that step from 10 back
// to 1, silent taps, each shut until its clue is seen, 400 ms from the answer
// to the opening. The clue lock's open face shows the stick chest's code; the
// hammer lock uses the Scroll up.
#include "engine/format.h"
#include "engine/props/pickups.h"
#include "engine/props/wheel_locks.h"
#include "levels/level28/level28.h"

namespace level28 {

using namespace engine;

namespace {

using P = platform::Picture;

// A lock opening from frame 2 to `release`, its reward (0: none) offered on release + 1.
WheelLock lock(const char* symbol, const char* caption, P picture, const std::vector<int>& code,
               std::vector<std::string> gates, const char* solved, int release, int reward) {
  return {.symbol = symbol,
          .caption = caption,
          .targets = code,
          .gates = std::move(gates),
          .solved = solved,
          .release = release,
          .reward = {reward, itemOf(tables().items, reward).takenFlag, "ob"},
          .picture = picture,
          .faceDialW = 50,
          .steps = {{1, 1, "Tap the dials to set the code."},
                    {2, release, "Opening..."},
                    {release + 1, release + 1, "Open."}}};
}

}  // namespace

void addLocks(platform::Library& lib) {
  // The clue lock: no reward; its open face shows the stick chest's code and tells the chest so.
  WheelLock clue =
      lock("Lock_clue", "Clue lock", P::Padlock, kClueCode, {"Clue1_Saw"}, "clickNum1_Corrected", 12, 0);
  DialLockRow row = wheelLockRow(clue);
  row.sets = "Clue2_Saw";
  row.setsStored = false;
  PropArt art = wheelLockArt(lib, clue);
  art.extra.push_back(codeCard(lib, "Lock_clue.code", "Code of the STICK CHEST", {codeText(kStickChestCode)},
                               clue.release + 1, clue.release + 1, {0, -40}));
  addDialLock(lib, clue.symbol, row, art);
  // The Scroll leaves the column whenever the open hammer cabinet shows, also
  // when the opening was cut short by leaving within the 400 ms.
  WheelLock hammer = lock("Lock_hammer", "Hammer cabinet", P::Cabinet, kHammerCode, {"Clue9_Saw"},
                          "clickNum8_Corrected", 12, kHammer2);
  hammer.removesAtRest = kScroll;
  addWheelLocks(
      lib, {lock("Lock_stick1", "Stick chest", P::Chest, kStickChestCode, {"Clue2_Saw"},
                 "clickNum2_Corrected", 12, kStick1),
            lock("Lock_spade", "Spade locker", P::Cabinet, kSpadeCode, {"Clue3_Saw"}, "clickNum3_Corrected",
                 12, kSpade),
            lock("Lock_stick2", "Stick crate", P::Crate, kStickCrateCode, {"Clue4_Saw"},
                 "clickNum4_Corrected", 12, kStick2),
            lock("Lock_stick3", "Stick barrel", P::Barrel, kStickBarrelCode, {"Clue5_Saw", "Clue6_Saw"},
                 "clickNum5_Corrected", 12, kStick3),
            lock("Lock_arrow", "Arrow case", P::DisplayCase, kArrowCode, {"Clue7_Saw"}, "clickNum6_Corrected",
                 12, kArrow),
            lock("Lock_key", "Key safe", P::Safe, kKeyCode, {"Clue8_Saw"}, "clickNum7_Corrected", 12, kKey),
            hammer,
            lock("Lock_bow", "Bow rack", P::Rack, kBowCode, {"Clue10_Saw"}, "clickNum9_Corrected", 15, kBow),
            lock("Lock_button", "Button drawer", P::Drawer, kButtonCode, {"Clue11_Saw"},
                 "clickNum10_Corrected", 15, kButton3)});
}

}  // namespace level28
