#include "game/services/cloud_services_switch.h"

#include "game/services/cloud_services_setup.h"

namespace game {

void CloudServicesSwitch::DisableCloudServicesObject() {
  // One that is off already cannot be found, and must not be forgotten for that.
  if (Object* found = Object::FindActive(CloudServicesSetup::kServicesObject)) {
    mCloudServicesGo = found;
    found->SetActive(false);
  }
}

void CloudServicesSwitch::ActiveCloudServicesObject() {
  if (mCloudServicesGo) mCloudServicesGo->SetActive(true);
}

}  // namespace game
