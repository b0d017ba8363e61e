// Level 2's path puzzle (`rae_225`, `puzzleMc2` on "zoom26"): frame 1 takes
// the Man and the Coffin; frame 2 is a path to draw through all 23 nodes,
// from node 1, each step to an offered neighbour that is not yet visited.
#include <cmath>
#include <numbers>

#include "engine/props/kinds.h"
#include "engine/props/panel_slots.h"
#include "engine/props/registry.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "levels/level02/path_board.h"
#include "platform/symbols.h"

namespace level02 {

using namespace engine;
using namespace platform;

namespace {

// Where each node stands, in the clip's units.
const Point kAt[PathBoard::kNodes + 1] = {
    {},          {-280, 0},  {-210, 0}, {-160, -64}, {-160, 64}, {-110, -120}, {-160, 136}, {-100, -48},
    {-30, -120}, {-10, -64}, {-50, -8}, {-60, 64},   {-60, 136}, {60, -112},   {40, 8},     {50, 88},
    {0, 144},    {130, -88}, {165, -4}, {120, 48},   {110, 136}, {270, 32},    {210, 104},  {175, 60},
};

// Joins the clip to its rules: PathBoard decides what a tap does, and this class copies the
// board's states to the node clips and leaves the scene when the path is complete.
class Path : public Prop {
 public:
  void init() override {
    // "allitems_hitted" is stored by the rule that takes the Man and the Coffin, so coming back
    // after both are placed leads on to the path.
    addFrameScript(1, [this] { stopOrSkip("allitems_hitted", 2); });
    addFrameScript(2, [this] { start(); });
  }

