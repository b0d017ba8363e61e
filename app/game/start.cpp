#include "app/game/start.h"

#if __has_include("shell/main_app.h")
#include "shell/main_app.h"
#define ROOMESCAPE_HAVE_SHELL 1
#endif

#include "platform/stage.h"

namespace game {

platform::DisplayPtr makeGame() {
#ifdef ROOMESCAPE_HAVE_SHELL
  return shell::makeMain();
#else
  // Until the shell is built in: a title card, so the window shows the art works.
  platform::Look room;
  room.kind = platform::LookKind::Room;
  room.w = platform::kStageWidth;
  room.h = platform::kStageHeight;
  platform::Look title;
  title.kind = platform::LookKind::Label;
  title.centred = true;
  title.caption = "Room Escape";
  title.fontSize = 40;
  auto root = platform::makeShape("placeholder", room);
  root->addChild(
      platform::makeShape("title", title, platform::kStageWidth / 2, platform::kStageHeight * 0.35));
  return root;
#endif
}

}  // namespace game
