// tests/panel/GraphKeysTest.cpp
// The graph's level keys as a rule: which level each gives, at the ends of
// the scale and beyond them.
#include <doctest/doctest.h>
#include <initializer_list>
#include "panel/GraphKeys.h"

TEST_CASE("the level keys: one, three, the ends; within the scale; from where a level shows") {
  struct Case {
    int32_t level;
    UINT key;
    int32_t after;
  };
  const Case cases[] = {
      {0, VK_UP, 1},     {0, VK_DOWN, -1},   {0, VK_PRIOR, 3},  {0, VK_NEXT, -3},
      {2, VK_HOME, 6},   {2, VK_END, -6},    {6, VK_UP, 6},     {-6, VK_DOWN, -6},
      {5, VK_PRIOR, 6},  {-4, VK_NEXT, -6},  {6, VK_HOME, 6},   {-6, VK_END, -6},
      // A stored level beyond the scale shows at its end and moves from there.
      {16, VK_DOWN, 5},  {16, VK_UP, 6},     {-20, VK_UP, -5},  {-20, VK_PRIOR, -3},
  };
  for (const Case &c : cases) {
    CAPTURE(c.level);
    CAPTURE(c.key);
    int32_t after = 99;
    CHECK(LevelAfterKey(c.level, c.key, after));
    CHECK(after == c.after);
  }
  for (UINT other : {UINT(VK_LEFT), UINT(VK_RIGHT), UINT(VK_SPACE), UINT(VK_TAB), UINT('A')}) {
    int32_t after = 99;
    CHECK_FALSE(LevelAfterKey(0, other, after));
    CHECK(after == 99);
  }
}
