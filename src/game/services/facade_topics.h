#pragma once

#include "game/prelude.h"

#include "game/services/cloud_services_switch.h"
#include "game/services/host_calls.h"
#include "game/services/reminders.h"
#include "game/services/sharing.h"

namespace game {

/// What the services add to the Facade.
class ServicesTopics : public CloudServicesSwitch,
                       public HostCalls,
                       public Reminders,
                       public Sharing {};

}  // namespace game
