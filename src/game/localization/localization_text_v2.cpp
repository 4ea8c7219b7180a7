/*
 * Ties a UI text to a key and passes each language change to its configs, then to its expands,
 * which write back through the setters here.
 */
#include "game/localization/localization_text_v2.h"

#include "game/localization/localization_text.h"

namespace game {

LocalizationTextV2& LocalizationTextV2::Bind(Text& text, std::string key,
                                             std::function<std::string(const std::string&)> fill) {
  // An enabled LocalizationText on the same object is retired before this component takes the text
  // over.
  if (auto* tuned = text.Owner().Get<LocalizationText>(); tuned && tuned->Enabled()) {
    tuned->Retire();
  }
  auto& localized = text.Owner().GetOrAdd<LocalizationTextV2>();
  auto& expand = text.Owner().GetOrAdd<LocalizationOverrideExpandText>();
  expand.key = std::move(key);
  expand.onLanguageChangeAction = std::move(fill);
  // Binding a text again reuses both components and only replaces the key and fill. Without this
  // test the expand would be listed twice and run twice for each change.
  if (std::ranges::count(localized.expandList, Handle<LocalizationOverrideExpand>(expand)) == 0) {
    localized.expandList.push_back(expand);
  }
  localized.Follow();
  return localized;
}

Text& LocalizationTextV2::textComponent() {
  // Looked up on first use, so the setters need no earlier set-up call. The object must have a
  // Text.
  if (!_textComponent) _textComponent = Owner().Get<Text>();
  return *_textComponent;
}

void LocalizationTextV2::OnLanguageChange(SystemLanguage language) {
  for (const auto& config : overrideConfigList) config->OnLanguageChange(language, *this);
  for (const auto& expand : expandList) expand->OnLanguageChange(language, *this);
}

void LocalizationTextV2::SetFont(const Font& font) { textComponent().SetFont(font); }

void LocalizationTextV2::SetSize(int size) {
  textComponent().SetFontSize(static_cast<float>(size));
}

void LocalizationTextV2::SetText(const std::string& text) { textComponent().SetText(text); }

int LocalizationTextV2::GetFontSize() { return static_cast<int>(textComponent().FontSize()); }

void LocalizationTextV2::SetLineSpacing(float spacing) { textComponent().SetLineSpacing(spacing); }

}  // namespace game
