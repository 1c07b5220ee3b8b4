// tests/skin/HitListTest.cpp
// Hot-spot dispatch: order, results, edges and the event each hot spot sees.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimHitList.h"

namespace {

// Tests the hit list with hot spots that write down what reaches them. Each test registers
// LoggingSpots with a CAnimHitList and sends presses, moves or releases; the list picks the spots
// by rectangle and mask and calls Proc, which appends a Call to the shared log and returns the
// spot's preset answer. The tests then compare the list's return value with that answer and the
// log with the expected order, event and point. An answer of 0 passes the event on, and
// HS_RESULT_HOLD to a press ties later events to that spot.
struct Call {
  int32_t spot;
  uint32_t event;
  int32_t x;
  int32_t y;
};

// A hot spot that logs its calls and answers with a fixed result.
struct LoggingSpot {
  AnimHotSpot spot;
  int32_t name;
  int32_t result;
  // Borrowed, and shared between spots so that one log shows the order of calls across them; it
  // must outlive the spot.
  std::vector<Call> *log;

  LoggingSpot(int32_t n, int32_t l, int32_t t, int32_t r, int32_t b, uint32_t mask,
              int32_t answer, std::vector<Call> *calls)
      : name(n), result(answer), log(calls) {
    spot.left = l;
    spot.top = t;
    spot.right = r;
    spot.bottom = b;
    spot.mask = mask;
    spot.proc = &Proc;
    // Proc is static and finds its object through this pointer. A copied or moved LoggingSpot
    // would still log and answer through the original, so keep it in place once built.
    spot.user = this;
  }
  static int32_t Proc(uint32_t event, void *user, int32_t x, int32_t y) {
    LoggingSpot *self = static_cast<LoggingSpot *>(user);
    self->log->push_back({self->name, event, x, y});
    // Read at call time, so a test can change result between events without registering the spot
    // again.
    return self->result;
  }
};

}  // namespace

TEST_CASE("hot spots are asked in registration order until one takes the event") {
  std::vector<Call> log;
  LoggingSpot first(1, 0, 0, 100, 100, HS_DOWN, 0, &log);
  LoggingSpot second(2, 50, 50, 150, 150, HS_DOWN, 7, &log);
  LoggingSpot third(3, 0, 0, 200, 200, HS_DOWN, 9, &log);
  CAnimHitList hits;
  CHECK(hits.Add(&first.spot) == 0);
  CHECK(hits.Add(&second.spot) == 1);
  CHECK(hits.Add(&third.spot) == 2);

  CHECK(hits.OnDown(60, 60) == 7);  // 0 from the first passes on; 7 ends the walk
  REQUIRE(log.size() == 2);
  CHECK(log[0].spot == 1);
  CHECK(log[1].spot == 2);
  CHECK(log[1].x == 60);
  CHECK(log[1].y == 60);

  log.clear();
  // The first spot answers 0, the second does not contain (10, 10), and the third takes the event
  // with 9.
  CHECK(hits.OnDown(10, 10) == 9);  // outside the second
  REQUIRE(log.size() == 2);
  CHECK(log[1].spot == 3);

  log.clear();
  first.result = 0;
  second.result = 0;
  third.result = 0;
  CHECK(hits.OnDown(60, 60) == 0);  // nobody took it
  CHECK(log.size() == 3);
}

TEST_CASE("a point on the right or bottom edge is outside") {
  std::vector<Call> log;
  LoggingSpot spot(1, 10, 20, 30, 40, HS_DOWN, 1, &log);
  CAnimHitList hits;
  hits.Add(&spot.spot);
  struct Case {
    int32_t x;
    int32_t y;
    int32_t result;
  };
  // Left and top belong to the spot, right and bottom do not: for 10 to 30 by 20 to 40 the last
  // point inside is (29, 39).
  const Case cases[] = {{10, 20, 1}, {29, 39, 1}, {30, 25, 0}, {15, 40, 0},
                        {9, 25, 0},  {15, 19, 0}, {30, 40, 0}};
  for (const Case &c : cases) {
    CAPTURE(c.x);
    CAPTURE(c.y);
    CHECK(hits.OnDown(c.x, c.y) == c.result);
  }
}

