#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// The toggle that selects one language. Its mark is the first image below it.
class LanguageChangeButton final : public Component {
 public:
  SystemLanguage language = SystemLanguage::English;
  Handle<Image> image;

  void ChangeLanguage(bool on);

 private:
  void OnStart() override;
};

}  // namespace game
