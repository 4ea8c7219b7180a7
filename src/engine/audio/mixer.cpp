/*
 * Keeps the set of sounding voices and sums them into the device's buffers. A call such as `Place`
 * records the change in the voice's `placed_` under `handing_`, then `Hand` queues it as a
 * command; `Apply`, at the start of `Mix`, carries it over to `mixed_`, the copy that is played.
 * Voices and replaced blocks come back through `retired_`, which `Tidy` empties. With no device
 * attached, `Hand` and `Tidy` run `Apply` themselves.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Rounds off what effects over a loud song would otherwise clip.
float Limit(float sample) {
  // Below the knee nothing changes; above it, tanh squeezes the excess into the 0.15 that is left.
  // A sample of 1.0 is 0.15 over, so it becomes 0.85 + 0.15 * tanh(1), about 0.96.
  constexpr float kKnee = 0.85f;
  const float over = std::abs(sample) - kKnee;
  if (over <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

Mixer& Mixer::Instance() {
  [[clang::no_destroy]] static Mixer mixer;
  return mixer;
}

void Mixer::Attach() {
  const std::scoped_lock lock(handing_);
  devices_.fetch_add(1, std::memory_order_relaxed);
  attached_.store(true, std::memory_order_release);
  // Both marks start afresh, or the skips made while no device was attached would count as a stall
  // of this one.
  mixedSeen_ = mixed_.load(std::memory_order_acquire);
  skippedSeen_ = skipped_.load(std::memory_order_relaxed);
}

void Mixer::Detach() {
  const std::scoped_lock lock(handing_);
  // Cleared before `Tidy`, which applies commands on this thread only when no device is attached.
  attached_.store(false, std::memory_order_relaxed);
  // The device's last callback has returned, so this thread is the report's one writer now.
  heard_.Store({mixedCount_, kNoStamp, devices_.load(std::memory_order_relaxed)});
  Tidy();
}

void Mixer::Mix(std::span<float> stereo) {
  // Comes first because it also moves `head_` past the skips, and the voices are summed from
  // `head_`.
  Apply();
  std::ranges::fill(stereo, 0);
  for (size_t i = 0; i < mixingCount_; ++i) mixing_[i]->AddTo(stereo, head_);
  for (float& sample : stereo) sample = Limit(sample);
  const int64_t samples = std::ssize(stereo) / 2;
  head_ += samples;
  mixedCount_ += samples;
  mixed_.store(mixedCount_, std::memory_order_release);
}

// The report counts mixed samples alone, without skips; `LastHeard` adds those. With 44,100 mixed
// and 441 still queued, it stores 43,659.
void Mixer::MarkHeard(double stamp, int queued) {
  heard_.Store({mixedCount_ - queued, stamp, devices_.load(std::memory_order_relaxed)});
}

void Mixer::Place(const std::shared_ptr<Voice>& voice, const Voice::Placement& placement,
                  bool notBeforeHead) {
  const std::scoped_lock lock(handing_);
  voice->placed_ = placement;
  // This bounds only the game's copy. The flag travels with the command, since the mixing thread's
  // head may have moved on by the time it is applied.
  if (notBeforeHead) voice->placed_.startSample = std::max(placement.startSample, Head());
  std::shared_ptr<Voice> joining;
  if (!Joined(*voice)) {
    // It would not be heard: the timeline will have moved past it when the device next mixes.
    if (notBeforeHead && Stalled()) return;
    // `held_` also counts voices that have left but have not come back yet, so the mixing thread
    // can never be given more than `mixing_` has slots for.
    if (held_ == kMostVoices) {
      if (!std::exchange(warnedFull_, true)) {
        Log::Warning("More than {} sounds at once; {} is not heard", kMostVoices,
                     voice->reader.Clip().Name());
      }
      return;
    }
    joined_.push_back(voice);
    ++held_;
    joining = voice;
  }
  Hand(Placing{voice.get(), voice->placed_, notBeforeHead, std::move(joining)});
}

void Mixer::Stop(Voice& voice, int64_t sample) {
  const std::scoped_lock lock(handing_);
  Voice::Placement& placed = voice.placed_;
  // The game's copy is held to `Head()`, while the command carries the raw sample, to be held to
  // the mixing thread's own head. With the head at 1,000, a stop at 400 becomes 1,000.
  placed.stopSample = std::min(placed.stopSample, std::max(Head(), sample));
  if (Joined(voice)) Hand(Stopping{&voice, sample});
}

void Mixer::SetGain(Voice& voice, float gain) {
  const std::scoped_lock lock(handing_);
  voice.placed_.gain = gain;
  if (Joined(voice)) Hand(Muting{&voice, gain});
}

void Mixer::Skip(int64_t samples) {
  // Added before `Tidy`, so that voices which the skip carries past their end leave in this same
  // call.
  skipped_.fetch_add(samples, std::memory_order_release);
  const std::scoped_lock lock(handing_);
  Tidy();
}

std::optional<Mixer::Heard> Mixer::LastHeard() const {
  const auto heard = heard_.Load();
  if (!heard || heard->stamp == kNoStamp) return std::nullopt;
  const int64_t sample = heard->mixed + skipped_.load(std::memory_order_relaxed);
  return Heard{static_cast<double>(sample) / kMixRate, heard->stamp, heard->device};
}

size_t Mixer::Waiting() const {
  const std::scoped_lock lock(handing_);
  return backlog_.size();
}

int64_t Mixer::Head() const {
  // Runs ahead of `head_` by the skips that the mixing thread has not applied yet.
  return mixed_.load(std::memory_order_acquire) + skipped_.load(std::memory_order_relaxed);
}

void Mixer::DecodeAhead() {
  {
    const std::scoped_lock lock(handing_);
    Tidy();
    // The list is copied so that decoding runs without the lock, and the copies keep the voices
    // alive meanwhile.
    std::ranges::copy_if(joined_, std::back_inserter(decoding_),
                         [](const auto& voice) { return voice->reader.Clip().Decoded().empty(); });
  }
  for (const auto& voice : decoding_) HandDecoded(voice);
  decoding_.clear();
}

void Mixer::HandDecoded(const std::shared_ptr<Voice>& voice) {
  ClipReader& reader = voice->reader;
  int64_t frame = 0;
  bool loop = false;
  {
    const std::scoped_lock lock(handing_);
    frame = voice->PositionAt(Head()) / Voice::kOne;
    loop = voice->placed_.loop;
  }
  while (const auto missing = reader.NextMissing(frame, loop)) {
    auto block = reader.Decode(missing->index);
    // Taken only after the slow decoding. A block that finds too little room is dropped before the
    // reader is told of it. One that passes always fits in the ring, so a `Laying` never reaches
    // the backlog.
    const std::scoped_lock lock(handing_);
    // Blocks can wait; the game's commands cannot.
    if (!backlog_.empty() || commands_.Room() <= kKeptForTheGame) return;
    // Must precede `Hand`, which moves the block away.
    reader.Handed(missing->slot, block);
    Hand(Laying{voice, missing->slot, std::move(block)});
  }
}

bool Mixer::Stalled() {
  const int64_t mixed = mixed_.load(std::memory_order_acquire);
  const int64_t skipped = skipped_.load(std::memory_order_relaxed);
  // Any mixing since the last look restarts the count of skips. After that, 4,410 skipped samples
  // are still no stall, and 4,411 are.
  if (mixed != mixedSeen_) {
    mixedSeen_ = mixed;
    skippedSeen_ = skipped;
  }
  return attached_.load(std::memory_order_relaxed) && skipped - skippedSeen_ > kLongestWait;
}

bool Mixer::Joined(const Voice& voice) const {
  return std::ranges::any_of(joined_, [&](const auto& joined) { return joined.get() == &voice; });
}

void Mixer::Hand(Command command) {
  // Older commands go first. If some still wait, the new one must queue behind them even if the
  // ring has gained room. A failed `Push` leaves `command` intact for `Wait`.
  Flush();
  if (!backlog_.empty() || !commands_.Push(std::move(command))) Wait(std::move(command));
  ApplyUnattached();
}

void Mixer::Wait(Command command) {
  const auto about = [](const Command& each) {
    return std::visit(
        [](const auto& one) -> const Voice* {
          if constexpr (std::is_same_v<decltype(one.voice), Voice*>) return one.voice;
          return nullptr;
        },
        each);
  };
  const Voice* voice = about(command);
  if (!voice) return backlog_.push_back(std::move(command));
  // What waits for this voice since it last left the mix: one command of each kind at most.
  size_t since = backlog_.size();
  // Commands up to the voice's last `Leaving` belong to its earlier stay in the mix, and folding
  // into them would change the wrong one. In a backlog of stop A, leave A, place B, the search for
  // A stops at index 2.
  while (since > 0 && !(about(backlog_[since - 1]) == voice &&
                        std::holds_alternative<Leaving>(backlog_[since - 1]))) {
    --since;
  }
  const auto waiting = [&]<class Kind>(Kind*) -> Kind* {
    for (size_t i = since; i < backlog_.size(); ++i) {
      auto* each = std::get_if<Kind>(&backlog_[i]);
      if (each && each->voice == voice) return each;
    }
    return nullptr;
  };
  const auto drop = [&](auto which) {
    backlog_.erase(
        std::remove_if(backlog_.begin() + static_cast<ptrdiff_t>(since), backlog_.end(),
                       [&](const Command& each) { return about(each) == voice && which(each); }),
        backlog_.end());
  };
  Placing* placed = waiting(static_cast<Placing*>(nullptr));
  if (std::holds_alternative<Leaving>(command) && placed && placed->joining) {
    // It never reached the mix, and has ended: a tap's sound while nothing plays.
    drop([](const Command&) { return true; });
    // The mixing thread never held this voice, so nothing will come back through `retired_` to
    // lower the count.
    --held_;
    return;
  }
  if (auto* placing = std::get_if<Placing>(&command)) {
    // A placement sets everything that a gain or a stop did.
    drop([](const Command& each) { return !std::holds_alternative<Placing>(each); });
    // Found again: the drop moved what stays.
    placed = waiting(static_cast<Placing*>(nullptr));
    if (placed) {
      // The waiting command's `joining` is left as it is: without it, the voice would never enter
      // the mix.
      placed->placement = placing->placement;
      placed->notBeforeHead = placing->notBeforeHead;
      return;
    }
  } else if (auto* muting = std::get_if<Muting>(&command)) {
    Muting* muted = waiting(static_cast<Muting*>(nullptr));
    if (placed || muted) {
      (placed ? placed->placement.gain : muted->gain) = muting->gain;
      return;
    }
  } else if (auto* stopping = std::get_if<Stopping>(&command)) {
    // Not folded into a placement: a stop is held to the head when it reaches the mix.
    if (Stopping* stopped = waiting(static_cast<Stopping*>(nullptr))) {
      // The earlier stop wins, just as if both had been applied in turn.
      stopped->sample = std::min(stopped->sample, stopping->sample);
      return;
    }
  }
  backlog_.push_back(std::move(command));
}

void Mixer::Flush() {
  while (!backlog_.empty() && commands_.Push(std::move(backlog_.front()))) backlog_.pop_front();
}

void Mixer::FreeRetired() {
  // Each slot is emptied before `Pop` gives it back; otherwise the mixing thread's next `Push`
  // there would free the old contents.
  for (Retired* retired; (retired = retired_.Front()); retired_.Pop()) {
    if (retired->left) --held_;
    *retired = {};
  }
}

void Mixer::ApplyUnattached() {
  if (attached_.load(std::memory_order_relaxed)) return;
  Apply();
  FreeRetired();
}

void Mixer::Tidy() {
  // Called for its marks alone; the answer is not needed here.
  Stalled();
  Flush();
  FreeRetired();
  const int64_t head = Head();
  std::erase_if(joined_, [&](const std::shared_ptr<Voice>& voice) {
    if (!voice->EndedAt(head)) return false;
    // The bare pointer stays valid after the voice goes from `joined_`, because `mixing_` or a
    // waiting `joining` holds it until this command is applied. `Hand` does not touch `joined_`,
    // so calling it during the erasure is allowed.
    Hand(Leaving{voice.get()});
    return true;
  });
  ApplyUnattached();
}

void Mixer::Apply() {
  const int64_t skipped = skipped_.load(std::memory_order_acquire);
  // Adds only what is new in the running total: with 1,500 skipped and 1,000 applied, the head
  // moves by 500.
  head_ += skipped - std::exchange(skipsApplied_, skipped);
  while (Command* command = commands_.Front()) {
    // A command that returns false found `retired_` full. It stays at the front and is tried again
    // at the next `Apply`, and those behind it wait, which keeps their order.
    if (!std::visit([this](auto& each) { return Apply(each); }, *command)) return;
    commands_.Pop();
  }
}

bool Mixer::Apply(Placing& command) {
  if (command.joining) mixing_[mixingCount_++] = std::move(command.joining);
  Voice::Placement& mixed = command.voice->mixed_;
  mixed = command.placement;
  if (!command.notBeforeHead) return true;
  // With the head at 10,000, a start at 6,000 is moved to 10,000 and plays from its start
  // position. One at 5,000 is over 4,410 late, so it gets an empty span and stays silent.
  if (head_ - mixed.startSample > kLongestWait) {
    mixed.stopSample = mixed.startSample;
  } else {
    mixed.startSample = std::max(mixed.startSample, head_);
  }
  return true;
}

bool Mixer::Apply(Stopping& command) {
  Voice::Placement& mixed = command.voice->mixed_;
  mixed.stopSample = std::min(mixed.stopSample, std::max(head_, command.sample));
  return true;
}

bool Mixer::Apply(Muting& command) {
  command.voice->mixed_.gain = command.gain;
  return true;
}

bool Mixer::Apply(Leaving& command) {
  const auto end = mixing_.begin() + static_cast<ptrdiff_t>(mixingCount_);
  const auto found = std::find_if(mixing_.begin(), end,
                                  [&](const auto& voice) { return voice.get() == command.voice; });
  if (found == end) return true;
  Retired retired{.voice = std::move(*found), .left = true};
  if (!retired_.Push(std::move(retired))) {
    *found = std::move(retired.voice);
    return false;
  }
  // Moved down rather than swapped, so that the voices sum in the order they joined.
  std::move(found + 1, end, found);
  // The slot past the new end was moved from, so it holds no voice.
  --mixingCount_;
  return true;
}

bool Mixer::Apply(Laying& command) {
  // Checked before `Lay`, which is not undone. Only this thread pushes here, so the room cannot
  // shrink before the `Push` below.
  if (retired_.Room() == 0) return false;
  ClipReader::BlockRef replaced = command.voice->reader.Lay(command.slot, std::move(command.block));
  // The voice goes back too, since this may be the last reference to it. `left` stays false, so
  // `held_` is not lowered.
  retired_.Push({.voice = std::move(command.voice), .block = std::move(replaced)});
  return true;
}

}  // namespace engine
