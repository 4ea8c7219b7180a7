/*
 * Creates the long-lived service objects, one CreateKept call for each, and then initialises the
 * song import. An object is marked to survive scene changes before its components are added.
 */
#include "game/services/service_objects.h"

#include "game/data/cloud_save/game_data_update_panel.h"
#include "game/data/cloud_save/ktr_game_center.h"
#include "game/modes/diy/song_import.h"
#include "game/services/android_callback.h"
#include "game/services/cloud_services_setup.h"
#include "game/services/exception_handler.h"
#include "game/services/sdk_setup.h"
#include "game/services/storage_watch.h"

namespace game {
namespace {

// The fold over the comma operator adds the components from left to right, so the template
// arguments set their order: CrashReportSetup is added before ExceptionHandler.
template <class... Components>
void CreateKept(std::string name) {
  Object& object = Object::Create(std::move(name));
  object.KeepAcrossScenes();
  (object.Add<Components>(), ...);
}

}  // namespace

void CreateServiceObjects() {
  CreateKept<CrashReportSetup, ExceptionHandler>("CrashReports");
  CreateKept<SocialSdkSetup, AttributionSetup, AnalyticsSdkSetup, InstallAttributionSetup>("Sdks");
  CreateKept<CloudServicesSetup>("CloudServicesSetup");
  CreateKept<KTRGameCenter, GameDataUpdatePanel>("KTRGameCenter");
  CreateKept<AndroidCallback>("AndroidCallback");
  CreateKept<StorageWatch>("StorageWatch");
  SongImport::Initialize();
}

}  // namespace game
