// Level 10's props: the gates and their view twins, the Stick's clip, the
// niches and slots of the Stones, the joystick and its battery compartment,
// the holes, the fuse slot, the final gate, two pickup clips and two links.
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "levels/level10/level10.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace level10 {

using namespace engine;
using platform::Look;
using platform::Placement;

namespace {

using P = platform::Picture;

// A scene button standing on a prop from frame `from` to `to`.
Placement goButton(platform::Library& lib, const std::string& to, const std::string& caption, P picture,
                   double x, double y, int from = 1, int until = INT_MAX) {
  // The symbol is named after the destination alone, so a second button to the same place reuses
  // the first one's caption and picture. The placed button is named `to` itself, which is how
  // addNiche can list "zoom5" as a companion.
  std::string sym = "Go_" + to;
  if (!lib.has(sym))
    addSceneButton(lib, sym, platform::pictured(platform::hotspot(118, 44, caption), picture));
  return platform::place(sym, to, x, y, from, until, 6);
}

// Marks `letter`1..4 in a row, each the picture of item `firstItem` + k - 1,
// shown while flag `family` + k is set.
struct Row4 {
  // x0 is where the first mark stands, not the middle of the row; mark k is at x0 + step * (k -
  // 1). With x0 -120 and step 48 the marks stand at -120, -72, -24 and 24.
  double x0, y, step, size;
};
// Fills two things at once: the art gets the pictures, the row gets the flag that shows each one.
// It therefore runs before the addStaged call that takes both.
void addMarks(platform::Library& lib, PropArt& art, StagedRow& row, const std::string& symbol, char letter,
              int firstItem, const std::string& family, Row4 at) {
  // Items and flags are paired by counting, so the four ids must be consecutive in ItemId and in
  // the same order as the flag numbers. From kStone1, which is 10, k = 3 draws item 12, kStone3,
  // and watches stone_taken3.
  for (int k = 1; k <= 4; ++k) {
    std::string name = std::string(1, letter) + std::to_string(k), sym = symbol + "." + name;
    lib.add(sym, stillShape(itemPicture(engine::itemOf(tables().items, firstItem + k - 1), at.size)));
    art.extra.push_back(platform::place(sym, name, at.x0 + at.step * (k - 1), at.y, 1, INT_MAX, 4));
    // The name must equal the one placed just above, since it is the only link between the flag
    // and the picture.
    row.marks.push_back({name, family + std::to_string(k)});
  }
}

// --- the tool gate (tapped open, then the Tool, given back at frame 54) and its twin
const StagedRow kToolGate = {
    .steps = {{.flag = "open1", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2", .tap = true},
              {.flag = "tool_hitted", .lockOn = 11, .lockOff = 54, .rest = 55, .giveBack = kTool}},
    .item = kMagnet,
    .itemFlag = "magnet_taken"};
// The spans follow kToolGate's frames: moving on 2 to 9, at rest on 10, moving on 11 to 54, at
// rest on 55. If a step's frames change, these spans and the 55 given to `told` for both the gate
// and its twin must change too.
const std::vector<Span> kToolGateSays = {{1, 1, "A gate, shut. Tap it."},
                                         {2, 9, "Opening..."},
                                         {10, 10, "Open: a socket for a tool."},
                                         {11, 54, "Turning the tool..."},
                                         {55, 55, "A magnet was behind it."}};

// --- the lever gate (the Lever, then a tap; its last frame leads to "main2") and its twin
const StagedRow kLeverGate = {
    .steps = {{.flag = "lever_hitted1", .lockOn = 2, .lockOff = 13, .rest = 14, .label = "a2"},
              {.flag = "open2", .lockOn = 15, .lockOff = 29, .rest = 30, .tap = true}},
    .sceneButton = "main2"};
// Frame 14 is the pause between the two steps: lever_hitted1 is set but open2 is not, so the text
// asks for the tap that the second step waits for.
const std::vector<Span> kLeverGateSays = {{1, 1, "A gate with a lever slot."},
                                          {2, 13, "The lever slides in..."},
                                          {14, 14, "Tap the gate to pull the lever."},
                                          {15, 29, "Opening..."},
                                          {30, 30, "Open: the way to room 2."}};

// Registers each gate twice, as the close-up that has the hit areas and as a smaller twin with
// buttons leading to closer views. Both come from the same StagedRow, so they share flags, frames
// and reward and cannot drift apart when the row is edited.
void addGates(platform::Library& lib) {
  // The Tool has to come back from this gate because the Stone niche needs it again for its
  // tool_hitted2 step.
  addStaged(lib, "etdrtdtdtdt_247", kToolGate,
            withHits(lib, told(lib, "etdrtdtdtdt_247", "Tool gate", P::Door, 55, kToolGateSays),
                     "etdrtdtdtdt_247", {"thit"}));
  StagedRow toolTwin = kToolGate;
  toolTwin.twin = true;
  PropArt tt = told(lib, "erjstgicopy_20", "Tool gate", P::Door, 55, kToolGateSays, 210, 120, {0, 0});
  // The two hotspots are 118 wide and only 96 apart across, so it is the height that keeps them
  // from overlapping: they are 68 apart and 44 high.
  tt.extra.push_back(goButton(lib, "zoom3", "The gate", P::Lens, -48, -34));
  tt.extra.push_back(goButton(lib, "zoom4", "Underneath", P::Gap, 48, 34));
  addStaged(lib, "erjstgicopy_20", toolTwin, tt);

  PropArt lg = withHits(lib, told(lib, "stkjrkcopy_251", "Lever gate", P::Door, 30, kLeverGateSays),
                        "stkjrkcopy_251", {"lhit"});
  lg.buttonSymbol = "Go_room2";
  // Registered once and used by both the gate and its twin through buttonSymbol. It does not go
  // through goButton, whose hotspots are 118 by 44 instead of 80 by 80.
  addSceneButton(lib, "Go_room2", platform::pictured(platform::hotspot(80, 80, "Room 2"), P::Doorway));
  addStaged(lib, "stkjrkcopy_251", kLeverGate, lg);
  StagedRow gateTwin = kLeverGate;
  gateTwin.twin = true;
  PropArt gt = told(lib, "stkjrk_21", "Lever gate", P::Door, 30, kLeverGateSays, 210, 120, {0, 24});
  gt.buttonSymbol = "Go_room2";
  gt.extra.push_back(goButton(lib, "zoom6", "The gate", P::Lens, 0, -34));
  addStaged(lib, "stkjrk_21", gateTwin, gt);
}

// Registers the lever niche as a close-up and a twin that share the flag, the reward and the
// texts. The lever appears on frame 33, and taking it sets lever_taken1, whichever clip it is
// taken from.
void addNiche(platform::Library& lib) {
  const std::vector<Span> says = {{1, 1, "Something lies deep in the niche."},
                                  {2, 32, "The magnet pulls it out..."},
                                  {33, 33, "A lever."}};
  // `cc`: what the lever rests on, gone with it.
  lib.add("Niche_cc", stillShape(platform::label(90, 22, "a brass hook", 14)));
  PropArt niche = withHits(lib, told(lib, "dtwetwetrewt_249", "Lever niche", P::Hatch, 33, says),
                           "dtwetwetrewt_249", {"rhit"});
  // The hook is placed on frame 33 only, the same frame as the reward, so it is not seen before
  // the lever is.
  niche.extra.push_back(platform::place("Niche_cc", "cc", 0, 30, 33, 33, 4));
  addTarget(lib, "dtwetwetrewt_249",
            {.flag = "readymagnet_hitted",
             .release = 32,
             .rest = 33,
             .item = kLever1,
             .itemFlag = "lever_taken1",
             .companions = {"cc"}},
            niche);
  PropArt twin = told(lib, "ast_14", "Lever niche", P::Hatch, 33, says, 210, 120, {50, 0});
  // The 50 here matches the {50, 0} given to `told` above, as the close-up's 0 goes with its
  // default; move the two together or the hook parts from the lever.
  twin.extra.push_back(platform::place("Niche_cc", "cc", 50, 30, 33, 33, 4));
  twin.extra.push_back(goButton(lib, "zoom5", "Inside", P::Hollow, -50, -34));
  // zoom5 is a companion as well, so the button to the close-up goes away with the lever, when
  // nothing is left to fetch there.
  addTarget(lib, "ast_14",
            {.flag = "readymagnet_hitted",
             .rest = 33,
             .item = kLever1,
             .itemFlag = "lever_taken1",
             .companions = {"cc", "zoom5"},
             .twin = true},
            twin);
}

// Two steps in a fixed order: the magnet goes on first and the clip rests on 10, then the wire
// ties it and the clip rests on 23. Only there is the Tied Magnet offered, as one new item with
// its own flag.
void addStick(platform::Library& lib) {
  addStaged(lib, "arecopy_257",
            {.steps = {{.flag = "magnet_hitted", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a2"},
                       {.flag = "thread_hitted", .lockOn = 11, .lockOff = 22, .rest = 23}},
             .item = kTiedMagnet,
             .itemFlag = "readymagnet_taken"},
            withHits(lib,
                     told(lib, "arecopy_257", "Stick", P::Stick, 23,
                          {{1, 1, "A stick with a notch. Fix a magnet to it?"},
                           {2, 9, "Fixing the magnet..."},
                           {10, 10, "It needs tying on with a wire."},
                           {11, 22, "Tying..."},
                           {23, 23, "A magnet on a stick."}}),
                     "arecopy_257", {"mhit", "thit"}));
}

// Registers the Stone box in two sizes, the niche that gives the four lighter Stones, and the
// slots that take those and give the first Joystick. Both boxes use open3 and stone_taken3, so
// they stand for one box with one Stone.
void addStones(platform::Library& lib) {
  for (const char* box : {"gfdrgtsfser444_177", "yeaeu_253"}) {
    // Converted to std::string so that the text is compared; == on two const char* would compare
    // addresses.
    bool first = std::string(box) == "gfdrgtsfser444_177";
    PropArt a = told(lib, box, "Stone box", P::Box, 13,
                     {{1, 1, "A small box. Tap to open it."}, {2, 12, "Opening..."}, {13, 13, "Open."}},
                     first ? 220 : 300, first ? 120 : 190, {first ? -40.0 : 0.0, 0});
    if (first) a.extra.push_back(goButton(lib, "zoom14", "Closer look", P::Lens, 60, 0));
    addOpenable(lib, box,
                {.flag = "open3", .release = 12, .rest = 13, .item = kStone3, .itemFlag = "stone_taken3"}, a);
  }
  // The niche's marks show the Stones 10 to 13 taken so far, in their colours.
  PropArt niche = withHits(lib,
                           told(lib, "htk_261", "Stone niche", P::Altar, 125,
                                {{1, 1, "Four marks. A tool fits the keyhole."},
                                 {2, 7, "Unlocking..."},
                                 {8, 8, "A hollow for the black stone."},
                                 {9, 124, "The niche turns..."},
                                 {125, 125, "Four stones come out."}},
                                420, 200, {-114, -30}),
                           "htk_261", {"mhit", "thit"});
  // The steps wait for the Tool and then the black Stone; the stone_taken flags appear only in the
  // marks, which tell the player how many room Stones are found. The first reward sits in item and
  // the other three in moreItems, each with its own flag, so they can be taken one at a time.
  StagedRow row{
      .steps = {{.flag = "tool_hitted2", .lockOn = 2, .lockOff = 7, .rest = 8, .label = "a2"},
                {.flag = "mainstone_hitted", .lockOn = 9, .lockOff = 124, .rest = 125}},
      .item = kNicheStone1,
      .itemFlag = "rstone_taken1",
      .moreItems = {
          {kNicheStone2, "rstone_taken2"}, {kNicheStone3, "rstone_taken3"}, {kNicheStone4, "rstone_taken4"}}};
  addMarks(lib, niche, row, "htk_261", 's', kStone1, "stone_taken",
           {.x0 = -120, .y = 60, .step = 48, .size = 34});
  addStaged(lib, "htk_261", row, niche);
  // The slots show the Stones 23 to 26 put in, then give the Joystick.
  PropArt slots = withHits(
      lib,
      told(lib, "sjstkrt_229", "Stone slots", P::Slot, 14,
           {{1, 1, "Four empty slots for stones."}, {2, 13, "Click, click..."}, {14, 14, "Open."}}, 360, 190),
      "sjstkrt_229", {"rhit"});
  // The only step waits for allrstone_hitted, while the marks follow rstone_hitted1 to 4 singly.
  // With three Stones in, three marks show and the clip is still on frame 1.
  StagedRow slotRow{.steps = {{.flag = "allrstone_hitted", .lockOn = 2, .lockOff = 13, .rest = 14}},
                    .item = kJoystick1,
                    .itemFlag = "joystick_taken"};
  addMarks(lib, slots, slotRow, "sjstkrt_229", 'r', kNicheStone1, "rstone_hitted",
           {.x0 = -105, .y = 30, .step = 70, .size = 40});
  addStaged(lib, "sjstkrt_229", slotRow, slots);
}

// Registers two nested clips: the battery compartment geah_221 sits inside the joystick eaer_218.
// Tapping the base sets open4 and shows the compartment on frame 2; the compartment then runs its
// own 50 frames up to open6, and `shut` moves the joystick on to frame 3, where the powered one is
// offered.
void addJoystick(platform::Library& lib) {
  // The compartment's last frame sends the joystick clip on to frame 3, once
  // the compartment itself has finished running its frame.
  auto shut = [](engine::GameMc& g) {
    // A weak pointer, so a waiting callback does not keep the game alive. If the game is gone when
    // it runs, lock() gives null, the cast stays null and nothing happens.
    std::weak_ptr<platform::DisplayObject> weak = g.weak_from_this();
    // Deferred because frame 3 no longer holds the compartment: jumping there at once would remove
    // the clip whose frame is still being run.
    platform::rt().loop().setTimeout(0, [weak] {
      auto game = std::dynamic_pointer_cast<engine::GameMc>(weak.lock());
      // The clip is looked up again when the callback runs, and moved only if it is still on frame
      // 2, so one that has gone or has already moved on is left as it is.
      if (auto* j = game ? game->as<platform::Clip>("bmc1") : nullptr; j && j->currentFrame() == 2)
        j->gotoAndStop(3);
    });
  };
  // Each step starts one frame after the last one rests: 12 then 13, 22 then 23, 34 then 35. The
  // first and last steps wait for a tap, the two between for a battery, and battery_hitted1 has to
  // come before battery_hitted2.
  addStaged(lib, "geah_221",
            {.steps = {{.flag = "open5", .lockOn = 2, .lockOff = 11, .rest = 12, .label = "a2", .tap = true},
                       {.flag = "battery_hitted1", .lockOn = 13, .lockOff = 21, .rest = 22, .label = "a3"},
                       {.flag = "battery_hitted2", .lockOn = 23, .lockOff = 33, .rest = 34, .label = "a4"},
                       {.flag = "open6", .lockOn = 35, .lockOff = 49, .rest = 50, .tap = true}},
             .atLast = shut},
            withHits(lib,
                     told(lib, "geah_221", "Battery compartment", P::Battery, 50,
                          {{1, 1, "A battery cover. Tap it."},
                           {2, 11, "Opening..."},
                           {12, 12, "Room for two batteries."},
                           {13, 21, "One battery in..."},
                           {22, 22, "One more battery."},
                           {23, 33, "Second battery in..."},
                           {34, 34, "Full. Tap to shut the cover."},
                           {35, 49, "Shutting..."},
                           {50, 50, "Shut."}},
                          240, 110),
                     "geah_221", {"bhit"}));
  PropArt joy = told(lib, "eaer_218", "Joystick", P::Joystick, 3,
                     {{1, 1, "The joystick's base is screwed shut. Tap it."},
                      {2, 2, "Open: a battery compartment."},
                      {3, 3, "A second joystick, powered up."}},
                     420, 280, {0, -60});
  // Present on frame 2 only, so the compartment exists just between open4 and open6.
  joy.extra.push_back(platform::place("geah_221", "bmc2", 0, 30, 2, 2, 3));
  // The rests 1, 2 and 3 are neighbours with no frames between them to lock, so lockOn is 0 in
  // both steps. The second step has no tap of its own: it follows open6, which the compartment's
  // last step uses.
  addStaged(lib, "eaer_218",
            {.steps = {{.flag = "open4", .lockOn = 0, .rest = 2, .tap = true},
                       {.flag = "open6", .lockOn = 0, .rest = 3}},
             .item = kPoweredJoystick,
             .itemFlag = "rjoystick_taken"},
            joy);
}

void addHoles(platform::Library& lib) {
  // Two clips show the same holes; only `holeMc` on "zoom18" takes the items.
  const struct {
    // release is the last driving frame and rest the one after it. The clips are alike up to frame
    // 25; the second just drives one frame longer, to 41 instead of 40.
    const char* symbol;
    int release, rest;
    double w, h;
  } holes[] = {{.symbol = "hdgdsgs_179", .release = 40, .rest = 41, .w = 340, .h = 200},
               {.symbol = "rhstjsrsth_254", .release = 41, .rest = 42, .w = 240, .h = 130}};
  for (auto& h : holes) {
    PropArt a = withHits(lib,
                         told(lib, h.symbol, "Holes in the floor", P::Hatch, h.rest,
                              {{1, 1, "A hole shaped like a toy car."},
                               {2, 10, "The car rolls in..."},
                               {11, 11, "A socket for a joystick."},
                               {12, 24, "Plugged in..."},
                               {25, 25, "Tap to drive the car."},
                               {26, h.release, "Driving..."}},
                              h.w, h.h),
                         h.symbol, {"chit", "jhit"});
    // The card shows on the rest frame only, so the code is hidden until the car has been driven.
    // Its text is made from kChestCode, the same vector the chest's lock checks, so a new code
    // needs changing in one place.
    a.extra.push_back(codeCard(lib, std::string(h.symbol) + ".code", "Four-dial chest (room 3)",
                               {codeText(kChestCode)}, h.rest, h.rest, {0, 10}));
    // No item is given at the end: the prize is the code card, and open7 is also the gate of the
    // chest's lock in locks.cpp.
    addStaged(lib, h.symbol,
              {.steps = {{.flag = "car_hitted", .lockOn = 2, .lockOff = 10, .rest = 11, .label = "a2"},
                         {.flag = "joystick_hitted", .lockOn = 12, .lockOff = 24, .rest = 25, .label = "a3"},
                         {.flag = "open7", .lockOn = 26, .lockOff = h.release, .rest = h.rest, .tap = true}}},
              a);
  }
}

void addEndProps(platform::Library& lib) {
  PropArt fuse =
      withHits(lib,
               told(lib, "Symbol100_170", "Fuse slot", P::Fuse, 25,
                    {{1, 1, "An empty fuse slot."}, {2, 24, "The fuse clicks in..."}, {25, 25, "Power!"}}),
               "Symbol100_170", {"fhit"});
  // Built from the vector the eight-dial lock checks, and shown on 25 only, once the fuse is in.
  fuse.extra.push_back(codeCard(lib, "Symbol100_170.code", "Eight-dial lock (room 3)",
                                {codeText(kEightDialCode)}, 25, 25, {0, 10}));
  addTarget(lib, "Symbol100_170", {.flag = "fuse_hitted", .release = 24, .rest = 25}, fuse);
  // The other steps that run frames give a lockOff one less than their rest. Here it is 0, so no
  // frame is named to end the lock begun at 19: the gate plays through to 92 and, as the exit,
  // ends the level.
  addStaged(lib, "haees_233",
            {.steps = {{.flag = "lever_hitted2", .lockOn = 2, .lockOff = 17, .rest = 18, .label = "a2"},
                       {.flag = "open9", .lockOn = 19, .lockOff = 0, .rest = 92, .tap = true}},
             .exit = true},
            withHits(lib,
                     told(lib, "haees_233", "Final gate", P::Door, 92,
                          {{1, 1, "The way out. A lever is missing."},
                           {2, 17, "The lever slides in..."},
                           {18, 18, "Tap the gate to pull the lever."},
                           {19, 92, "The gate opens..."}},
                          300, 230),
                     "haees_233", {"lhit"}));
  // These rows give an id but no taken flag, unlike the rewards above; wire_taken and
  // battery_taken1 stand in the rows of items.cpp.
  addToldHolders(lib, tables().items,
                 {{.symbol = "rhaaet_12", .item = kWire, .caption = "A coil of wire", .picture = P::Crate},
                  {.symbol = "rhnjs_169", .item = kBattery1, .caption = "A battery", .picture = P::Crate}},
                 {.total = 1});
  addLinkButton(lib, "dfcdcopy_2",
                platform::pictured(platform::button(170, 60, "Game portal 1", {}, kButtonFace), P::Computer),
                "portalPage1", "walkthroughs/developer.html#portal-1");
  addLinkButton(lib, "gtrf_3",
                platform::pictured(platform::button(170, 60, "Game portal 2", {}, kButtonFace), P::Computer),
                "portalPage2", "walkthroughs/developer.html#portal-2");
}

}  // namespace

// No group uses a symbol that another group registers; the one nested pair, the compartment inside
// the joystick, stays within addJoystick.
void addProps(platform::Library& lib) {
  addGates(lib);
  addNiche(lib);
  addStick(lib);
  addStones(lib);
  addJoystick(lib);
  addHoles(lib);
  addEndProps(lib);
}

}  // namespace level10
