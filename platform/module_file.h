#pragma once
// What the dynamic loader would meet in a level module file, checked before
// it maps the file: a file cut short or with a damaged header makes it touch
// pages past the end of the file, and the process dies of SIGBUS.
#include <string>

namespace platform {

// "" when `file` is a regular file holding an ELF shared object of this
// machine's class whose program headers, segments and section headers all lie
// within it; otherwise what is wrong, in a few words.
std::string moduleFileFault(const std::string& file);

}  // namespace platform
