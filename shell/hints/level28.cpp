#include "shell/hint_pages.h"

namespace shell::hints {

// Level 28's pages, one per scene that needs help, e.g.
//   {"main1", "The code is on the painting: enter it on the safe's dial."},
HintPages level28() {
  return {};
}

}  // namespace shell::hints
