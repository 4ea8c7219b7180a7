#pragma once

#include "game/prelude.h"

namespace game {

/// Rests the cloud backend's own object while a stage is played.
class CloudServicesSwitch {
 public:
  void DisableCloudServicesObject();
  void ActiveCloudServicesObject();

 private:
  Handle<Object> mCloudServicesGo;
};

}  // namespace game
