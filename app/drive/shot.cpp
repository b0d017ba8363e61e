#include "app/drive/driver.h"
#include "platform/stage.h"
#if __has_include("platform/render.h")
#include "platform/render.h"
#define ROOMESCAPE_HAS_RENDER 1
#endif

namespace drive {

std::string shot(platform::Stage& stage, const std::string& file) {
  if (file.empty()) return "shot: no file";
#ifdef ROOMESCAPE_HAS_RENDER
  return platform::writePng(stage, file) ? "" : "shot: cannot write " + file;
#else
  (void)stage;
  return "shot: no renderer in this build";
#endif
}

}  // namespace drive
