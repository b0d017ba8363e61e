#pragma once
// Outbound links from the settings: the walkthrough table (setting
// "walkthroughs", a JSON array of 30 addresses in level order), the developer
// page, the more-games products. A relative address names a file beside the
// settings file and opens as a file:// address.
#include <string>

namespace shell {

// The walkthrough address of a level, or "" when the level or its entry is missing.
std::string walkthroughLink(int level);
// A setting's address, resolved like the walkthroughs.
std::string linkSetting(const std::string& key);

}  // namespace shell
