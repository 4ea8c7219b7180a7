#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// Writes the time left until a moment into its text, once a second.
class UITextCountDown final : public Component {
 public:
  enum class ETimeStyle { None, DDHHMMSSTODATE, HHMMSS, HHMM, MMSS };

  /// Its "{0}" to "{3}" take the days, hours, minutes and seconds.
  std::string mTimeFormat;
  /// The text on its own object, unless another is set.
  Handle<Text> mText;

  void SetEndTime(const std::string& endTime, ETimeStyle style);
  void Refresh();

 private:
  void OnEnable() override;
  void Update() override;

  ETimeStyle mTimeStyle = ETimeStyle::None;
  DateTime mEndTime;
  float sinceRefresh_ = 0;
};

/// Makes the `UITextCountDown` on its object count down to the festival's end.
class UILeftTime final : public Component {
 public:
  /// The one made last.
  static inline Handle<UILeftTime> instance;

  /// The key of the countdown's format.
  std::string Textformat = "christip2";

  void Settext();
  void OnLanguageChange(SystemLanguage) { Settext(); }
  /// Not a hook: nothing calls it.
  void nDestroy();  // NOLINT(bugprone-virtual-near-miss)

 private:
  void OnCreate() override;
  void OnStart() override;

  Handle<UITextCountDown> mTextCount;
};

/// `format` filled in with two digits for each part; all "00" once the time is up.
std::string CountdownText(std::string_view format, TimeSpan left);

}  // namespace game
