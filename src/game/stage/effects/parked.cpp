#include "game/stage/effects/parked.h"

#include "game/core/facade.h"

namespace game {

void ShowOnlyInStages(Component& effect) {
  Object& object = effect.Owner();
  Park(object);
  if (!Facade::Exists()) return;
  Facade::Instance().onMenuSceneLoaded.Add(effect, [&object] { object.SetActive(false); });
  Facade::Instance().onStageSceneLoaded.Add(effect, [&object] {
    Park(object);
    object.SetActive(true);
  });
}

}  // namespace game
