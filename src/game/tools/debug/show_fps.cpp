#include "game/tools/debug/show_fps.h"

#include "game/core/events/event_handler.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kFontSize = 50;

/// Named after the moment, with a number added when that name is taken.
Path FreeRecordPath() {
  const DateTime now = DateTime::Now();
  const std::string stem =
      fmt::format("{:04}_{:02}_{:02}-{:02}_{:02}_{:02}", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
  const Path folder = platform::Services::Current().dataFolder / "Fps";
  Path path = folder / (stem + ".txt");
  for (int copy = 2; FileExists(path); ++copy) path = folder / fmt::format("{}_{}.txt", stem, copy);
  return path;
}

}  // namespace

void ShowFPS::OnStart() {
  sb.reserve(10'000);
  Owner().KeepAcrossScenes();
  f_LastInterval = Time::Exact();
  // A slow frame runs several steps, so counting updates would hide it.
  Loop::afterFrame.Add(*this, &ShowFPS::CountFrame);
  EventHandler::RegisterEvent(EventConst::StartRecordFPS, *this, &ShowFPS::StartRecord);
  EventHandler::RegisterEvent(EventConst::EndRecordFPS, *this, &ShowFPS::EndRecord);
}

void ShowFPS::CountFrame() {
  ++i_Frames;
  const double seconds = Time::Exact() - f_LastInterval;
  if (seconds <= f_UpdateInterval) return;
  f_Fps = static_cast<float>(std::exchange(i_Frames, 0) / seconds);
  f_LastInterval = Time::Exact();
  fpsStr = fmt::format("{:.2f}", f_Fps);
  labelWidth_ = TextLayout(fpsStr, {.size = kFontSize}, kScreenSize.x).Size().x;
  if (record) sb += fpsStr + '\n';
}

void ShowFPS::Update() {
  const Vec2 corner(kScreenSize.x - kit::kMargin - labelWidth_, (kScreenSize.y - kFontSize) / 2);
  Overlay::Label({corner, kScreenSize}, fpsStr, kFontSize);
}

void ShowFPS::StartRecord() {
  record = true;
  recordedFromStep_ = Time::FrameCount();
  sb.clear();
}

void ShowFPS::EndRecord() {
  record = false;
  // A stage's manager is on for an instant while the stage is built, which is not a play.
  if (recordedFromStep_ == Time::FrameCount()) return;
  const Path path = FreeRecordPath();
  if (const Result<> written = WriteFile(path, sb)) {
    Log::Info("{}", path.string());
  } else {
    Log::Warning("The frame rates were not saved: {}", written.Reason());
  }
  sb.clear();
}

}  // namespace game
