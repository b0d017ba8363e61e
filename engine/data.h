#pragma once
// The level's flag table: statics only. The engine is linked into every level
// module, so each level has a table of its own; a module stays mapped across
// entries into its level, so each entry starts the table afresh (fresh()).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sound.h"

namespace engine {

using Json = nlohmann::json;

class Data {
 public:
  // A level flag: its name (also its key in the save record), its default
  // (false, or a number such as the plate slots' 1), whether a continue
  // restores it, and whether it only fills out its family: in the table and
  // the record, but nothing in the level ever sets it.
  struct Flag {
    std::string name;
    Json def = false;
    bool restored = true;
    bool neverSet = false;
  };

  // --- common members
  static std::string gsound;  // linkage of the music, once created
  static platform::ChannelId sound;
  static double volumse;
  static bool bgsoundon;
  static bool effctsound;
  static bool vilambaram;
  static int timeCount;
  static int langvar;
  static std::string currentlabel;

  // The game clip, target of the input lock.
  static void setStageIns(platform::DisplayObject* game);
  static platform::DisplayObject* stageIns();

  // --- the level's flags
  static void declare(std::vector<Flag> flags);
  static const std::vector<Flag>& flags();
  static bool known(const std::string& name);
  static Json value(const std::string& name);  // null when unknown
  static bool flag(const std::string& name);
  static bool all(const std::vector<std::string>& names);  // every one set (none: true)
  static int number(const std::string& name);
  static void set(const std::string& name, Json v);

  // Every member back to its default except the music, its channel, the game
  // clip and vilambaram.
  static void resets();
  // Everything back to what a freshly loaded level starts with: no flags
  // declared, no music or channel, no game clip, the input lock off.
  static void fresh();

  // --- input lock: one switch, not a counter.
  static void enablefalse(const platform::DisplayObject* by = nullptr);
  static void enabletrue();
  static bool locked();
  // Who turned the lock on, when it was a clip that said so.
  static std::weak_ptr<const platform::DisplayObject> lockedBy();
  static bool lockedByClip();
};

// Builds the families of a flag table: prefix1 .. prefixN.
std::vector<Data::Flag> family(const std::string& prefix, int count, Json def = false, bool restored = true);

}  // namespace engine
