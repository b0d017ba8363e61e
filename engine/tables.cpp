#include "engine/tables.h"

namespace engine {

const Scene* LevelTables::scene(const std::string& label) const {
  for (auto& s : scenes)
    if (s.label == label) return &s;
  return nullptr;
}

const Scene* LevelTables::sceneAt(int frame) const {
  for (auto& s : scenes)
    if (s.frame == frame) return &s;
  return nullptr;
}

int LevelTables::frameOf(const std::string& label) const {
  const Scene* s = scene(label);
  return s ? s->frame : 0;
}

}  // namespace engine
