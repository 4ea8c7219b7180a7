/*
 * Small debugging components that report to the log. Some start a task that carries on across
 * scene changes, and others answer a touch, a button press or a direct call.
 */
#include "game/tools/debug/probes.h"

#include "game/stage/line/beat_point.h"
#include "platform/services.h"

namespace game {

void GetStateView::OnStart() {
  Owner().KeepAcrossScenes();
  StartTask(KeepLogging());
}

Task GetStateView::KeepLogging() {
  while (true) {
    Log::Info("View=====");
    co_await WaitSeconds(1);
  }
}

void PingGoogleTest::OnStart() {
  Owner().KeepAcrossScenes();
  StartTask(Fetch());
}

Task PingGoogleTest::Fetch() {
  // The limit is 1,048,576 bytes.
  constexpr int64_t kMostBytes = 1 << 20;
  const auto page = platform::Services::Current().network->Fetch(address_, kMostBytes);
  // The outcome is read only after this wait.
  co_await page.Wait();
  if (page.Outcome()) {
    Log::Info("{}   return:{}", address_, *page.Outcome());
  } else {
    Log::Info("{}  error return:{}", address_, page.Outcome().Reason());
  }
}

void ScreenPoint2UIPositionTest::Update() {
  if (!Input::TouchBegan()) return;
  const Vec2 point = Input::TouchPosition();
  Log::Info("({}, {})", point.x, point.y);
  MoveTarget(point);
}

void ScreenPoint2UIPositionTest::MoveTarget(Vec2 screenPoint) const {
  // The point goes from pixels to world units, then through the parent's inverse transform,
  // because a local position is being set.
  target->Owner().SetLocalPosition(
      rt->Owner().ToWorld().Inverse().Point(screenPoint / kPixelsPerUnit));
}

void MyEditorTools::LogBeatPointCount() const {
  // Three beat points with a pointCount of 4 log 12.
  Log::Info("{}", Owner().GetAllInChildren<BeatPoint>().size() * BeatPoint::pointCount);
}

void AdsDebug::OnCreate() {
  Owner().GetOrAdd<Button>().onPress.Add(*this, &AdsDebug::OnPointerDown);
}

void AdsDebug::OnPointerDown() {
  if (CountTap(0.3f)) Log::Info("打开广告调试");
}

}  // namespace game
