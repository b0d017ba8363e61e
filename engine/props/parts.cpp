// Small parts that levels' props share: clue cards, slot clips, drop areas.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

Placement codeCard(Library& lib, const std::string& symbol, const std::string& caption,
                   std::vector<std::string> lines, int from, int to, Point at, double w, double h) {
  Symbol s = shapeSymbol(pictured(clue(w, h, caption, std::move(lines)), Picture::Card));
  s.make = [] {
    auto d = make<DisplayObject>();
    d->mouseEnabled = false;
    return d;
  };
  lib.add(symbol, s);
  return place(symbol, "clue", at.x, at.y, from, to, 4);
}

PropArt withHit(PropArt a, const std::string& hit) {
  a.hitName = hit;
  return a;
}

void addSlot(Library& lib, const std::string& symbol, const std::string& used, int release, int rest,
             const Item& item) {
  PropArt a;
  a.look = panelPicture(70, 70, "", Picture::Slot);
  // The placed item shows from the moment it drops in.
  std::string pic = symbol + ".in";
  Look l = itemIcon(item, true);
  l.w = l.h = 56;
  l.caption = "";
  lib.add(pic, stillShape(l));
  a.extra.push_back(place(pic, "in", 0, 0, 2, rest, 4));
  addTarget(lib, symbol, {.flag = used, .release = release, .rest = rest}, a);
}

}  // namespace engine
