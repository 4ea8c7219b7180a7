/*
 * Writes the time left until a UTC moment as text, refreshed about once a second. UILeftTime
 * drives the UITextCountDown on the same object: at the start it hands over the festival's end,
 * then a localized format, and it fetches the format again whenever the language changes.
 */
#include "game/economy/festival/countdown.h"

#include "game/economy/context.h"
#include "game/localization/simple_localization.h"

namespace game {

std::string CountdownText(std::string_view format, TimeSpan left) {
  // Past the end the difference is negative, so it is raised to zero and the clock stops at 00.
  left = std::max(left, TimeSpan());
  const auto padded = [](int part) { return fmt::format("{:02}", part); };
  // With an empty format, 1 day, 2 hours, 3 minutes and 4 seconds come out as "01:02:03:04".
  return FormatText(format.empty() ? "{0}:{1}:{2}:{3}" : format, padded(left.Days()),
                    padded(left.Hours()), padded(left.Minutes()), padded(left.Seconds()));
}

void UITextCountDown::SetEndTime(const std::string& endTime, ETimeStyle style) {
  mEndTime = DateTime::Parse(endTime).value_or(DateTime());
  mTimeStyle = style;
}

void UITextCountDown::Refresh() {
  if (!mText) mText = Owner().Get<Text>();
  if (mTimeStyle != ETimeStyle::DDHHMMSSTODATE) return;
  mText->SetText(CountdownText(mTimeFormat, mEndTime - DateTime::UtcNow()));
}

void UITextCountDown::OnEnable() { Refresh(); }

void UITextCountDown::Update() {
  sinceRefresh_ += Time::Delta();
  if (sinceRefresh_ < 1) return;
  // The remainder is kept, or the display would skip a second now and then.
  sinceRefresh_ = std::fmod(sinceRefresh_, 1.f);
  Refresh();
}

void UILeftTime::OnCreate() {
  mTextCount = Owner().Get<UITextCountDown>();
  if (!mTextCount) Log::Error("UITextCountDown == Null");
  instance = this;
}

void UILeftTime::OnStart() {
  if (!mTextCount) return;
  // The end and style go in first, because Settext redraws at once and Refresh writes nothing
  // while the style is None.
  mTextCount->SetEndTime(Game().SantaEndTime(), UITextCountDown::ETimeStyle::DDHHMMSSTODATE);
  Settext();
  SimpleLocalization::Instance().AddListener(*this, &UILeftTime::OnLanguageChange);
}

void UILeftTime::Settext() {
  if (!mTextCount) return;
  if (!Game().ISFest_Open()) Textformat = "event_ended";
  // A clock's digits run left to right, which an Arabic sentence around them would upset.
  const SystemLanguage language = SimpleLocalization::Instance().Language();
  mTextCount->mTimeFormat = SimpleLocalization::GetText(
      Textformat, language == SystemLanguage::Arabic ? SystemLanguage::English : language);
  mTextCount->Refresh();
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss)
void UILeftTime::nDestroy() { SimpleLocalization::RemoveListener(*this); }

}  // namespace game
