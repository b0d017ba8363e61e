#include "platform/compose.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/room_space.h"

namespace platform {

namespace {

using art::Life;
using art::Stand;

constexpr double kWallHeight = 260;  // centimetres of wall a room shows above its floor line
constexpr double kEyeHeight = 150;   // where a wall piece's middle hangs
constexpr double kGap = 8;           // pixels between two pieces side by side, at least
constexpr double kClear = 6;         // pixels between a wall piece and what stands under it
constexpr double kFarthest = 0.15;   // the smallest scale tried
constexpr double kDip = 3;           // how far a small thing stands into the box of what it stands on

// What the surfaces of a room hold first: a table, a desk, a shelf, a chest.
constexpr Picture kFirstHolders[] = {Picture::Table, Picture::Desk, Picture::Shelf, Picture::Chest};

int holderRank(Picture p) {
  auto it = std::find(std::begin(kFirstHolders), std::end(kFirstHolders), p);
  return static_cast<int>(it - std::begin(kFirstHolders));
}

bool standsOnFloor(const Life& l) { return l.stand == Stand::Floor || l.stand == Stand::Ground; }

// One column of the back wall: a floor piece (or a wall piece hung by itself)
// with what hangs above it and what stands on it.
struct Column {
  int base = -1;
  std::vector<int> above;  // wall pieces hung over it
  double width = 0;
};

// What a row lays side by side: a box's width and the height it stands over.
struct Span {
  double width, top, bottom;
};

// Lays `spans` side by side in their order across [left, right], each clear
// of what is taken where it stands, spread out where there is room: their
// left edges, or none when they do not fit. Forced, they always get places,
// evenly across the row whatever they cover.
std::optional<std::vector<double>> spread(const std::vector<Span>& spans, double left, double right,
                                          const std::vector<Rect>& taken, bool force) {
  double total = 0;
  for (const Span& s : spans) total += s.width;
  const double n = static_cast<double>(spans.size());
  if (force) {
    double gap = (right - left - total) / (n + 1), x = left + std::max(0.0, gap);
    std::vector<double> xs;
    for (const Span& s : spans) xs.push_back(x), x += s.width + gap;
    return xs;
  }
  for (double gap : {std::max(kGap, (right - left - total) / (n + 1)), kGap}) {
    std::vector<double> xs;
    double cursor = left + (gap > kGap ? gap : 0);
    bool fits = true;
    for (const Span& s : spans) {
      double x = cursor;
      for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& r : taken)
          if (r.y < s.bottom && r.y + r.h > s.top && r.x < x + s.width + kGap && r.x + r.w + kGap > x) {
            x = r.x + r.w + kGap;
            moved = true;
          }
      }
      if (x + s.width > right) {
        fits = false;
        break;
      }
      xs.push_back(x);
      cursor = x + s.width + gap;
    }
    if (fits) return xs;
  }
  return std::nullopt;
}

class Composer {
 public:
  Composer(const RoomSpace& space, const std::vector<Picture>& pieces)
      : given_(space), space_(space), pieces_(pieces) {
    for (Picture p : pieces) life_.push_back(art::lifeOf(p));
  }

  RoomLayout compose() {
    // The room as given; then, where the level fills the floor line with its
    // own things, standing behind them, further back on the floor above their
    // top; then clear of each other and the buttons only.
    std::vector<RoomSpace> tries = {given_};
    auto behind = [&tries](RoomSpace sp) {
      // Up past everything that stands across the line, and what stands across that.
      double line = sp.floor;
      for (bool raised = true; raised;) {
        raised = false;
        for (const auto* rects : {&sp.taken, &sp.buttons})
          for (const Rect& r : *rects)
            if (r.y - kClear < line && r.y + r.h > line - kClear && r.y + r.h > sp.top + 2 * kSpotMin) {
              line = r.y - kClear;
              raised = true;
            }
      }
      if (line >= sp.floor || line - sp.top <= 2 * kSpotMin) return;
      sp.floor = sp.front = line;
      tries.push_back(sp);
    };
    behind(given_);
    if (!given_.taken.empty()) {
      RoomSpace bare = given_;
      bare.taken.clear();
      tries.push_back(bare);
      behind(bare);
    }
    RoomLayout out;
    for (const RoomSpace& sp : tries) {
      space_ = sp;
      if (fits(out)) return out;
    }
    // At the farthest, they stand anyway.
    attempt(kFarthest, true, out, true);
    return out;
  }

 private:
  const RoomSpace given_;
  RoomSpace space_;
  const std::vector<Picture>& pieces_;
  std::vector<Life> life_;

