#include "platform/loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

#include "platform/art.h"
#include "platform/module_file.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace platform {

Loader::~Loader() = default;

// Each module file is mapped once per process and stays mapped: objects of a
// level can outlive it by a weak reference (their shared control blocks run
// the module's code), and unmapping that code would turn such a reference into
// a crash. A level starts afresh because its entry point builds everything a
// run changes anew, not because its module is mapped anew.
static void* mapOnce(const std::string& file, std::string& error) {
  static std::map<std::string, void*> mapped;  // by absolute path
  std::string key = std::filesystem::absolute(file).lexically_normal().string();
  if (auto it = mapped.find(key); it != mapped.end()) return it->second;
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = dlerror();
    return nullptr;
  }
  return mapped.emplace(key, handle).first->second;
}

std::string Loader::fileFor(int level) const {
  return (std::filesystem::path(folder_) / ("level-" + std::to_string(level) + ext_)).string();
}

void Loader::load(int level, DisplayObject& container, Done done, Failed failed) {
  unload();
  std::uint64_t ticket = ++ticket_;
  auto where = container.weak_from_this();
  // Completion comes on a later turn, as a movie loads in the background.
  rt().loop().post([this, ticket, level, where, done = std::move(done), failed = std::move(failed)] {
    if (ticket != ticket_) return;
    auto fail = [&](const std::string& why) {
      trace("loader: level " + std::to_string(level) + ": " + why);
      if (failed) failed(why);
    };
    auto box = where.lock();
    if (!box) return fail("container gone");
    if (level < 1 || level > 30) return fail("no such level");
    std::string file = fileFor(level);
    if (!std::filesystem::exists(file)) return fail("missing " + file);
    // dlopen maps a module cut short or with a damaged header past its end, and
    // the first touch of such a page kills the process: judged on the file
    // itself before it is ever mapped.
    if (std::string fault = moduleFileFault(file); !fault.empty()) return fail(file + ": " + fault);
    std::string error;
    void* handle = mapOnce(file, error);
    if (!handle) return fail(error);
    auto entry = reinterpret_cast<LevelEntry>(dlsym(handle, kLevelEntry));
    if (!entry) return fail("no entry point in " + file);
    level_ = level;
    {
      ScopedOwner scope(level);
      DisplayPtr root;
      entry(&root);
      if (!root) {
        unload();  // ends whatever the entry point started
        return fail("no root from " + file);
      }
      root_ = root;
      box->addChild(root);
    }
    if (done) done(root_);
  });
}

void Loader::unload() {
  ++ticket_;
  if (!level_) return;
  Owner level = level_;
  rt().loop().clearOwner(level);
  rt().tweens().killOwner(level);
  rt().sound().stopOwner(level);
  rt().sound().forgetOwner(level);
  rt().stage().removeListenersOf(level);
  if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
  root_.reset();
  art::dropLooksOf(level);
  level_ = 0;
  // Nothing of the pointer's state may keep the level's objects in reach.
  rt().stage().resetPointer();
}

}  // namespace platform
