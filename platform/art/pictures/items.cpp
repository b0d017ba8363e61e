// Item pictures: the groups joined into one table.
#include "platform/art/pictures/items.h"

#include <vector>

namespace platform::art {

std::span<const PictureEntry> itemPictures() {
  static const std::vector<PictureEntry> all = [] {
    std::vector<PictureEntry> v;
    for (auto group : {toolPictures(), gadgetPictures(), naturePictures(), thingPictures(),
                       creaturePictures(), clothesPictures(), huntPictures()})
      v.insert(v.end(), group.begin(), group.end());
    return v;
  }();
  return all;
}

}  // namespace platform::art
