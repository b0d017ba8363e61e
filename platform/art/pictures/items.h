#pragma once
// The item pictures come in groups, one file each; items.cpp joins them
// into the one item table.
#include <span>

#include "platform/art/pictures.h"

namespace platform::art {

std::span<const PictureEntry> toolPictures();      // tools and hardware
std::span<const PictureEntry> gadgetPictures();    // lights, fire, small gadgets
std::span<const PictureEntry> naturePictures();    // food, plants, creatures, vessels
std::span<const PictureEntry> thingPictures();     // papers, tokens, clothes, toys
std::span<const PictureEntry> creaturePictures();  // small creatures, a nut, a boat
std::span<const PictureEntry> clothesPictures();   // shirts, ties, trousers
std::span<const PictureEntry> huntPictures();      // a shark and what deals with it, a paddle, mud

}  // namespace platform::art