 private:
  void start() {
    stop();
    // A finished puzzle is not set up again; the player is sent to "main2", as after the last tap.
    if (Data::flag("puzzlesolved10")) {
      if (engine::GameMc* g = game()) g->goScene("main2");
      return;
    }
    // The board lives in this object and is not stored, so a half-drawn path starts again at node
    // 1 whenever this script runs.
    board_.reset();
    // The handler keeps its own copy of k, since the loop variable is gone by the time a tap
    // arrives.
    for (int k = 1; k <= PathBoard::kNodes; ++k) wire(node(k), "swapfun", [this, k](Event&) { swapfun(k); });
    show();
  }
  // A tap on a node that is not offered changes nothing in the board, so the redraw after it shows
  // the same picture.
  void swapfun(int k) {
    board_.tap(k);
    show();
    if (!board_.solved()) return;
    // Stored before the scene changes, because the exit prop is triggered by this flag.
    store("puzzlesolved10");
    Data::enablefalse();  // held through the exit until the level ends
    if (engine::GameMc* g = game()) g->goScene("main2");
  }
  void show() {
    for (int k = 1; k <= PathBoard::kNodes; ++k)
      if (auto* n = child<Clip>(node(k))) {
        // The state doubles as the frame number: 1 unvisited, 2 visited, 3 offered. The enum in
        // PathBoard and the frame order in addPath must therefore agree.
        int s = board_.state[static_cast<std::size_t>(k)];
        n->gotoAndStop(s);
        n->buttonMode = s == PathBoard::Offered;
      }
  }
  static std::string node(int k) { return "M" + std::to_string(k); }
  PathBoard board_;
};

// Used for the edges, which are decoration and must not take taps meant for the nodes.
DisplayPtr still() {
  auto d = make<DisplayObject>();
  d->mouseEnabled = false;
  return d;
}

}  // namespace

void addPath(Library& lib) {
  PropArt a;
  a.look = panel(640, 330, "", {}, kPanelFace);
  addPanelSlots(lib, a, tables().items,
                {{.symbol = "edfef_230", .release = 8, .rest = 9, .item = kMan, .at = {-60, 0}},
                 {.symbol = "fgbgj_227", .release = 9, .rest = 10, .item = kCoffin, .at = {60, 0}}},
                "item_hitted", 'i', 1, 1);
  Symbol hit = shapeSymbol(label(300, 160, ""));
  lib.add("rae_225.ihit", hit);
  // "ihit" is the target that the rule for the Man and the Coffin names; it and the request below
  // stand on frame 1 only.
  a.extra.push_back(place("rae_225.ihit", "ihit", 0, 0, 1, 1, 1));
  lib.add("rae_225.ask", stillShape(label(420, 36, "A man and a coffin belong here.", 16)));
  a.extra.push_back(place("rae_225.ask", "say", 0, 60, 1, 1, 4));
  // A line between each pair of neighbours.
  int e = 0;
  for (int k = 1; k <= PathBoard::kNodes; ++k)
    for (int n : PathBoard::rows()[static_cast<std::size_t>(k)]) {
      // Skips a pair already drawn from its lower node: 18 and 23 list each other, so the line is
      // made at k = 18 and skipped at k = 23. The lower node's row is searched because links can
      // be one-way; a lower node that does not list k back would still need its line now.
      bool twice = n < k && [&] {
        for (int m : PathBoard::rows()[static_cast<std::size_t>(n)])
          if (m == k) return true;
        return false;
      }();
      if (twice) continue;
      // The line is drawn level, turned and set at the midpoint. From node 2 at (-210, 0) to node
      // 3 at (-160, -64) it is about 81 long, turned by about -52 degrees and centred on (-185,
      // -32).
      Point p = kAt[k], q = kAt[n];
      double len = std::hypot(q.x - p.x, q.y - p.y);
      double deg = std::atan2(q.y - p.y, q.x - p.x) * 180 / std::numbers::pi;
      std::string sym = "rae_225.edge" + std::to_string(++e);
      Symbol s = shapeSymbol(shape(len, 4, 0x5C4A3A));
      // Captures the angle by value, as the symbol is made into clips after this pass of the loop
      // has ended.
      s.make = [deg] {
        auto d = still();
        d->rotation = deg;
        return d;
      };
      lib.add(sym, s);
      a.extra.push_back(place(sym, "", (p.x + q.x) / 2, (p.y + q.y) / 2, 2, 2, 2));
    }
  // Three looks per node: unvisited grey, visited green and ticked, offered gold and larger.
  lib.add("rae_225.off", shapeSymbol(shape(30, 30, 0xA8A8A8, true)));
  lib.add("rae_225.on", shapeSymbol(shape(30, 30, 0x3C9A47, true)));
  lib.add("rae_225.lit", shapeSymbol(shape(42, 42, 0xF2C230, true)));
  for (int k = 1; k <= PathBoard::kNodes; ++k) {
    std::string num = "rae_225.num" + std::to_string(k);
    lib.add(num, shapeSymbol(label(30, 30, std::to_string(k), 14)));
    std::string ticked = num + "v";
    lib.add(ticked, shapeSymbol(label(30, 30, std::to_string(k) + "\u2713", 12)));
    std::string sym = "rae_225.node" + std::to_string(k);
    auto makeNode = [] {
      auto c = make<Clip>();
      c->mouseChildren = false;  // a tap names the node
      return c;
    };
    lib.add(sym,
            clipSymbol(label(42, 42, ""),
                       frames(3, {place("rae_225.off", "", 0, 0, 1, 1), place("rae_225.on", "", 0, 0, 2, 2),
                                  place("rae_225.lit", "", 0, 0, 3, 3), place(num, "", 0, 0, 1, 1, 1),
                                  place(ticked, "", 0, 0, 2, 2, 1), place(num, "", 0, 0, 3, 3, 1)}),
                       {.make = makeNode}));
    // The name must match node(k), by which the class finds and wires the clip. Layer 3 puts the
    // nodes over the edges on layer 2.
    a.extra.push_back(place(sym, "M" + std::to_string(k), kAt[k].x, kAt[k].y, 2, 2, 3));
  }
  setDoneFlag(lib, "rae_225", "allitems_hitted");
  addPropSymbol(
      lib, "rae_225", 2, a, [] { return make<Path>(); }, {}, true);
}

}  // namespace level02
