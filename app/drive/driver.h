#pragma once
// Runs walkthrough scripts against the real program, headless, on the
// virtual clock: one fresh temporary store per `start`.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {
class Runtime;
class LevelProbe;
class AppProbe;
class Stage;
}  // namespace platform

namespace drive {

// A line of a script that does something: its text without the comment,
// and its number in the script.
struct Step {
  int line;
  std::string text;
};
// The steps of a script, in order.
std::vector<Step> scriptSteps(const std::string& text);

class Driver {
 public:
  Driver();
  ~Driver();

  // Runs every line of a script; returns the failures, one line each.
  std::vector<std::string> runFile(const std::string& path);
  std::vector<std::string> runText(const std::string& text, const std::string& name = "script");
  // One script line; "" on success, else why it failed.
  std::string runLine(const std::string& line);
  // One step of the script `name`; "" on success, else "name:line: why".
  std::string runStep(const Step& step, const std::string& name);

  platform::Runtime* runtime() const { return runtime_.get(); }
  // What `start` puts on the stage; the shell unless a test gives its own.
  void setApp(std::function<platform::DisplayPtr()> make) { makeApp_ = std::move(make); }
  // A dot path as the scripts write it, or null.
  platform::DisplayObject* resolve(const std::string& path) const;
  // Ends the application; its store stays until the next `start` or the driver goes.
  void stop();
  // The store's folder of the running (or last) start; "" before the first.
  const std::string& dataFolder() const { return dataDir_; }

 private:
  std::string start(bool fresh);
  platform::AppProbe* app() const;
  platform::LevelProbe* level() const;
  std::string reach(const std::string& target);
  std::string tapAt(platform::DisplayObject* obj, const std::string& path, bool press, bool release);
  void settle();
  std::string expect(const std::string& what);

  std::unique_ptr<platform::Runtime> runtime_;
  std::function<platform::DisplayPtr()> makeApp_;
  std::string dataDir_;
  std::map<std::string, std::string> settings_;
  struct Seed {
    std::string record, key, json;
  };
  std::vector<Seed> seeds_;
};

// Writes the screen as a PNG; "" or why not.
std::string shot(platform::Stage& stage, const std::string& file);

// Where a press on `obj` would land on it through the real hit testing, if anywhere.
std::optional<platform::Point> reachablePoint(const platform::DisplayObject& obj);

}  // namespace drive
