/*
 * Reuses a template's instances by parking them inactive under a root, while the base ObjectPool
 * keeps track of the free ones.
 */
#include "game/core/pool/game_object_pool.h"

namespace game {

void ParkUnder(Object& object, Object* root) {
  if (object.Parent() != root) object.SetParent(root, false);
  object.SetActive(false);
}

GameObjectPool::GameObjectPool(Template source, Handle<Object> root)
    : ObjectPool([source = std::move(source), root] {
        Object& instance = source.Instantiate(root.Get());
        instance.SetActive(false);
        return Handle<Object>(instance);
      }),
      root(root) {}

Handle<Object> GameObjectPool::Allocate() {
  const Handle<Object> object = AllocateDontActive();
  object->SetActive(true);
  return object;
}

Handle<Object> GameObjectPool::Allocate(Vec3 position, float degrees) {
  const Handle<Object> object = AllocateDontActive();
  // Placed while still inactive, so it does not appear at its old position first.
  object->SetPosition(position);
  object->SetAngle(degrees);
  object->SetActive(true);
  return object;
}

void GameObjectPool::Recycle(Handle<Object> object) {
  ObjectPool::Recycle(object);
  if (object) ParkUnder(*object, root.Get());
}

void GameObjectPool::Release() {
  // The free list is emptied before the destruction starts, and handles whose object has already
  // gone are skipped.
  for (const Handle<Object>& object : std::exchange(cacheStack, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace game
