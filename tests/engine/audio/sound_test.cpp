/*
 * Drives the mixer without a sound card, to show that changes to a playing source leave no click
 * and that a decoder's seek lands on the exact frame. CardAhead mixes one buffer, then steps the
 * game by the same length of time, and keeps the left channel for the test to measure. The mixer
 * is a single shared instance, so a new CardAhead first moves its head to suit the present game
 * time.
 */
#include "engine/audio/mixer.h"
#include "support/engine_test.h"
#include "support/sound_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using Sound = support::EngineTest;

constexpr int kBufferSamples = 512;
constexpr float kLoudness = 0.5f;
constexpr double kTurnPerSample = 2 * kPi * 330.7 / kMixRate;

/// Long enough to be streamed, as a song is.
AudioClipRef Tone() {
  std::vector<float> stereo(size_t{2} * 10 * kMixRate);
  for (size_t i = 0; i < stereo.size(); ++i) {
    const size_t frame = i / 2;
    stereo[i] = kLoudness * std::sin(frame * kTurnPerSample);
  }
  const support::TempFolder folder;
  return support::WriteWav(folder / "tone.wav", stereo) ? *AudioClip::FromFile(folder / "tone.wav")
                                                        : nullptr;
}

/// Mixes as a real card does: two buffers ahead of the game, with a decoder that may fall behind.
class CardAhead {
 public:
  bool decodes = true;
  std::vector<float> left;

  CardAhead() {
    mixer_.Skip(std::llround(Time::Exact() * kMixRate) + 2 * kBufferSamples - mixer_.Head());
  }

  void Run(int buffers) {
    for (std::array<float, 2 * kBufferSamples> stereo; buffers-- > 0;) {
      if (decodes) mixer_.DecodeAhead();
      mixer_.Mix(stereo);
      for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
      // The step lasts exactly as long as the buffer just mixed, which keeps the lead of two
      // buffers constant.
      Loop::Step(static_cast<double>(kBufferSamples) / kMixRate);
    }
  }

  /// The sharpest bend in the wave. A click is a sharp one.
  float SharpestBend() const {
    float sharpest = 0;
    for (size_t i = 2; i < left.size(); ++i) {
      // The second difference is zero on a straight line, and a jump shows at its full height: 0,
      // 0, 0.1 gives 0.1.
      sharpest = std::max(sharpest, std::abs(left[i] - 2 * left[i - 1] + left[i - 2]));
    }
    return sharpest;
  }

 private:
  Mixer& mixer_ = Mixer::Instance();
};

TEST_F(Sound, NoChangeClicksThoughItReachesTheMixerLate) {
  using Change = std::function<void(AudioSource&, CardAhead&)>;
  const auto glide = [](AudioSource& source, CardAhead& card) {
    for (int i = 1; i <= 100; ++i, card.Run(1)) source.SetPitch(1 + 0.002f * i);
  };
  const auto restart = [](AudioSource& source, CardAhead&) {
    source.Stop();
    source.SetPosition(5);
    // The delay must end well within the 20 buffers that run after the change, or the loudness
    // check would find silence.
    source.PlayDelayed(0.1f);
  };
  const auto starve = [](AudioSource&, CardAhead& card) {
    card.decodes = false;
    card.Run(130);
    card.decodes = true;
  };
  // A join may leave a corner in the wave, but no step. A glide leaves not even that.
  constexpr float kCorner = 0.04f, kSmooth = 0.004f;
  const std::tuple<const char*, Change, float> changes[] = {
      {"seek", [](AudioSource& source, CardAhead&) { source.SetPosition(7); }, kCorner},
      {"pitch", [](AudioSource& source, CardAhead&) { source.SetPitch(1.2f); }, kCorner},
      {"restart", restart, kCorner},
      {"starve", starve, kCorner},
      {"glide", glide, kSmooth},
  };
  const AudioClipRef tone = Tone();
  for (const auto& [name, change, allowed] : changes) {
    CardAhead card;
    Object& object = Object::Create("");
    auto& source = object.Add<AudioSource>();
    source.SetClip(tone);
    // One second in, the tone has made 330.7 turns and stands near -0.48, so a start without a
    // fade would bend far more than kCorner.
    source.SetPosition(1);
    card.Run(1);
    source.Play();
    card.Run(10);
    EXPECT_LT(card.SharpestBend(), kCorner) << "a start in mid-song";

    // Drops the start, already checked, but the next buffer of steady wave stays in, so that the
    // join with the change is measured too.
    card.left.clear();
    card.Run(1);
    change(source, card);
    card.Run(20);
    EXPECT_LT(card.SharpestBend(), allowed) << name;
    // Silence has no bends either, so the last buffer must also be back at full loudness.
    EXPECT_NEAR(std::ranges::max(std::span(card.left).last(kBufferSamples)), kLoudness, 0.01)
        << name;
    object.DestroyNow();
    card.Run(1);
  }
}

TEST_F(Sound, AShortSeekForwardInASongLandsOnItsFrame) {
  const AudioClipRef song = AudioClip::Load("evening_star");
  ASSERT_TRUE(song);
  std::vector<float> whole(size_t{2} * 30 * song->Rate());
  AudioDecoder(*song).Read(whole);

  AudioDecoder decoder(*song);
  std::vector<float> piece(2 * 1024);
  // A read moves the decoder on by 1024 frames, so each later seek skips 38,976 frames forward.
  for (size_t frame = 0; 2 * frame + piece.size() < whole.size(); frame += 40'000) {
    ASSERT_TRUE(decoder.Seek(static_cast<int64_t>(frame)));
    decoder.Read(piece);
    ASSERT_TRUE(std::ranges::equal(piece, std::span(whole).subspan(2 * frame, piece.size())))
        << frame;
  }
}

}  // namespace
}  // namespace engine
