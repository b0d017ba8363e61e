#include <algorithm>
#include <climits>

#include "flagtable/art.h"
#include "flagtable/level.h"
#include "platform/place_view.h"

namespace flagtable {

namespace {

// Above the scene's backdrop, under every clip the scene places.
constexpr int kPlaceDepth = 5;

// What the room's hotspot that opens the view is drawn as.
platform::Picture pictureOf(const Tables& t, const std::string& label) {
  for (auto& s : t.scenes)
    for (auto& h : s.hotspots)
      if (h.target == label && h.picture != platform::Picture::None) return h.picture;
  return platform::Picture::None;
}

// An item holder: a clip whose one child is the item it offers.
bool isHolder(const platform::Library& lib, const platform::Placement& c) {
  const platform::Symbol* s = lib.find(c.symbol);
  if (!s || s->timeline.placements.size() != 1) return false;
  const std::string& child = s->timeline.placements.front().symbol;
  return child.size() > 4 && child.compare(child.size() - 4, 4, "Item") == 0;
}

// The level's own plain drawing of the place (a shelf board), without writing on it.
bool drawsPlace(const platform::Library& lib, const platform::Placement& c, platform::Picture p) {
  const platform::Symbol* s = lib.find(c.symbol);
  return s && s->timeline.placements.empty() && s->look.kind == platform::LookKind::Shape &&
         s->look.picture == p && s->look.texts.empty() && s->look.caption.empty();
}

}  // namespace

platform::PlaceView placeIn(platform::Picture picture) {
  // Between the side arrows, below the top bar, above the strip and clear of the back button.
  const platform::Rect area{70, layout::kSceneTop, layout::kWidth - 140,
                            layout::kSceneBottom - layout::kSceneTop};
  return platform::placeView(picture, area);
}

Tables withPlaces(platform::Library& lib, Tables t) {
  for (auto& s : t.scenes) {
    if (s.form != Form::Zoom) continue;
    platform::Picture p = pictureOf(t, s.label);
    if (p == platform::Picture::None) continue;
    if (!std::all_of(s.clips.begin(), s.clips.end(),
                     [&](auto& c) { return isHolder(lib, c) || drawsPlace(lib, c, p); }))
      continue;
    platform::PlaceView pv = placeIn(p);
    std::string symbol = "ft_place_" + s.label;
    lib.add(symbol, platform::placeSymbol(p, pv));
    int n = 0, k = 0;
    bool own = false;
    for (auto& c : s.clips) {
      if (isHolder(lib, c)) {
        ++n;
        continue;
      }
      // The level's drawing becomes the place, drawn large; its instance keeps its name.
      c.symbol = symbol, c.x = pv.place.x, c.y = pv.place.y, c.depth = kPlaceDepth;
      own = true;
    }
    if (!own)
      s.clips.insert(s.clips.begin(),
                     platform::place(symbol, "place", pv.place.x, pv.place.y, 1, INT_MAX, kPlaceDepth));
    // What it holds rests on it, side by side; an item stands by its centre in its holder.
    for (auto& c : s.clips)
      if (isHolder(lib, c)) {
        platform::Point at = platform::restPoint(pv, k++, n, kItemSize);
        c.x = at.x, c.y = at.y;
      }
  }
  return t;
}

}  // namespace flagtable
