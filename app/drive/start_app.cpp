/*
 * Makes the shell's main object, sets it as the stage's root and then starts it if it is a clip.
 */
#include "app/drive/start_app.h"

#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "shell/main_app.h"

namespace drive {

void startApp(platform::Runtime& runtime) {
  auto root = shell::makeMain();
  runtime.stage().setRoot(root);
  if (auto* clip = dynamic_cast<platform::Clip*>(root.get())) clip->start();
}

}  // namespace drive
