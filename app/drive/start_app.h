#pragma once
namespace platform {
class Runtime;
}
namespace drive {
// Puts the application on the stage of a fresh runtime, as the game does.
void startApp(platform::Runtime& runtime);
}  // namespace drive
