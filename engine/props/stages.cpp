// Clips whose kinds follow one another on one timeline.
#include "engine/props/stages.h"

#include <algorithm>
#include <type_traits>

#include "engine/props/answer_text.h"
#include "engine/props/registry.h"
#include "platform/answers.h"

namespace engine {

using namespace platform;

namespace {

// Turns a row of stages into one clip: each stage becomes a Stage whose scripts StageHost runs,
// plus children cut to that stage's frames. The wait kind is written here, showing its marks and
// then stopping or skipping to the next stage; the other kinds come from their own functions. A
// stage is held by its host, so its scripts may keep pointers to both.
class WaitStage : public Stage {
 public:
  WaitStage(WaitRow row, int frame, int next) : row_(std::move(row)), frame_(frame), next_(next) {}
  void attach(StageHost& host) override {
    host.script(frame_, [this, &host] {
      for (auto& m : row_.marks)
        if (platform::DisplayObject* d = host.getChildByName(m.child)) d->visible = Data::flag(m.flag);
      host.stopOrSkip(row_.flag, next_);
    });
    if (row_.lockOn) host.lockBetween(row_.lockOn, row_.lockOff);
  }

 private:
  WaitRow row_;
  int frame_, next_;
};

std::shared_ptr<Stage> makeStage(const ClipStage& s) {
  if (auto* d = std::get_if<DialLockRow>(&s.kind)) return dialStage(*d);
  if (auto* t = std::get_if<TileSwapRow>(&s.kind)) return tileStage(*t);
  if (auto* p = std::get_if<PressRow>(&s.kind)) return pressStage(*p);
  // A wait stage hands over at to + 1, so it needs a finite end. A kind added to the variant needs
  // its own branch above, or std::get throws here.
  return std::make_shared<WaitStage>(std::get<WaitRow>(s.kind), s.from, s.to + 1);
}

std::vector<Placement> childrenOf(Library& lib, const std::string& symbol, const ClipStage& s,
                                  const PropArt& art) {
  std::vector<Placement> own;
  if (auto* d = std::get_if<DialLockRow>(&s.kind)) own = dialChildren(lib, symbol, *d, art);
  if (auto* t = std::get_if<TileSwapRow>(&s.kind)) own = tileChildren(lib, symbol, *t, art);
  if (auto* p = std::get_if<PressRow>(&s.kind)) own = pressChildren(lib, symbol, *p, art);
  // A stage's children stand on its own frames only.
  std::vector<Placement> kept;
  for (auto& p : own) {
    // In a stage on 5 to 20, a child placed from 1 without end stands on 5 to 20, and one placed
    // only on 30 is dropped.
    p.from = std::max(p.from, s.from);
    p.to = std::min(p.to, s.to);
    if (p.from <= p.to) kept.push_back(p);
  }
  return kept;
}

}  // namespace

void addStages(Library& lib, const std::string& symbol, StagesRow row, PropArt art) {
  std::vector<Placement> own;
  int total = 1;
  // The art is fitted to every stage first, since the children below are laid out from it.
  for (auto& s : row.stages) {
    if (auto* d = std::get_if<DialLockRow>(&s.kind)) fitDials(art, *d);
    if (auto* p = std::get_if<PressRow>(&s.kind)) fitPresses(art, *p);
  }
  for (auto& s : row.stages) {
    for (auto& p : childrenOf(lib, symbol, s, art)) own.push_back(p);
    // An open-ended stage counts by its first frame, so INT_MAX never becomes the clip's length.
    total = std::max(total, s.to == INT_MAX ? s.from : s.to);
  }
  if (!row.done.empty()) setDoneFlag(lib, symbol, row.done);
  for (auto& s : row.stages)
    std::visit(
        [&](const auto& kind) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(kind)>, WaitRow>)
            platform::setAnswer(lib, symbol, answerText(kind));
        },
        s.kind);
  addPropSymbol(
      lib, symbol, total, art,
      [row] {
        // Built inside the factory, so clips of one symbol do not share tile picks.
        std::vector<StageHost::Entry> entries;
        for (auto& s : row.stages) entries.push_back({makeStage(s), s.from, s.to});
        return make<StageHost>(std::move(entries));
      },
      own, true, row.labels);
}

}  // namespace engine
