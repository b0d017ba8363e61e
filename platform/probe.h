#pragma once
// What the headless driver asks of a running game: the engines and the shell
// implement these beside their clips, from the tables they run on.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

// What a scene of play is: a room, a zoom view into one, or an item's close-up.
enum class SceneForm { None, Room, Zoom, CloseUp };

struct NavLink {
  std::string path;   // dot-separated instance names from the game clip
  std::string scene;  // the scene label it leads to
};

// A way into a scene: the navigation button `path` that the scene `from`
// shows, or, for a close-up, the item that opens it (`from` "", `path`
// "item:" + the item id).
struct WayIn {
  std::string from;
  std::string path;
};

class LevelProbe {
 public:
  virtual ~LevelProbe();
  virtual std::string sceneLabel() const = 0;
  // The navigation buttons a scene shows and where each leads.
  virtual std::vector<NavLink> navigation(const std::string& scene) const = 0;
  // Every scene of play (room, zoom view, close-up) with the ways into it
  // that some state of play offers: the buttons that stand in any scene
  // (their symbols exist), gated ones and those a prop shows only before or
  // after it is done included, and the items whose close-ups open.
  virtual std::map<std::string, std::vector<WayIn>> waysIn() const { return {}; }
  // A scene label for a frame number, for "#N" targets.
  virtual std::string sceneOfFrame(int frame) const = 0;
  // The scene that holds an object of this instance or symbol name, or "".
  virtual std::string sceneHolding(const std::string& name) const = 0;
  // A flag of the flag table as JSON text, or nothing when unknown.
  virtual std::optional<std::string> flag(const std::string& name) const = 0;
  // The inventory holder or strip entry showing an item, or null.
  virtual DisplayObject* itemHolder(const std::string& id) const = 0;
  // Every scene label and every flag name the level has, for coverage counts.
  virtual std::vector<std::string> sceneLabels() const { return {}; }
  virtual std::vector<std::string> flagNames() const { return {}; }
  // Flags of the table that nothing in the level sets (they only fill out a
  // family): left out of the counts, and a fault if play ever sets one.
  virtual std::vector<std::string> flagsNeverSet() const { return {}; }
  // The inventory holders or strip entries the player has now, for random drags.
  virtual std::vector<DisplayObject*> heldItems() const { return {}; }
  // The form of a scene of play; None for the title, instructions, set-up
  // and score screens and for labels the level lacks.
  virtual SceneForm sceneForm(const std::string& /*label*/) const { return SceneForm::None; }
  // A fresh game from the title, as its Play button and the instructions'
  // way on start one; the first room follows on a later turn of the loop.
  virtual void beginPlay() {}
  // Sets a Boolean flag of the table, as a solved step would (the record is
  // left as it is); false when the flag is unknown or holds a number.
  virtual bool setFlag(const std::string& /*name*/) { return false; }
};

class AppProbe {
 public:
  virtual ~AppProbe();
  virtual int coins() const = 0;
  virtual std::string screenLabel() const = 0;
  // The level root's "gameMc", or null outside a level.
  virtual DisplayObject* gameClip() const = 0;
};

}  // namespace platform
