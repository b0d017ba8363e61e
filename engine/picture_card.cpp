/*
 * Adds a one-frame clip symbol holding the pictures, and gives it a factory whose clips turn off
 * pointer input for themselves and their children.
 */
#include "engine/picture_card.h"

#include "platform/clip.h"

namespace engine {

void addPictureCard(platform::Library& lib, const std::string& symbol, platform::Look look,
                    std::vector<platform::Placement> pictures) {
  platform::Symbol card = platform::clipSymbol(std::move(look), platform::frames(1, std::move(pictures)));
  card.make = [] {
    auto c = platform::make<platform::Clip>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return c;
  };
  lib.add(symbol, card);
}

}  // namespace engine
