#pragma once
// A clue card that shows pictures beside its lines (the clothes a figure
// wears, the dresses of each zone): a one-frame clip of `look` holding
// `pictures`, which taps go through, added to `lib` as `symbol`.
#include <string>
#include <vector>

#include "platform/symbols.h"

namespace engine {

void addPictureCard(platform::Library& lib, const std::string& symbol, platform::Look look,
                    std::vector<platform::Placement> pictures);

}  // namespace engine