  // From the nearest view back, the first scale at which everything stands
  // apart; wall pieces at eye height if they can, else higher over what stands under them.
  bool fits(RoomLayout& out) {
    double tallest = kWallHeight;
    for (const Life& l : life_)
      if (standsOnFloor(l)) tallest = std::max(tallest, l.height * 1.05);
    for (double s = (space_.floor - space_.top - kClear) / tallest; s > kFarthest; s *= 0.93)
      if (attempt(s, false, out) || attempt(s, true, out)) return true;
    return false;
  }

  double frontHeight() const { return space_.front - space_.floor - kClear; }

  // The hot spot's size at scale s: the drawing's, never under the least a finger takes.
  Point sizeAt(std::size_t i, double s) const {
    return {std::max(kSpotMin, life_[i].width * s), std::max(kSpotMin, life_[i].height * s)};
  }

  bool attempt(double s, bool raise, RoomLayout& out, bool force = false) {
    const std::size_t n = pieces_.size();
    out.scale = s;
    out.pieces.assign(n, {});
    std::vector<Point> size(n);
    for (std::size_t i = 0; i < n; ++i) size[i] = sizeAt(i, s);

    // What stands on the floor: floor pieces, and small things too big for the floor in front.
    std::vector<bool> floorPiece(n), wallPiece(n);
    std::vector<int> small;
    for (std::size_t i = 0; i < n; ++i) {
      if (standsOnFloor(life_[i]))
        floorPiece[i] = true;
      else if (life_[i].stand == Stand::Wall)
        wallPiece[i] = true;
      else
        small.push_back(static_cast<int>(i));
    }
    // Every box's height and its top, once it stands: floor pieces on the floor line.
    auto box = [&](std::size_t i) -> Rect& { return out.pieces[i].box; };
    for (std::size_t i = 0; i < n; ++i) {
      box(i).w = size[i].x;
      box(i).h = size[i].y;
      if (floorPiece[i]) box(i).y = space_.floor + 2 - size[i].y;
      if (wallPiece[i]) box(i).y = std::max(space_.top, space_.floor - kEyeHeight * s - size[i].y / 2);
    }

    // Small things on the room's surfaces, the first holders first.
    std::vector<int> holders;
    for (std::size_t i = 0; i < n; ++i)
      if ((floorPiece[i] || wallPiece[i]) && life_[i].rest.any()) holders.push_back(static_cast<int>(i));
    std::stable_sort(holders.begin(), holders.end(),
                     [&](int a, int b) { return holderRank(pieces_[a]) < holderRank(pieces_[b]); });
    std::vector<std::vector<int>> held(n);
    std::vector<int> front;
    for (int t : small) {
      bool placed = false;
      for (int h : holders) {
        double room = (life_[h].rest.x1 - life_[h].rest.x0) * size[h].x;
        double used = 0;
        for (int o : held[h]) used += size[o].x + kGap / 2;
        double top = box(h).y + kDip - size[t].y;
        if (used + size[t].x > room + kGap || top < space_.top) continue;
        held[h].push_back(t);
        out.pieces[t].on = h;
        placed = true;
        break;
      }
      if (placed) continue;
      if (size[t].y <= frontHeight())
        front.push_back(t);
      else {
        floorPiece[t] = true;
        box(t).y = space_.floor + 2 - size[t].y;
      }
    }
    // The top of a column: its base and what stands on it.
    auto topOf = [&](int base) {
      double y = box(base).y;
      for (int t : held[base]) y = std::min(y, box(base).y + kDip - size[t].y);
      return y;
    };

    // Columns along the back wall, in the order given; a wall piece hangs
    // over a floor piece it clears (raised if it must), else by itself.
    std::vector<Column> columns;
    std::vector<int> columnOf(n, -1);
    for (std::size_t i = 0; i < n; ++i)
      if (floorPiece[i]) {
        columnOf[i] = static_cast<int>(columns.size());
        columns.push_back({static_cast<int>(i), {}, size[i].x});
      }
    for (std::size_t i = 0; i < n; ++i) {
      if (!wallPiece[i]) continue;
      bool hung = false;
      for (Column& c : columns) {
        if (!c.above.empty() || !floorPiece[static_cast<std::size_t>(c.base)]) continue;
        double limit = topOf(c.base) - kClear;
        double y = std::min(box(i).y, limit - size[i].y);
        if ((y < box(i).y && !raise) || topOf(static_cast<int>(i)) - box(i).y + y < space_.top) continue;
        box(i).y = y;
        c.above.push_back(static_cast<int>(i));
        c.width = std::max(c.width, size[i].x);
        hung = true;
        break;
      }
      if (hung) continue;
      // By itself, between the floor pieces around it in the order given.
      Column c{static_cast<int>(i), {}, size[i].x};
      std::size_t at = columns.size();
      for (std::size_t k = 0; k < columns.size(); ++k)
        if (static_cast<std::size_t>(columns[k].base) > i) {
          at = k;
          break;
        }
      columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), c);
    }
    for (Column& c : columns) {
      double things = 0;
      for (int t : held[static_cast<std::size_t>(c.base)]) things += size[t].x + kGap / 2;
      c.width = std::max(c.width, things);
    }

    // Side by side across the wall, and the small things on the floor in front,
    // each clear of what the level stands in the room where it stands.
    std::vector<Span> spans, frontSpans;
    for (const Column& c : columns) {
      double top = topOf(c.base), bottom = box(c.base).y + size[static_cast<std::size_t>(c.base)].y;
      for (int w : c.above) top = std::min(top, topOf(w));
      spans.push_back({c.width, top, bottom});
    }
    for (int t : front) frontSpans.push_back({size[t].x, space_.front - size[t].y, space_.front});
    std::vector<Rect> taken = space_.taken;
    taken.insert(taken.end(), space_.buttons.begin(), space_.buttons.end());
    auto xs = spread(spans, space_.left, space_.right, taken, force);
    auto fxs = spread(frontSpans, space_.left, space_.right, taken, force);
    if (!xs || !fxs) return false;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const Column& c = columns[k];
      double mid = (*xs)[k] + c.width / 2;
      auto centre = [&](int i) { box(i).x = mid - size[i].x / 2; };
      centre(c.base);
      for (int w : c.above) centre(w);
    }
    for (std::size_t k = 0; k < front.size(); ++k) {
      box(front[k]).x = (*fxs)[k];
      box(front[k]).y = space_.front - size[front[k]].y;
    }
    // Small things along their holder's rest, their feet on it.
    for (std::size_t h = 0; h < n; ++h) {
      if (held[h].empty()) continue;
      const Rect& b = box(h);
      double from = b.x + life_[h].rest.x0 * b.w, to = b.x + life_[h].rest.x1 * b.w;
      double width = 0;
      for (int t : held[h]) width += size[t].x + kGap / 2;
      width -= kGap / 2;
      double tx = (from + to) / 2 - width / 2;
      double foot = std::min(b.y + life_[h].rest.y * b.h, b.y + kDip);
      for (int t : held[h]) {
        box(t).x = std::clamp(tx, space_.left, space_.right - size[t].x);
        box(t).y = foot - size[t].y;
        tx += size[t].x + kGap / 2;
      }
    }
    return true;
  }
};

}  // namespace

