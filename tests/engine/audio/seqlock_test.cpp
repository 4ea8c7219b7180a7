#include "engine/audio/seqlock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using engine::Seqlock;

/// Four words that a whole write keeps equal, so that a read which mixes two writes shows.
struct Words {
  uint64_t a, b, c, d;
};

TEST(Seqlock, HoldsNothingBeforeTheFirstWriteAndThenTheLast) {
  Seqlock<Words> lock;
  EXPECT_FALSE(lock.Load());
  lock.Store({1, 2, 3, 4});
  lock.Store({5, 6, 7, 8});
  const auto last = lock.Load();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->a, 5u);
  EXPECT_EQ(last->d, 8u);
}

TEST(Seqlock, NeverHandsAReaderHalfOfOneWriteAndHalfOfAnother) {
  Seqlock<Words> lock;
  lock.Store({0, 0, 0, 0});
  std::atomic<bool> done = false;
  std::jthread writer([&] {
    for (uint64_t n = 1; !done.load(std::memory_order_relaxed); ++n) lock.Store({n, n, n, n});
  });
  int torn = 0;
  int backwards = 0;
  uint64_t last = 0;
  // Enough reads that, with the writer flat out beside them, many land inside a write.
  for (int i = 0; i < 2'000'000; ++i) {
    const Words words = *lock.Load();
    if (words.a != words.b || words.a != words.c || words.a != words.d) ++torn;
    if (words.a < last) ++backwards;
    last = words.a;
  }
  done = true;
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(backwards, 0);
}

}  // namespace
