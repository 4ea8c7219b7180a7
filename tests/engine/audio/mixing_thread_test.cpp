// The sound device's thread, as the mixer meets it: mixing while the game and the decoder change
// what it plays. Here the test binary counts what that thread allocates, frees and locks.

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>
#include <new>
#include <thread>

#include "engine/audio/mixer.h"
#include "support/engine_test.h"
#include "support/test_sounds.h"

// A sanitizer brings an allocator of its own and watches locks itself, so the counts are left to
// the other builds.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVANTA_SANITIZED
#endif
#endif

namespace {

thread_local bool counting = false;

/// What the thread that counts has allocated or freed, and locked.
struct Counts {
  int allocations;
  int locks;
};

#ifndef ORVANTA_SANITIZED
std::atomic<int> allocations = 0;
std::atomic<int> locks = 0;
std::optional<Counts> Counted() { return Counts{allocations, locks}; }
#else
std::optional<Counts> Counted() { return std::nullopt; }
#endif

}  // namespace

#ifndef ORVANTA_SANITIZED
void* operator new(size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  if (counting && memory) ++allocations;
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept { operator delete(memory); }

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) {
  using Lock = int (*)(pthread_mutex_t*);
  static const auto lock = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
  if (counting) ++locks;
  return lock(mutex);
}
#endif

