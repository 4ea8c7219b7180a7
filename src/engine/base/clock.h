#pragma once

namespace engine {

/// Seconds since some fixed moment; never runs backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;
};

/// Real time. Safe on any thread.
class SteadyClock final : public Clock {
 public:
  double Seconds() const override;
};

/// Time that passes only when told to.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return seconds_; }
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_ = 0;
};

}  // namespace engine
