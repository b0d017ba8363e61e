#pragma once
// What the navigation map needs to know of a prop kind: the flag after which
// the scene buttons on its later frames are shown and those on frame 1 alone
// are not (a door's used flag; a staged prop's last stage's flag), and
// the buttons that go once a flag is set (hidden with a pickup). Noted in the
// level's library beside the symbols, so each entry's library has its own.
#include <string>
#include <vector>

namespace platform {
class Library;
}

namespace engine {

void setDoneFlag(platform::Library& lib, const std::string& symbol, const std::string& flag);
std::string doneFlag(const platform::Library& lib, const std::string& symbol);

void setGoneWith(platform::Library& lib, const std::string& symbol, const std::string& child,
                 const std::string& flag);
std::string goneWith(const platform::Library& lib, const std::string& symbol, const std::string& child);

}  // namespace engine
