#include "game/localization/localization_component.h"

namespace game {

void LocalizationComponent::OnStart() {
  Initialize();
  auto& localization = SimpleLocalization::Instance();
  localization.AddListener(*this, &LocalizationComponent::OnLanguageChange);
  if (localization.IsLoad()) OnLanguageChange(localization.Language());
}

}  // namespace game
