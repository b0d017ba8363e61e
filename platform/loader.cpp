#include "platform/loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/art.h"
#include "platform/module_file.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace platform {

Loader::~Loader() = default;

// A later load of a level maps its own copy of the module file, so its statics
// start fresh even though the earlier mapping is still there. Modules are
// never closed: objects of a level can outlive it by a weak reference (their
// shared control blocks run the module's code), and unmapping that code would
// turn such a reference into a crash. A copy costs a few megabytes at most.
static void* openCopy(const std::string& file, std::string& error) {
  namespace fs = std::filesystem;
  static int serial = 0;
  fs::path dir = fs::temp_directory_path() / ("roomescape-levels-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dir, ec);
  fs::path source(file);
  fs::path copy =
      dir / (source.stem().string() + "." + std::to_string(++serial) + source.extension().string());
  if (ec || !fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec)) {
    error = "cannot copy " + file + ": " + ec.message();
    return nullptr;
  }
  void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) error = dlerror();
  fs::remove(copy, ec);
  fs::remove(dir, ec);  // only when empty
  return handle;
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
    // itself, whichever way it is mapped below.
    if (std::string fault = moduleFileFault(file); !fault.empty()) return fail(file + ": " + fault);
    // The first load maps the file itself; a later one maps a copy, since the
    // file's own mapping still holds the statics of the earlier run.
    std::string error;
    void* handle = nullptr;
    // Mappings belong to the process, not to one loader: a file mapped by an
    // earlier runtime still holds that run's statics.
    static std::set<std::string> opened;
    if (opened.insert(std::filesystem::absolute(file).lexically_normal().string()).second) {
      handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) error = dlerror();
    } else {
      handle = openCopy(file, error);
    }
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
