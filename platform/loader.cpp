#include "platform/loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace platform {

Loader::~Loader() {
  release();
  closePending();
}

// A module goes only once nothing of it is left alive; one that is still
// referenced stays mapped rather than pull code from under its objects.
void Loader::closePending() {
  std::erase_if(pending_, [](const Pending& p) {
    if (!p.root.expired()) return false;
    dlclose(p.handle);
    return true;
  });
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
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return fail(dlerror());
    auto entry = reinterpret_cast<LevelEntry>(dlsym(handle, kLevelEntry));
    if (!entry) {
      dlclose(handle);
      return fail("no entry point in " + file);
    }
    handle_ = handle;
    level_ = level;
    {
      ScopedOwner scope(level);
      DisplayPtr root;
      entry(&root);
      if (!root) {
        release();
        return fail("no root from " + file);
      }
      root_ = root;
      rootWatch_ = root;
      box->addChild(root);
    }
    if (done) done(root_);
  });
}

void Loader::unload() {
  ++ticket_;
  if (!handle_) return;
  Owner level = level_;
  rt().loop().clearOwner(level);
  rt().tweens().killOwner(level);
  rt().sound().stopOwner(level);
  rt().stage().removeListenersOf(level);
  if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
  root_.reset();
  level_ = 0;
  // The module's code may still be on the call stack (a handler of the level
  // that asked to leave), so it goes on the next turn, after the objects did.
  pending_.push_back({handle_, rootWatch_});
  handle_ = nullptr;
  rt().loop().post([this] { closePending(); });
}

void Loader::release() {
  root_.reset();
  level_ = 0;
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace platform
