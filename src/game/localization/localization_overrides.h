#pragma once

#include "game/prelude.h"

#include "game/localization/localization_component.h"

namespace game {

/// A text that overrides can act on.
class ILocalizationTextOverrideAble {
 public:
  virtual void SetFont(const Font& font) = 0;
  virtual void SetSize(int size) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual int GetFontSize() = 0;
  virtual void SetLineSpacing(float spacing) = 0;

 protected:
  ~ILocalizationTextOverrideAble() = default;
};

/// An adjustment by language that many texts share.
class LocalizationOverrideConfig {
 public:
  virtual ~LocalizationOverrideConfig() = default;
  virtual void OnLanguageChange(SystemLanguage language,
                                ILocalizationTextOverrideAble& able) const = 0;
};

/// A font for each language.
class LocalizationOverrideFont final : public LocalizationOverrideConfig {
 public:
  using FontMatch = LanguageMatch<Font>;

  std::vector<FontMatch> matchList;

  void OnLanguageChange(SystemLanguage language,
                        ILocalizationTextOverrideAble& able) const override;
};

/// An adjustment by language that sits on the text's own object.
class LocalizationOverrideExpand : public Component {
 public:
  virtual void OnLanguageChange(SystemLanguage language, ILocalizationTextOverrideAble& able) = 0;
};

class LocalizationOverrideExpandFontSize final : public LocalizationOverrideExpand {
 public:
  int defaultSize = 44;
  std::vector<LanguageMatch<int>> overrideList;

  void OnLanguageChange(SystemLanguage language, ILocalizationTextOverrideAble& able) override {
    able.SetSize(MatchOr(overrideList, language, defaultSize));
  }
};

/// The Thai font needs no scaling, so this only holds the factor that the console shows.
class LocalizationOverrideExpandFontThaiScale final : public LocalizationOverrideExpand {
 public:
  static inline float thaiScale = 1;

  void OnLanguageChange(SystemLanguage, ILocalizationTextOverrideAble&) override {}
};

class LocalizationOverrideExpandLineSpacing final : public LocalizationOverrideExpand {
 public:
  float defaultLineSpacing = 1;
  std::vector<LanguageMatch<float>> overrideList;

  void OnLanguageChange(SystemLanguage language, ILocalizationTextOverrideAble& able) override {
    able.SetLineSpacing(MatchOr(overrideList, language, defaultLineSpacing));
  }
};

class LocalizationOverrideExpandPosition final : public LocalizationOverrideExpand {
 public:
  Handle<Object> target;
  bool local = true;
  Vec3 defaultPosition;
  std::vector<LanguageMatch<Vec3>> overrideList;

  void OnLanguageChange(SystemLanguage language, ILocalizationTextOverrideAble& able) override;
};

/// Shows the text of a key.
class LocalizationOverrideExpandText final : public LocalizationOverrideExpand {
 public:
  std::string key;
  /// Changes the looked-up text before it is shown.
  std::function<std::string(const std::string&)> onLanguageChangeAction;

  void OnLanguageChange(SystemLanguage language, ILocalizationTextOverrideAble& able) override;
};

/// Appends a fixed text to a localized one.
class LocalizationOverrideExpandTextAdd final : public Component {
 public:
  Handle<LocalizationOverrideExpandText> text;
  std::string addValue;

 private:
  void OnCreate() override;
};

}  // namespace game
