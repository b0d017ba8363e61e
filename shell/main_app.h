#pragma once
// The application: the root clip of class `Main`. The caller puts it on the
// stage (rt().stage().setRoot(makeMain())); it starts on its splash frame once
// it is on the stage.
#include "platform/display.h"

namespace shell {

platform::DisplayPtr makeMain();

}  // namespace shell
