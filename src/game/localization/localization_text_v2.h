#pragma once

#include "game/prelude.h"

#include "game/localization/localization_overrides.h"

namespace game {

/// A UI text that follows the language through its configs and expands.
class LocalizationTextV2 final : public LocalizationComponent,
                                 public ILocalizationTextOverrideAble {
 public:
  std::vector<std::shared_ptr<LocalizationOverrideConfig>> overrideConfigList;
  std::vector<Handle<LocalizationOverrideExpand>> expandList;

  /// Makes `text` show `key` from now on, passed through `fill` if there is one.
  static LocalizationTextV2& Bind(Text& text, std::string key,
                                  std::function<std::string(const std::string&)> fill = {});

  Text& textComponent();
  void Refresh() { OnLanguageChange(SimpleLocalization::Instance().Language()); }

  void OnLanguageChange(SystemLanguage language) override;
  void SetFont(const Font& font) override;
  void SetSize(int size) override;
  void SetText(const std::string& text) override;
  int GetFontSize() override;
  void SetLineSpacing(float spacing) override;

 private:
  Handle<Text> _textComponent;
};

}  // namespace game
