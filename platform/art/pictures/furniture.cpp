// Furniture and fittings.
#include <cairo.h>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {

constexpr PictureEntry kFurniture[] = {
    {Picture::None, nullptr},
};

}  // namespace

std::span<const PictureEntry> furniturePictures() { return kFurniture; }

}  // namespace platform::art
