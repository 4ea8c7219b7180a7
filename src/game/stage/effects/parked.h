#pragma once

#include "game/core/pool/object_pool.h"
#include "game/prelude.h"

namespace game {

/// Puts an idle effect far behind the camera.
inline void Park(Object& effect) { effect.SetPosition(Vec3(0, 0, -10000)); }

/// Parks `effect`, hides it while the menu is up, and parks it again when a stage has loaded.
void ShowOnlyInStages(Component& effect);

/// What a pooled effect that stays active has: its pool, and a way back into it.
template <class Self>
class Parked {
 public:
  Handle<PureObjectPool<Handle<Self>>> pool;

 protected:
  void HandBack() {
    auto& self = static_cast<Self&>(*this);
    if constexpr (requires { self.mDefautPosition; }) {
      self.Owner().SetPosition(self.mDefautPosition);
    } else {
      Park(self.Owner());
    }
    if (pool) pool->Recycle(self);
  }

 private:
  Parked() = default;
  friend Self;
};

}  // namespace game
