/*
 * Sends vibrations to the device: single, in a timed pattern or after a number of frames. Single
 * ones and patterns pass through TakeOver, which checks the setting and stops the running pattern.
 * Delayed ones wait in the component's countList and are then sent as single ones.
 */
#include "game/services/vibration.h"

#include "platform/services.h"

namespace game {
namespace {

constexpr int kQueuedMilliseconds = 30;

void Shake(int64_t milliseconds) {
  platform::Services::Current().device->Vibrate(static_cast<int>(milliseconds));
}

Task PlayPattern(std::vector<int64_t> pattern, int repeat) {
  const int count = static_cast<int>(pattern.size());
  // With {0, 100, 50, 200} and repeat 2 the indexes run 0, 1, 2, 3, 2, 3 and so on; a repeat of -1
  // fails the range test and ends the loop.
  for (int i = 0; 0 <= i && i < count; i = i + 1 < count ? i + 1 : repeat) {
    if (i % 2 == 1) Shake(pattern[i]);
    co_await WaitSeconds(pattern[i] / 1000.f);
  }
}

}  // namespace

void VibrationBehaviour::OnStart() { StartTask(CountDown()); }

Task VibrationBehaviour::CountDown() {
  while (true) {
    co_await EndOfFrame();
    // Counting down before the test makes delays of 0 and 1 due at the same pass.
    for (int& frames : countList) --frames;
    const size_t due = std::erase_if(countList, [](int frames) { return frames <= 0; });
    for (size_t i = 0; i < due; ++i) Vibration::Vibrate(kQueuedMilliseconds);
  }
}

void Vibration::Init() {
  if (vb) return;
  Object& object = Object::Create("VibrationBehaviour");
  object.KeepAcrossScenes();
  vb = object.Add<VibrationBehaviour>();
}

bool Vibration::TakeOver() {
  if (!enabled || !enabled()) return false;
  Init();
  pattern_.Stop();
  return true;
}

void Vibration::Vibrate(int64_t milliseconds) {
  if (TakeOver()) Shake(milliseconds);
}

void Vibration::Vibrate(std::vector<int64_t> pattern, int repeat) {
  if (TakeOver()) pattern_ = vb->StartTask(PlayPattern(std::move(pattern), repeat));
}

// The setting is not asked here but when the wait is over, in Vibrate.
void Vibration::VibrateDelay(int64_t /*milliseconds*/, int delayFrame) {
  Init();
  vb->countList.push_back(std::max(delayFrame, 0));
}

// TakeOver stops the pattern, and then a length of 0 goes to the device.
void Vibration::Cancel() { Vibrate(0); }

}  // namespace game
