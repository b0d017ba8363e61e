// The table from picture to drawing, and the names of the pictures.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Picture::Count);

// In the order of the enumeration.
constexpr std::array<const char*, kCount> kNames = {
#define ROOMESCAPE_PICTURE_TEXT(name) #name,
    ROOMESCAPE_PICTURES(ROOMESCAPE_PICTURE_TEXT)
#undef ROOMESCAPE_PICTURE_TEXT
};
// A list shorter than kCount would leave a null at the back, which stops the build here.
static_assert(kNames.back() != nullptr, "one name per picture");

std::array<PictureEntry, kCount> makeTable() {
  std::array<PictureEntry, kCount> t{};
  // A later group replaces an earlier one's entry for the same picture. The picture indexes the
  // table unchecked, so it must be below kCount.
  for (auto group : {furniturePictures(), itemPictures(), controlPictures()})
    for (const PictureEntry& e : group)
      if (e.draw) t[static_cast<std::size_t>(e.picture)] = e;
  return t;
}

const PictureEntry* entryFor(Picture p) {
  // Built on the first call and then kept, so the pointers handed out stay valid.
  static const std::array<PictureEntry, kCount> table = makeTable();
  auto i = static_cast<std::size_t>(p);
  return i < kCount && table[i].draw ? &table[i] : nullptr;
}

}  // namespace

PictureFn pictureDrawing(Picture p) {
  const PictureEntry* e = entryFor(p);
  return e ? e->draw : nullptr;
}

int pictureStates(Picture p) {
  const PictureEntry* e = entryFor(p);
  return e ? std::max(1, e->states) : 1;
}

Life lifeOf(Picture p) {
  const PictureEntry* e = entryFor(p);
  return e ? e->life : Life{};
}

const char* pictureName(Picture p) {
  auto i = static_cast<std::size_t>(p);
  return i < kCount ? kNames[i] : "";
}

Rect fit(Rect box, double aspect) {
  // Written as a negation so that a NaN aspect also returns the box unchanged.
  if (box.empty() || !(aspect > 0)) return box;
  double w = box.w, h = box.w / aspect;
  // Too tall at full width, so the height rules: a 200 by 50 box at aspect 2 gives 100 by 50, set
  // 50 in from the left.
  if (h > box.h) h = box.h, w = box.h * aspect;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace platform::art
