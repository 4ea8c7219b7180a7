#pragma once

#include "game/prelude.h"

#include "game/localization/localization_component.h"

namespace game {

struct KeyTuning;

/// A localized text with hand-tuned sizes and offsets for certain keys. Other labels use
/// `LocalizationTextV2`.
class LocalizationText final : public LocalizationComponent {
 public:
  using RectSizeMatch = LanguageMatch<Vec2>;
  using FontSizeMatch = LanguageMatch<int>;

  Handle<Text> textComponent;
  /// A new key takes effect at the next `UpdateText` or language change.
  std::string key;
  /// Changes the looked-up text before it is shown.
  std::function<std::string(const std::string&)> func;
  std::vector<RectSizeMatch> overrideRectSize;
  std::vector<FontSizeMatch> overrideFontSize;
  /// Is placed beside the text.
  Handle<Object> FollowKey;
  /// A spacer, which is moved a little to the right.
  Handle<Object> localizationSp;
  /// Turns on the larger sizes of "Free" and "limited".
  bool ThaiSpe = false;
  /// The widths of the key and of its translation, at the last language change.
  float EnglishLength = 0, CurrentLength = 0;

  explicit LocalizationText(std::string key = {}) : key(std::move(key)) {}

  void Initialize() override;
  void OnLanguageChange(SystemLanguage language) override;
  /// Sets only the text, as soon as the tables are loaded.
  void UpdateText();
  /// Leaves the text, at its first size, to another component.
  void Retire();
  static float CalculateLengthOfText(std::string_view message, const Text& text);

 private:
  void OnCreate() override;
  Task UpdateTextOnceLoaded();
  void ApplyFont(SystemLanguage language);
  void ApplyTuning(const KeyTuning& tuning);
  void FollowFestival();

  Vec2 defaultRectSize;
  int defaultFontSize = 0;
  Font defaultFont;
  float spacerX_ = 0;
  TaskHandle waitUpdate;
};

/// Makes a label follow a key, through whichever of the two text components suits the key.
void LocalizeLabel(Text& text, const std::string& key);

}  // namespace game
