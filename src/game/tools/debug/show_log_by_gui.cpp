/*
 * Carries log lines from the threads that log them to text objects on screen. The subscription
 * calls LogCallback, which formats a line and queues it in waiting_ under the mutex. Update then
 * takes the whole queue and makes one object per line from the template, so objects are made only
 * there.
 */
#include "game/tools/debug/show_log_by_gui.h"

namespace game {
namespace {

constexpr const char* kTypeNames[] = {"Log", "Warning", "Error"};

LogType TypeOf(Log::Level level) {
  if (level == Log::Level::Info) return LogType::Log;
  return level == Log::Level::Warning ? LogType::Warning : LogType::Error;
}

const RegisteredTemplate kLine("pfb_LogText", [](Object& root) {
  kit::Place(root).AsColumn().Width(kit::kContentWidth).FitHeight();
  kit::Label(root, {}, 28).AlignLeft().Width(kit::kContentWidth);
});

}  // namespace

void ShowLogByGUI::OnCreate() {
  ins = this;
  Owner().KeepAcrossScenes();
  logTextPfb = Template::Find("pfb_LogText");
  subscription_ = Log::Subscribe(
      [this](Log::Level level, std::string_view line) { LogCallback(line, {}, TypeOf(level)); });
}

void ShowLogByGUI::LogCallback(std::string_view condition, std::string_view stackTrace,
                               LogType type) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back({fmt::format("\n============={}\n{}\n---------------StackTrace\n{}",
                                  kTypeNames[static_cast<int>(type)], condition,
                                  type == LogType::Log ? "" : stackTrace),
                      type});
}

void ShowLogByGUI::Update() {
  std::vector<Line> lines;
  {
    // The lock covers only the swap. A message logged while the objects below are made could come
    // back into LogCallback, which must be able to lock the mutex again.
    const std::scoped_lock lock(mutex_);
    lines.swap(waiting_);
  }
  // The queue has been emptied by now, so it does not pile up while there is no parent.
  if (!parent) return;
  for (const auto& [text, type] : lines) {
    Object& line = logTextPfb.Instantiate(parent.Get());
    line.SetSiblingIndex(0);
    auto& label = *line.GetInChildren<Text>();
    label.SetText(text);
    if (type != LogType::Log)
      label.color = Color::Hex(type == LogType::Error ? 0xff0000 : 0xffff00);
  }
}

}  // namespace game
