#pragma once
// The display tree: objects own their children; input events bubble from the
// target up its parents.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/look.h"
#include "platform/loop.h"

namespace platform {

struct Point {
  double x = 0, y = 0;
};
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(double px, double py) const { return px >= x && py >= y && px <= x + w && py <= y + h; }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
  }
  Rect united(const Rect& o) const;
  Point centre() const { return {x + w / 2, y + h / 2}; }
};

enum class Ev {
  MouseDown,
  MouseUp,
  Click,
  MouseMove,
  RollOver,
  RollOut,
  EnterFrame,
  AddedToStage,
  RemovedFromStage,
  MouseLeave,  // the pointer left the display; sent to the stage alone
  Change,      // a text field's text changed by typing
};

class DisplayObject;
class Stage;
using DisplayPtr = std::shared_ptr<DisplayObject>;

struct Event {
  Ev type;
  DisplayObject* target = nullptr;         // where it happened
  DisplayObject* currentTarget = nullptr;  // whose listener runs
  double stageX = 0, stageY = 0;
  bool stopped = false;
  void stopPropagation() { stopped = true; }
  const std::string& targetName() const;
};

using Handler = std::function<void(Event&)>;

struct Glow {
  Colour colour = 0xFFFF66;
  double strength = 1;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;    // instance name
  std::string symbol;  // symbol (class) name it was made from
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool buttonMode = false;  // hand cursor
  bool modal = false;       // an overlay panel that takes every press while shown
  Look look;
  std::optional<Glow> glow;
  std::optional<Rect> scrollRect;  // clips children and own drawing, in local units
  bool motionBlur = false;         // set while a blurred tween moves it
  Owner owner;                     // who made it

  // Size in the parent's units, like the timeline's width and height.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);
  void setScale(double s) { scaleX = scaleY = s; }

  // Children, back to front.
  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, std::size_t index);
  DisplayPtr removeChild(DisplayObject* child);
  void removeChildren();
  DisplayObject* getChildByName(const std::string& n) const;
  template <class T>
  T* child(const std::string& n) const {
    return dynamic_cast<T*>(getChildByName(n));
  }
  // A descendant by its dot-separated instance names ("optionbt.mc.Menu_bt"), or null.
  DisplayObject* at(const std::string& path) const;
  DisplayObject* getChildAt(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  std::size_t numChildren() const { return children_.size(); }
  int getChildIndex(const DisplayObject* c) const;
  void setChildIndex(DisplayObject* c, std::size_t index);
  bool contains(const DisplayObject* d) const;  // itself or a descendant
  const std::vector<DisplayPtr>& children() const { return children_; }
  DisplayObject* parent() const { return parent_; }
  Stage* stage() const;
  DisplayPtr self() { return shared_from_this(); }

  // Listeners are known by key: adding the same key twice keeps one.
  void on(Ev type, const std::string& key, Handler h);
  void off(Ev type, const std::string& key);
  bool hasListener(Ev type, const std::string& key) const;
  bool listensFor(Ev type) const;       // any listener of this type
  void removeListenersOf(Owner owner);  // in the whole subtree
  // Runs the listeners of this object only.
  void notify(Event& e);
  // Sends an event to this object and, for input events, its parents.
  void dispatch(Ev type, double sx = 0, double sy = 0);

  // Geometry in stage coordinates.
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  Rect localBounds() const;  // own look and children, local units
  Rect bounds() const;       // in stage coordinates
  Rect boundsIn(const DisplayObject* space) const;
  bool hitTestObject(const DisplayObject& other) const { return bounds().intersects(other.bounds()); }
  bool hitTestPoint(double sx, double sy) const { return bounds().contains(sx, sy); }
  bool onStage() const { return stage() != nullptr; }
  // Visible as seen: it and all parents visible with alpha above 0.
  bool shownOnStage() const;

  // Dragging by the single pointer.
  void startDrag(bool lockCentre = false, std::optional<Rect> limits = std::nullopt);
  void stopDrag();
  DisplayObject* dropTarget() const;

  // One frame of this object's own animation; the stage calls it every tick.
  virtual void advanceFrame() {}

 protected:
  virtual void onAddedToStage() {}

 private:
  friend class Stage;
  struct Listener {
    Ev type;
    std::string key;
    Handler handler;
    Owner owner;
  };
  void setParent(DisplayObject* p);
  void announce(Ev type);  // AddedToStage / RemovedFromStage to the subtree

  DisplayObject* parent_ = nullptr;
  std::vector<DisplayPtr> children_;
  std::vector<Listener> listeners_;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// A plain drawn object with a look and an instance name.
DisplayPtr makeShape(const std::string& name, Look look, double x = 0, double y = 0);

class TextField : public DisplayObject {
 public:
  std::string text;
  bool editable = false;
  bool centredText = false;
  bool fitText = false;  // a text too wide for the box shows in smaller type, never past its edges
  int maxChars = 0;      // 0: no limit
  void type(const std::string& chars);  // as if the player typed them
};

}  // namespace platform
