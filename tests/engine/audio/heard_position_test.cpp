#include "engine/audio/heard_position.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44'100;
/// Well within what a player hears as in time. A server's first replies can come late in their
/// cycle, and PipeWire's first cycle has no other.
constexpr double kLeewaySeconds = 0.002;

/// A timing reply, as the stream's first replies came from each server, in milliseconds since
/// the stream's frame 0 was heard by the speakers' recording.
struct Timing {
  double stamp;
  int64_t read;
  int64_t sinkLatency;
  bool playing;
};

struct Server {
  const char* name;
  std::vector<Timing> replies;
};

const Server kServers[] = {
    {"PipeWire, its quantum 1024 frames",
     {{-35.6936, 0, 0, false},
      {-35.6886, 0, 0, false},
      {-21.6486, 1024, 0, true},
      {-21.5636, 1024, 0, true},
      {-21.4936, 1024, 0, true},
      {-21.4936, 1024, 0, true},
      {-11.1906, 1024, 0, true},
      {0.0604, 2048, 0, true},
      {9.2014, 2048, 0, true},
      {23.3514, 3072, 0, true},
      {46.5304, 4096, 0, true},
      {69.6984, 5120, 0, true},
      {117.3754, 7168, 0, true},
      {131.5404, 7168, 0, true}}},
    // Its graph at 48 kHz takes 940.8 of the stream's frames a cycle, and gives its resampler's
    // delay as the sink's latency.
    {"PipeWire at 48 kHz",
     {{-31.9321, 0, 0, false},
      {-21.6861, 0, 0, false},
      {-21.4711, 973, 32, true},
      {-21.3931, 973, 32, true},
      {-11.0811, 973, 32, true},
      {-0.0281, 1914, 32, true},
      {9.3259, 1914, 32, true},
      {21.2929, 2855, 32, true},
      {42.6089, 3796, 32, true}}},
    {"PipeWire, its quantum 256 frames",
     {{-8.3037, 0, 0, false},
      {-5.7597, 256, 0, true},
      {-5.7087, 256, 0, true},
      {0.1243, 512, 0, true},
      {5.2663, 512, 0, true},
      {5.8413, 768, 0, true},
      {11.7043, 1024, 0, true},
      {17.4793, 1280, 0, true}}},
    {"PulseAudio",
     {{-890.4880, 0, 39280, false},
      {-257.9510, 0, 11385, false},
      {3.4270, 219, 77, true},
      {5.4740, 438, 205, true},
      {13.5560, 657, 68, true},
      {15.4390, 876, 204, true},
      {34.3460, 1533, 27, true},
      {35.2160, 1754, 210, true},
      {45.2360, 2194, 207, true},
      {60.1960, 2854, 207, true},
      {74.4860, 3295, 19, true},
      {85.1430, 3955, 208, true},
      {100.1130, 4616, 209, true},
      {110.1810, 5057, 206, true}}},
};

HeardPosition::Reply AsReply(const Timing& timing) {
  return {timing.stamp / 1000, timing.read, timing.sinkLatency, timing.playing};
}

TEST(HeardPosition, SaysWhatIsHeardFromEachServersFirstReplies) {
  for (const Server& server : kServers) {
    SCOPED_TRACE(server.name);
    HeardPosition heard(kRate);
    for (const Timing& timing : server.replies) {
      heard.Add(AsReply(timing));
      heard.Add(AsReply(timing));
      // A little after the reply, before the next cycle.
      const double stamp = timing.stamp / 1000 + 0.002;
      if (const auto frame = heard.FrameAt(stamp)) {
        EXPECT_NEAR(*frame / kRate, stamp, kLeewaySeconds) << "after the reply at " << timing.stamp;
      }
    }
    EXPECT_TRUE(heard.FrameAt(0.1).has_value());
  }
}

TEST(HeardPosition, FollowsPipeWireAsItsQuantumChanges) {
  // Its graph runs at 1024 frames a cycle until a program that asks for less joins it for a
  // second. At each cycle the stream's next quantum is taken, to be played through the next one;
  // a reply comes as the game writes, and in the first tenth of a second, and every fifth of a
  // second or so after, as the client library asks on its own, another mid-cycle. When the
  // quantum grows again, so does what the graph holds, and what is heard slips behind by the
  // difference, which is followed within a second as any slip is.
  const auto quantumOf = [](int cycle) { return cycle < 40 || cycle > 380 ? 1024 : 128; };
  HeardPosition heard(kRate);
  double cycleStart = 0;
  int64_t read = 0;
  int64_t before = quantumOf(0);
  for (int cycle = 0; cycle < 480; ++cycle) {
    const int64_t quantum = quantumOf(cycle);
    read += quantum;
    const auto heardThen = static_cast<double>(read - quantum - before);
    const double length = static_cast<double>(quantum) / kRate;
    heard.Add({cycleStart + 0.0003, read, 0, true});
    if (cycleStart < 0.1 || cycle % 50 == 0) heard.Add({cycleStart + 0.4 * length, read, 0, true});
    const bool slipping = cycle > 380 && cycle < 425;
    if (const auto frame = heard.FrameAt(cycleStart + 0.0005); frame && !slipping) {
      EXPECT_NEAR(*frame, heardThen + 0.0005 * kRate, kLeewaySeconds * kRate) << "cycle " << cycle;
    }
    before = quantum;
    cycleStart += length;
  }
}

