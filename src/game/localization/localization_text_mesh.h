/*
 * Lets the localization overrides restyle a world text through one interface, sending the text
 * straight to the mesh and the font, size and line spacing through its style.
 */
#pragma once

#include "game/prelude.h"

#include "game/localization/localization_overrides.h"

namespace game {

/// A text in the world that follows the language.
class LocalizationTextMesh final : public LocalizationComponent,
                                   public ILocalizationTextOverrideAble {
 public:
  Handle<TextMesh> textMeshComponent;
  bool keyEnabled = true;
  std::string key;
  std::vector<std::shared_ptr<LocalizationOverrideConfig>> overrideList;
  std::vector<Handle<LocalizationOverrideExpand>> expandList;

  // Has to run before the other methods, which use this handle without a check.
  void Initialize() override { textMeshComponent = Owner().Get<TextMesh>(); }
  void OnLanguageChange(SystemLanguage language) override;
  void SetFont(const Font& font) override { Restyle(&TextStyle::font, font); }
  void SetSize(int size) override { Restyle(&TextStyle::size, static_cast<float>(size)); }
  void SetText(const std::string& text) override { textMeshComponent->SetText(text); }
  // The cast drops the fraction, so a size of 23.9 reads as 23.
  int GetFontSize() override { return static_cast<int>(textMeshComponent->Style().size); }
  void SetLineSpacing(float spacing) override { Restyle(&TextStyle::lineSpacing, spacing); }

 private:
  template <class T>
  void Restyle(T TextStyle::* field, const T& value) {
    // Changes one field in a copy of the whole style, so the other fields keep their values.
    TextStyle style = textMeshComponent->Style();
    style.*field = value;
    textMeshComponent->SetStyle(style);
  }
};

}  // namespace game
