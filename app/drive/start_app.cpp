#include "app/drive/start_app.h"

#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#if __has_include("shell/main_app.h")
#include "shell/main_app.h"
#define ROOMESCAPE_HAS_SHELL 1
#endif

namespace drive {

void startApp(platform::Runtime& runtime) {
#ifdef ROOMESCAPE_HAS_SHELL
  auto root = shell::makeMain();
#else
  auto root = platform::make<platform::Clip>();
#endif
  runtime.stage().setRoot(root);
  if (auto* clip = dynamic_cast<platform::Clip*>(root.get())) clip->start();
}

}  // namespace drive
