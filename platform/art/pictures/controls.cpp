// Control pictures.
#include <cairo.h>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {

constexpr PictureEntry kControls[] = {
    {Picture::None, nullptr},
};

}  // namespace

std::span<const PictureEntry> controlPictures() { return kControls; }

}  // namespace platform::art
