/*
 * Hands the stage to the PNG writer and turns a failed write into an error text.
 */
#include "app/drive/driver.h"
#include "platform/render.h"
#include "platform/stage.h"

namespace drive {

std::string shot(platform::Stage& stage, const std::string& file) {
  if (file.empty()) return "shot: no file";
  return platform::writePng(stage, file) ? "" : "shot: cannot write " + file;
}

}  // namespace drive
