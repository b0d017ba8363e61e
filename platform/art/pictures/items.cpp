// Item pictures.
#include <cairo.h>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {

constexpr PictureEntry kItems[] = {
    {Picture::None, nullptr},
};

}  // namespace

std::span<const PictureEntry> itemPictures() { return kItems; }

}  // namespace platform::art