RoomSpace roomSpace(Rect room) {
  // The frame as the room's backdrop draws it, and its name plate in the top-left corner.
  double frame = std::clamp(std::min(room.w, room.h) * 0.03, 2.0, 6.0) * 1.5;
  return {room.x + frame + 4, room.x + room.w - frame - 4, room.y + frame + 18, floorLine(room),
          room.y + room.h - 66};
}

RoomLayout composeRoom(Rect room, const std::vector<Picture>& pieces) {
  return composeRoom(roomSpace(room), pieces);
}

RoomLayout composeRoom(const RoomSpace& space, const std::vector<Picture>& pieces) {
  return Composer(space, pieces).compose();
}

Rect symbolArea(const Library& lib, const std::string& symbol) {
  // A symbol's own parts, a few deep.
  auto area = [&lib](const std::string& name, int depth, auto& self) -> Rect {
    const Symbol* s = lib.find(name);
    if (!s || depth > 4) return {};
    // A line of text says what the thing is; it takes no room of the room's.
    Rect b = s->look.kind == LookKind::Label ? Rect{} : art::lookBox(s->look);
    for (const Placement& p : s->timeline.placements) {
      if (p.from > 1 || p.to < 1) continue;
      Rect c = self(p.symbol, depth + 1, self);
      if (c.empty()) continue;
      c.x += p.x;
      c.y += p.y;
      b = b.empty() ? c : b.united(c);
    }
    return b;
  };
  return area(symbol, 0, area);
}

Point restPoint(Picture piece, Rect box, int k, int n, double size) {
  art::Rest rest = art::lifeOf(piece).rest;
  if (!rest.any()) rest = {0.2, 0.8, 0.92};
  double from = box.x + rest.x0 * box.w, to = box.x + rest.x1 * box.w;
  double step = (to - from) / std::max(1, n);
  double foot = box.y + rest.y * box.h;
  return {from + step * (k + 0.5), foot - size / 2};
}

}  // namespace platform