TEST_CASE("each mask sees the events it asks for; a move reaches hover spots as HS_HOVER") {
  struct Case {
    uint32_t mask;
    uint32_t kind;
    bool called;
    uint32_t event;
  };
  // HS_HOVER in a mask admits moves, presses and releases, while the other bits admit just their
  // own kind. A mask with both HS_MOVE and HS_HOVER, such as 0xFFFFFFFF, gets a move as HS_HOVER.
  const Case cases[] = {
      {HS_HOVER, HS_MOVE, true, HS_HOVER},
      {HS_HOVER, HS_DOWN, true, HS_DOWN},
      {HS_HOVER, HS_UP, true, HS_UP},
      {HS_DOWN | HS_HOVER, HS_MOVE, true, HS_HOVER},
      {0xFFFFFFFF, HS_MOVE, true, HS_HOVER},
      {HS_MOVE, HS_MOVE, true, HS_MOVE},
      {HS_DOWN, HS_MOVE, false, 0},
      {HS_DOWN, HS_UP, false, 0},
      {HS_DOWN, HS_DOWN, true, HS_DOWN},
      {HS_UP, HS_UP, true, HS_UP},
      {HS_DOWN | HS_UP, HS_UP, true, HS_UP},
      {0, HS_DOWN, false, 0},
  };
  for (const Case &c : cases) {
    CAPTURE(c.mask);
    CAPTURE(c.kind);
    std::vector<Call> log;
    LoggingSpot spot(1, 0, 0, 10, 10, c.mask, 3, &log);
    CAnimHitList hits;
    hits.Add(&spot.spot);
    CHECK(hits.Dispatch(c.kind, 5, 5) == (c.called ? 3 : 0));
    // Stops the test on a wrong count, since log[0] below needs an entry.
    REQUIRE(log.size() == (c.called ? 1u : 0u));
    if (c.called) CHECK(log[0].event == c.event);
  }
}

TEST_CASE("a hot spot without a callback is skipped") {
  std::vector<Call> log;
  AnimHotSpot bare;
  // The corner and the callback keep their defaults; the test relies on (1, 1) lying inside this
  // rectangle.
  bare.right = 10;
  bare.bottom = 10;
  bare.mask = HS_DOWN;
  LoggingSpot after(2, 0, 0, 10, 10, HS_DOWN, 4, &log);
  CAnimHitList hits;
  hits.Add(&bare);
  hits.Add(&after.spot);
  CHECK(hits.OnDown(1, 1) == 4);
}

TEST_CASE("a press answered with HS_RESULT_HOLD holds the pointer until the release") {
  std::vector<Call> calls;
  LoggingSpot holder(1, 0, 0, 10, 10, 0xFFFFFFFF, HS_RESULT_HOLD, &calls);
  LoggingSpot other(2, 0, 10, 10, 20, 0xFFFFFFFF, 1, &calls);
  CAnimHitList list;
  list.Add(&holder.spot);
  list.Add(&other.spot);

  CHECK(list.OnDown(5, 5) == HS_RESULT_HOLD);
  CHECK(list.Holding());
  // The hold was set by the answer to the press; other answers to the moves do not end it.
  holder.result = HS_RESULT_HAND | HS_RESULT_REDRAW;
  // Moves over the other hot spot and outside every hot spot go to the holder,
  // as moves, not hover queries.
  CHECK(list.OnMove(5, 15) == (HS_RESULT_HAND | HS_RESULT_REDRAW));
  CHECK(list.OnMove(-40, 300) == (HS_RESULT_HAND | HS_RESULT_REDRAW));
  holder.result = 1;
  CHECK(list.OnUp(-40, 300) == 1);
  CHECK_FALSE(list.Holding());
  struct Expected {
    int32_t spot;
    uint32_t event;
    int32_t x, y;
  };
  const Expected expected[] = {
      {1, HS_DOWN, 5, 5}, {1, HS_MOVE, 5, 15}, {1, HS_MOVE, -40, 300}, {1, HS_UP, -40, 300}};
  REQUIRE(calls.size() == 4u);
  for (size_t i = 0; i < calls.size(); ++i) {
    CAPTURE(i);
    CHECK(calls[i].spot == expected[i].spot);
    CHECK(calls[i].event == expected[i].event);
    CHECK(calls[i].x == expected[i].x);
    CHECK(calls[i].y == expected[i].y);
  }

  // After the release, moves are hover queries of the hot spots under them again.
  calls.clear();
  CHECK(list.OnMove(5, 15) == 1);
  REQUIRE(calls.size() == 1u);
  CHECK(calls[0].spot == 2);
  CHECK(calls[0].event == HS_HOVER);

  // A press that comes while a hold lasts (its release was lost) releases first.
  calls.clear();
  // Both presses are answered with a hold, so the log reads down, up, down and the list is holding
  // again at the end.
  holder.result = HS_RESULT_HOLD;
  list.OnDown(5, 5);
  list.OnDown(5, 5);
  REQUIRE(calls.size() == 3u);
  CHECK(calls[1].event == HS_UP);
  CHECK(calls[2].event == HS_DOWN);
  CHECK(list.Holding());
}