namespace engine {
namespace {

using Sound = support::EngineTest;

constexpr int kBufferSamples = 256;

TEST_F(Sound, TheMixingThreadNeitherAllocatesFreesNorLocksWhileVoicesComeAndGo) {
  Mixer& mixer = Mixer::Instance();
  mixer.Skip(std::llround(Time::Exact() * kMixRate) - mixer.Head());
  const AudioClipRef song = support::ClickTrack(20, kMixRate);
  const AudioClipRef click = support::ClickTrack(1, kMixRate);
  // A voice of the test's own, to see it freed once it has ended.
  auto shot = std::make_shared<Voice>(click);
  const std::weak_ptr<Voice> shotLeft = shot;
  mixer.Place(shot, {.startSample = mixer.Head()});
  shot.reset();

  mixer.Attach();
  std::atomic<int> allowed = 0, mixed = 0;
  std::atomic<float> loudest = 0;
  std::jthread device([&](const std::stop_token& stop) {
    std::array<float, 2 * kBufferSamples> stereo;
    while (!stop.stop_requested()) {
      if (mixed == allowed) {
        std::this_thread::yield();
        continue;
      }
      counting = true;
      mixer.Mix(stereo);
      mixer.MarkHeard(0, 0);
      counting = false;
      loudest = std::max(loudest.load(), std::ranges::max(stereo));
      ++mixed;
    }
  });
  std::jthread decoder([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      mixer.DecodeAhead();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });

  // Songs start, glide, seek and stop, with effects over them, for some seconds of the timeline.
  Object* object = nullptr;
  AudioSource* source = nullptr;
  for (int step = 0; step < 800; ++step) {
    if (step % 100 == 0) {
      object = &Object::Create("");
      source = &object->Add<AudioSource>();
      source->SetClip(song);
      source->SetPosition(static_cast<float>(step % 300) / 100);
      source->Play();
    }
    if (step % 7 == 0) source->PlayOneShot(click, 0.5f);
    if (step % 13 == 0) source->SetPitch(1 + 0.05f * static_cast<float>(step % 5));
    if (step % 17 == 0) source->SetPosition(source->Position() + 0.5f);
    if (step % 100 == 70) source->Stop();
    if (step % 100 > 70) source->SetVolume(0.5f);
    if (step % 100 == 99) object->DestroyNow();

    Loop::Step(static_cast<double>(kBufferSamples) / kMixRate);
    ++allowed;
    while (mixed + 2 < allowed) std::this_thread::yield();
  }
  device.request_stop();
  device.join();
  decoder.request_stop();
  decoder.join();
  mixer.Detach();

  EXPECT_GT(loudest, 0.3f) << "nothing was heard";
  EXPECT_TRUE(shotLeft.expired()) << "an ended voice was kept";
  if (const auto counted = Counted()) {
    EXPECT_EQ(counted->allocations, 0);
    EXPECT_EQ(counted->locks, 0);
  }
}

TEST_F(Sound, ChangesWaitInTheirOrderWhileTheDeviceIsStalled) {
  Mixer& mixer = Mixer::Instance();
  mixer.Skip(std::llround(Time::Exact() * kMixRate) - mixer.Head());
  mixer.Attach();
  auto& source = Object::Create("").Add<AudioSource>();
  source.SetClip(support::ClickTrack(1, kMixRate));
  source.PlayDelayed(0.1f);
  // Far more than wait for the device in a ring, and the last one holds.
  for (int i = 0; i <= 3000; ++i) source.SetVolume(0.25f * static_cast<float>(i) / 3000);

  // A fifth of a second, in buffers, with the game keeping up.
  std::vector<float> stereo(size_t{2} * kBufferSamples * 35);
  for (size_t i = 0; i < stereo.size(); i += 2 * kBufferSamples) {
    mixer.DecodeAhead();
    mixer.Mix(std::span(stereo).subspan(i, 2 * kBufferSamples));
    Loop::Step(static_cast<double>(kBufferSamples) / kMixRate);
  }
  mixer.Detach();
  EXPECT_NEAR(std::ranges::max(stereo), 0.8f * 0.25f, 1e-4f);
}

TEST_F(Sound, AStalledDeviceKeepsWhatTheGameAskedAndBoundsWhatWaits) {
  Mixer& mixer = Mixer::Instance();
  mixer.Skip(std::llround(Time::Exact() * kMixRate) - mixer.Head());
  const AudioClipRef song = support::ClickTrack(20, kMixRate);
  const AudioClipRef click = support::ClickTrack(1, kMixRate);
  auto& kept = Object::Create("").Add<AudioSource>();
  kept.SetClip(song);
  kept.SetLoop(true);
  kept.Play();
  auto& stopped = Object::Create("").Add<AudioSource>();
  stopped.SetClip(song);
  stopped.Play();
  mixer.Attach();

  // A minute of frames with nothing mixed, as under a suspended sink: the frame clock moves the
  // timeline on, the song fades and glides, a tap sounds now and then, one song stops and another
  // starts, and far more is asked than the ring holds.
  size_t mostWaiting = 0;
  auto& late = Object::Create("").Add<AudioSource>();
  late.SetClip(song);
  late.SetLoop(true);
  for (int frame = 0; frame < 3600; ++frame) {
    kept.SetVolume(0.25f + 0.5f * static_cast<float>(3599 - frame) / 3599);
    if (frame % 10 == 0) kept.SetPitch(frame % 20 == 10 ? 1.0f : 1.01f);
    if (frame % 3 == 0) kept.PlayOneShot(click);
    if (frame == 1000) stopped.Stop();
    if (frame == 3000) late.Play();
    mixer.Skip(kMixRate / 60);
    Loop::Step(1 / 60.0);
    mostWaiting = std::max(mostWaiting, mixer.Waiting());
  }
  // Three for each voice that may be held, at most.
  EXPECT_LT(mostWaiting, 800u);

  // The device takes sound again, for two seconds.
  std::vector<float> stereo(size_t{2} * kBufferSamples * 345);
  for (size_t i = 0; i < stereo.size(); i += 2 * kBufferSamples) {
    mixer.DecodeAhead();
    mixer.Mix(std::span(stereo).subspan(i, 2 * kBufferSamples));
    Loop::Step(static_cast<double>(kBufferSamples) / kMixRate);
  }
  mixer.Detach();
  // Each of the two songs that play clicks once a second, at 0.8 by a quarter and by one, apart.
  const auto loudest = std::ranges::max(stereo);
  EXPECT_NEAR(loudest, 0.8f, 1e-3f) << "the song that started while nothing played";
  int quarter = 0;
  for (const float sample : stereo) quarter += std::abs(sample - 0.8f * 0.25f) < 1e-3f;
  EXPECT_GT(quarter, 0) << "the song kept at the gain that it was given last";
  EXPECT_EQ(std::ranges::count_if(stereo, [](float sample) { return sample > 0.81f; }), 0)
      << "sounds that should have stopped or ended";
}

}  // namespace
}  // namespace engine
