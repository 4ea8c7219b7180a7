#pragma once

#include "game/localization/localization_component.h"
#include "game/prelude.h"

namespace game {

/// Praise for a long combo, with a burst that grows with it.
class ComboEffects final : public LocalizationComponent {
 public:
  /// False for a combo too short to praise.
  bool Show(int combo);
  void Initialize() override;
  void OnLanguageChange(SystemLanguage language) override;

  Handle<Animator> anim;
  Handle<TextMesh> sr;
  /// By level of praise; the lowest has no burst.
  std::vector<Handle<ParticleSystem>> ps;
  /// The word for each combo threshold.
  std::map<int, std::string> spriteDict;
  /// The burst's colour in each theme.
  std::vector<Color> colors;
  Handle<ParticleSystem> playingPs;
};

}  // namespace game
