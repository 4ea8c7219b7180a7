#pragma once

#include "game/prelude.h"

#include "game/localization/localization_component.h"

namespace game {

/// Texts that a stage needs too often to look up.
class LocalizationCacheText {
 public:
  static const std::string& Miss() { return miss_; }
  static void OnLanguageChange(SystemLanguage) {
    miss_ = SimpleLocalization::GetTextFixArabic("Miss");
  }

 private:
  static inline std::string miss_;
};

/// Keeps the text of the share button on its object translated.
class LocalizationTextSupplement final : public LocalizationComponent {
 public:
  void OnLanguageChange(SystemLanguage language) override;
};

/// Shapes its text as Arabic once, whatever the language.
class ArabicStaticTextFix final : public Component {
  void OnStart() override;
};

/// Shapes the digits and the grades' letters ahead of the first stage.
class FontTextureCacheHelper final : public LocalizationComponent {
 public:
  std::vector<Font> englishFonts, otherFonts;

  void OnLanguageChange(SystemLanguage language) override;
};

}  // namespace game
