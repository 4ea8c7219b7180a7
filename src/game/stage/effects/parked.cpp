/*
 * Parks an effect at once and, if the Facade exists, switches it off and on with the scene events.
 */
#include "game/stage/effects/parked.h"

#include "game/core/shortcuts.h"

namespace game {

void ShowOnlyInStages(Component& effect) {
  Object& object = effect.Owner();
  Park(object);
  if (!Facade::Exists()) return;
  Game().onMenuSceneLoaded.Add(effect, [&object] { object.SetActive(false); });
  Game().onStageSceneLoaded.Add(effect, [&object] {
    Park(object);
    object.SetActive(true);
  });
}

}  // namespace game
