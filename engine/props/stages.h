#pragma once
// The kinds that can stand as a stage of a clip's timeline: each one's
// frame scripts and the children it places.
#include <memory>
#include <vector>

#include "engine/props/kinds.h"
#include "engine/props/stage.h"

namespace engine {

std::shared_ptr<Stage> dialStage(const DialLockRow& row);
// Grows the lock's look when its dials would not fit on its face, and draws
// a picture that paints a dial or keys of its own without them.
void fitDials(PropArt& art, const DialLockRow& row);
std::vector<platform::Placement> dialChildren(platform::Library& lib, const std::string& symbol,
                                              const DialLockRow& row, const PropArt& art);
std::shared_ptr<Stage> tileStage(const TileSwapRow& row);
std::vector<platform::Placement> tileChildren(platform::Library& lib, const std::string& symbol,
                                              const TileSwapRow& row, const PropArt& art);

std::shared_ptr<Stage> pressStage(const PressRow& row);
// Grows the clip's look when its buttons would not fit on its face.
void fitPresses(PropArt& art, const PressRow& row);
std::vector<platform::Placement> pressChildren(platform::Library& lib, const std::string& symbol,
                                               const PressRow& row, const PropArt& art);

}  // namespace engine