TEST(HeardPosition, FollowsPipeWireWhenItAsksEverySecondCycle) {
  // At a quantum of 128 frames the server asks for more every second cycle, and a reply comes as
  // the game writes, so the read index seems to move 256 frames at a time; now and then, as at
  // the start, a reply made on its own shows a single quantum. Later the graph grows its quantum
  // to 1024 frames, which a reply made a cycle of the old quantum after the last step shows.
  struct Case {
    const char* name;
    int64_t quantum;
    int64_t grown;
  };
  for (const Case& test : {Case{"at 128 frames", 128, 128}, Case{"grown to 1024", 128, 1024}}) {
    SCOPED_TRACE(test.name);
    HeardPosition heard(kRate);
    double cycleStart = 0;
    int64_t read = 0;
    int64_t before = test.quantum;
    for (int cycle = 0; cycle < 1200; ++cycle) {
      const bool grown = cycle >= 600;
      const int64_t quantum = grown ? test.grown : test.quantum;
      read += quantum;
      const double length = static_cast<double>(quantum) / kRate;
      const bool asks = grown || cycle % 2 == 1 || cycle < 4 || cycle % 350 == 0;
      if (asks) heard.Add({cycleStart + 0.0003, read, 0, true});
      // A reply of its own, between two cycles.
      if (cycle % 20 == 0) heard.Add({cycleStart + 0.6 * length, read, 0, true});
      const bool settling = grown && cycle < 600 + kRate / test.grown;
      if (const auto frame = heard.FrameAt(cycleStart + 0.0005); frame && asks && !settling) {
        const auto heardThen = static_cast<double>(read - quantum - before);
        EXPECT_NEAR(*frame, heardThen + 0.0005 * kRate, kLeewaySeconds * kRate)
            << "cycle " << cycle;
      }
      before = quantum;
      cycleStart += length;
    }
  }
}

TEST(HeardPosition, FollowsAServerKnownToMoveInStepsFromItsFirstReplies) {
  // One reply a cycle, each just after the read index has moved, so that none shows it standing
  // still: as a busy machine may have it.
  constexpr int64_t kQuantum = 256;
  constexpr double kLength = static_cast<double>(kQuantum) / kRate;
  HeardPosition heard(kRate);
  heard.MovesInSteps();
  for (int cycle = 1; cycle < 200; ++cycle) {
    const double cycleStart = cycle * kLength;
    const int64_t read = cycle * kQuantum;
    heard.Add({cycleStart + 0.0003, read, 0, true});
    if (cycle == 1) continue;
    const auto frame = heard.FrameAt(cycleStart + 0.0005);
    ASSERT_TRUE(frame) << "cycle " << cycle;
    EXPECT_NEAR(*frame, static_cast<double>(read - 2 * kQuantum) + 0.0005 * kRate,
                kLeewaySeconds * kRate)
        << "cycle " << cycle;
  }
}

TEST(HeardPosition, TellsNothingUntilItKnowsHowTheServerMoves) {
  HeardPosition heard(kRate);
  heard.Add({0.010, 0, 200, false});
  heard.Add({0.020, 0, 200, false});
  EXPECT_FALSE(heard.FrameAt(0.020)) << "before it plays";
  heard.Add({0.030, 441, 200, true});
  heard.Add({0.040, 882, 200, true});
  EXPECT_FALSE(heard.FrameAt(0.040)) << "a server that moves in steps could look smooth so far";
}

TEST(HeardPosition, FollowsAPositionThatSlipsWithinASecond) {
  // Replies every 25 ms, heard 10 ms after they are taken, until the sound stops for 100 ms: a
  // server that stands still for a while after its first replies still moves smoothly.
  HeardPosition heard(kRate);
  const auto heardAt = [](double stamp) { return stamp < 1 ? stamp : std::max(1.0, stamp - 0.1); };
  for (double stamp = 0.025; stamp < 2.5; stamp += 0.025) {
    const auto sinkLatency = static_cast<int64_t>(0.010 * kRate);
    heard.Add({stamp, std::llround(heardAt(stamp) * kRate) + sinkLatency, sinkLatency, true});
    if (stamp > 0.5 && (stamp < 1 || stamp > 2.1)) {
      EXPECT_NEAR(*heard.FrameAt(stamp) / kRate, heardAt(stamp), kLeewaySeconds) << stamp;
    }
  }
}

}  // namespace
}  // namespace engine
