#include "platform/beats/flux.h"

#include <kiss_fftr.h>

#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>

#include "engine/base/math.h"
#include "engine/base/owned.h"

namespace platform {
namespace {

/// Nothing above 11 kHz tells of an onset that is not heard below.
constexpr int kAnalysisRate = 22'050;
constexpr int kHopsPerSecond = 100;
/// The window is the longest power of two within this: 46 ms for most songs.
constexpr float kLongestWindowSeconds = 0.06f;
constexpr float kBandsPerOctave = 24;
/// A spectrum is compared with the one so many hops before, which it hardly overlaps.
constexpr size_t kHopsBack = 2;
/// A band's recent mean follows it in about a second.
constexpr float kMeanRate = 0.01f;
/// A rise counts against a floor made of the band's own recent mean and a share of all bands'. So a
/// rustle in an empty band counts for little, and no mix is too bright or too dull.
constexpr float kSharedFloor = 0.08f;
constexpr float kLeastFloor = 1e-7f;
/// No band's growth counts for more, so that a whole band striking together outweighs one loud
/// voice.
constexpr float kMostGrowth = 1.6f;
/// Narrow bands hear a change of note, and wide ones a drum inside a wall of sound.
constexpr size_t kWideBand = 8;
constexpr float kWideShare = 0.4f;
/// The flux peaks this long after an onset.
constexpr double kLagSeconds = 0.0035;
constexpr size_t kPieceFrames = 1 << 15;
/// Decoded pieces that may wait to be measured: enough that neither thread waits for the other to
/// be woken on a busy machine.
constexpr size_t kWaitingPieces = 8;

/// A range of frequencies, and its share of the flux whatever its number of bands.
struct Register {
  float top;
  float weight;
};

/// Bass drum and bass; the tune, chords and snare; cymbals, which are easily overrated.
constexpr Register kRegisters[] = {{200, 0.12f}, {3500, 0.63f}, {11'000, 0.25f}};

void FreePlan(kiss_fftr_cfg plan) { kiss_fftr_free(plan); }

/// Magnitudes in bands a quarter tone wide, or one bin wide where that is wider.
class BandSpectrum {
 public:
  explicit BandSpectrum(float rate)
      : window_(std::bit_floor(static_cast<size_t>(rate * kLongestWindowSeconds))),
        windowed_(window_.size()),
        bins_(window_.size() / 2 + 1),
        plan_(kiss_fftr_alloc(static_cast<int>(window_.size()), 0, nullptr, nullptr)) {
    const auto size = static_cast<float>(window_.size());
    for (size_t i = 0; i < window_.size(); ++i) {
      window_[i] = 2 / size * (1 - std::cos(2 * engine::kPi * static_cast<float>(i) / size));
    }
    for (const Register& range : kRegisters) {
      const size_t top = std::min(static_cast<size_t>(range.top * size / rate), bins_.size() - 1);
      while (edges_.back() < top) {
        const float next = static_cast<float>(edges_.back()) * std::exp2(1 / kBandsPerOctave);
        edges_.push_back(std::clamp<size_t>(std::lround(next), edges_.back() + 1, top));
      }
      registerEnds_.push_back(BandCount());
    }
  }

  size_t WindowSize() const { return window_.size(); }
  size_t BandCount() const { return edges_.size() - 1; }
  /// The band after the last of each register.
  const std::vector<size_t>& RegisterEnds() const { return registerEnds_; }

  void Measure(std::span<const float> samples, std::span<float> bands) {
    for (size_t i = 0; i < window_.size(); ++i) windowed_[i] = window_[i] * samples[i];
    kiss_fftr(plan_.get(), windowed_.data(), bins_.data());
    for (size_t band = 0; band < bands.size(); ++band) {
      float power = 0;
      for (size_t bin = edges_[band]; bin < edges_[band + 1]; ++bin) {
        power += bins_[bin].r * bins_[bin].r + bins_[bin].i * bins_[bin].i;
      }
      bands[band] = std::sqrt(power);
    }
  }

 private:
  std::vector<float> window_, windowed_;
  std::vector<kiss_fft_cpx> bins_;
  engine::Owned<kiss_fftr_state, FreePlan> plan_;
  std::vector<size_t> edges_{2};
  std::vector<size_t> registerEnds_;
};

/// How much some bands have grown, taken together. A fall counts as no change.
class MeanGrowth {
 public:
  /// In units of the band's floor.
  void Add(float before, float now) {
    product_ *= std::clamp((1 + now) / (1 + before), 1.f, kMostGrowth);
    ++count_;
  }
  float Logarithm() const { return static_cast<float>(std::log(product_) / std::max(count_, 1)); }

 private:
  double product_ = 1;
  int count_ = 0;
};

/// Turns a stream of samples into flux, one centred window to a hop.
class FluxMeter {
 public:
  explicit FluxMeter(int clipRate)
      : stride_(std::max(1, (clipRate + kAnalysisRate / 2) / kAnalysisRate)),
        hop_(clipRate / stride_ / kHopsPerSecond),
        spectrum_(static_cast<float>(clipRate) / static_cast<float>(stride_)),
        pending_(spectrum_.WindowSize() / 2),
        bands_(spectrum_.BandCount()),
        means_(bands_),
        scales_(bands_) {
    earlier_.fill(bands_);
    flux.hopSeconds = static_cast<double>(hop_ * stride_) / clipRate;
  }

  /// Every piece but the last must hold a multiple of so many frames.
  size_t Stride() const { return stride_; }

  void Feed(std::span<const float> stereo) {
    const size_t group = 2 * stride_, count = stereo.size() / group;
    const float share = 1 / static_cast<float>(group);
    pending_.resize(pending_.size() + count);
    const std::span<float> mono = std::span(pending_).last(count);
    for (size_t left = 0; left < group; left += 2) {
      for (size_t i = 0; i < count; ++i) {
        mono[i] += (stereo[i * group + left] + stereo[i * group + left + 1]) * share;
      }
    }
    size_t start = 0;
    for (; start + spectrum_.WindowSize() <= pending_.size(); start += hop_) {
      spectrum_.Measure(std::span(pending_).subspan(start), bands_);
      AddHop();
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(start));
  }

  Flux flux;

 private:
  void AddHop() {
    const float level =
        std::accumulate(bands_.begin(), bands_.end(), 0.f) / static_cast<float>(bands_.size());
    meanLevel_ += (level - meanLevel_) * kMeanRate;
    for (size_t band = 0; band < bands_.size(); ++band) {
      means_[band] += (bands_[band] - means_[band]) * kMeanRate;
      scales_[band] = 1 / (means_[band] + meanLevel_ * kSharedFloor + kLeastFloor);
    }

    std::vector<float>& before = earlier_[flux.all.size() % kHopsBack];
    float narrow = 0;
    for (size_t range = 0, first = 0; range < std::size(kRegisters); ++range) {
      const size_t end = spectrum_.RegisterEnds()[range];
      const float rise = NarrowRise(before, std::exchange(first, end), end);
      if (range == 0) flux.low.push_back(rise);
      narrow += rise * kRegisters[range].weight;
    }
    flux.all.push_back(std::lerp(narrow, WideRise(before), kWideShare));
    flux.level.push_back(level);
    before.swap(bands_);
  }

  /// Each band is set against the loudest of its neighbours before, so that vibrato and slides,
  /// which only move sound from band to band, do not count.
  float NarrowRise(const std::vector<float>& before, size_t first, size_t end) const {
    MeanGrowth growth;
    for (size_t band = first; band < end; ++band) {
      const float was = std::max(
          {before[band - (band > 0)], before[band], before[std::min(band + 1, before.size() - 1)]});
      growth.Add(was * scales_[band], bands_[band] * scales_[band]);
    }
    return growth.Logarithm();
  }

  float WideRise(const std::vector<float>& before) const {
    MeanGrowth growth;
    for (size_t first = 0; first + kWideBand <= bands_.size(); first += kWideBand / 2) {
      const auto mean = [&](const std::vector<float>& bands) {
        const float* scales = &scales_[first];
        return std::inner_product(scales, scales + kWideBand, &bands[first], 0.f) / kWideBand;
      };
      growth.Add(mean(before), mean(bands_));
    }
    return growth.Logarithm();
  }

  size_t stride_, hop_;
  BandSpectrum spectrum_;
  std::vector<float> pending_, bands_, means_;
  /// One over each band's floor.
  std::vector<float> scales_;
  std::array<std::vector<float>, kHopsBack> earlier_;
  float meanLevel_ = 0;
};

/// Decoded pieces on their way from the decoding thread to the measuring one.
class Pieces {
 public:
  /// Waits while the queue is full. False once the measuring has ended.
  bool Push(std::vector<float> piece) {
    std::unique_lock lock(mutex_);
    roomy_.wait(lock, [&] { return queue_.size() < kWaitingPieces || closed_; });
    if (closed_) return false;
    queue_.push_back(std::move(piece));
    ready_.notify_one();
    return true;
  }
  /// Empty once the decoding has ended and every piece has been taken.
  std::vector<float> Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !queue_.empty() || ended_; });
    if (queue_.empty()) return {};
    std::vector<float> piece = std::move(queue_.front());
    queue_.pop_front();
    roomy_.notify_one();
    return piece;
  }
  /// No more pieces come.
  void End() {
    const std::scoped_lock lock(mutex_);
    ended_ = true;
    ready_.notify_one();
  }
  /// No more pieces are taken.
  void Close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    roomy_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_, roomy_;
  std::deque<std::vector<float>> queue_;
  bool ended_ = false, closed_ = false;
};

}  // namespace

double Flux::TimeOf(double hop) const { return hop * hopSeconds - kLagSeconds; }

Flux MeasureFlux(const engine::AudioClip& clip, const std::stop_token& stop) {
  FluxMeter meter(clip.Rate());
  const size_t pieceSize = 2 * (kPieceFrames - kPieceFrames % meter.Stride());
  Pieces pieces;
  // Measuring takes nearly as long as decoding, so the two run side by side.
  const std::jthread decoding([&] {
    engine::AudioDecoder decoder(clip);
    while (!stop.stop_requested()) {
      std::vector<float> piece(pieceSize);
      piece.resize(2 * decoder.Read(piece));
      if (piece.empty() || !pieces.Push(std::move(piece))) break;
    }
    pieces.End();
  });
  while (!stop.stop_requested()) {
    const std::vector<float> piece = pieces.Pop();
    if (piece.empty()) break;
    meter.Feed(piece);
  }
  pieces.Close();
  return std::move(meter.flux);
}

}  // namespace platform
