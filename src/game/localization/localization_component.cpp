/*
 * Connects a component to language changes once, and applies the current language at each call if
 * the tables are loaded.
 */
#include "game/localization/localization_component.h"

namespace game {

void LocalizationComponent::Follow() {
  auto& localization = SimpleLocalization::Instance();
  // Initialize runs once, before the first language is applied, so it can record untouched
  // defaults. An early Follow and the later one from OnStart therefore share one listener.
  if (!std::exchange(following_, true)) {
    Initialize();
    localization.AddListener(*this, &LocalizationComponent::OnLanguageChange);
  }
  if (localization.IsLoad()) OnLanguageChange(localization.Language());
}

}  // namespace game
