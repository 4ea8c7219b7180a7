#pragma once

#include "game/prelude.h"

#include "game/core/pool/object_pool.h"

namespace game {

/// Deactivates `object` and puts it back under a pool's root.
void ParkUnder(Object& object, Object* root);

/// A pool of a template's instances, which wait inactive under a root.
class GameObjectPool final : public ObjectPool<Handle<Object>> {
 public:
  GameObjectPool(Template source, Handle<Object> root);

  Handle<Object> Allocate() override;
  Handle<Object> Allocate(Vec3 position, float degrees);
  Handle<Object> AllocateDontActive() { return ObjectPool::Allocate(); }
  void Recycle(Handle<Object> object) override;
  /// Destroys the free objects.
  void Release() override;

 private:
  Handle<Object> root;
};

}  // namespace game
