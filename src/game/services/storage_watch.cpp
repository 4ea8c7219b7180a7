/*
 * Runs one endless task that turns the store's state into toasts, once the Facade is initialised.
 */
#include "game/services/storage_watch.h"

#include "game/core/shortcuts.h"
#include "game/services/toast.h"
#include "platform/services.h"

namespace game {

Task StorageWatch::Watch() {
  constexpr float kToastSeconds = 8;
  const platform::KeyValueStore& store = *platform::Services::Current().store;
  co_await WaitUntil([] { return Game().inited; });
  if (store.Recovered()) ShowToast(kToastSeconds, "profile_recovered");
  while (true) {
    co_await WaitUntil([&store] { return store.Failing(); });
    ShowToast(kToastSeconds, "profile_not_saved");
    // Waiting until the store works again gives one toast for each spell of failures, not a stream
    // of them.
    co_await WaitUntil([&store] { return !store.Failing(); });
  }
}

}  // namespace game
