#pragma once

#include "game/prelude.h"

namespace game {

/// Who is waiting for a song. Each has one set of callbacks for it.
enum class LoadActionMode { None, TryListen, StageLoad, Task };

/// The callbacks of one listener; any may be empty.
struct LoadAction {
  using Finish = std::function<void()>;
  using Failed = std::function<void(const std::string& message)>;
  using Progress = std::function<void(float fraction)>;

  void CallFinishEvent() const {
    if (finishEvent) finishEvent();
  }
  void CallFailedEvent(const std::string& message) const {
    if (failedEvent) failedEvent(message);
  }
  void CallProgressEvent(float fraction) const {
    if (progressEvent) progressEvent(fraction);
  }

  Finish finishEvent;
  Failed failedEvent;
  Progress progressEvent;
};

/// All who are waiting for one song.
struct LoadActionGroup {
  OrderedMap<LoadActionMode, LoadAction> loadActionDict;
};

}  // namespace game
