#include <gtest/gtest.h>

#include "engine/symbols.h"

namespace {

using engine::Span;
using engine::spans;
using Texts = std::vector<std::string>;

// Per-frame texts come from level tables; a range that runs past either end
// of the clip must be cut, not written beyond the list.
TEST(Spans, FillsEachRangeAndCutsWhatLiesOutside) {
  struct Case {
    const char* what;
    int total;
    std::vector<Span> parts;
    Texts texts;
  };
  const Case cases[] = {
      {"ranges in order", 4, {{1, 1, "a"}, {2, 3, "b"}, {4, 4, "c"}}, {"a", "b", "b", "c"}},
      {"gaps stay empty", 3, {{2, 2, "b"}}, {"", "b", ""}},
      {"a later range wins", 3, {{1, 3, "a"}, {2, 2, "b"}}, {"a", "b", "a"}},
      {"past the last frame", 2, {{2, 9, "x"}}, {"", "x"}},
      {"before the first frame", 2, {{-3, 1, "x"}}, {"x", ""}},
      {"wholly outside", 2, {{5, 6, "x"}, {-2, 0, "y"}}, {"", ""}},
      {"backwards range", 3, {{3, 1, "x"}}, {"", "", ""}},
      {"no frames", 0, {{1, 1, "x"}}, {}},
      {"negative total", -2, {{1, 1, "x"}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(spans(c.total, c.parts), c.texts) << c.what;
}

}  // namespace
