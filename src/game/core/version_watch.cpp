/*
 * Takes in the text of a version record, announces a version that players must move to, and shows
 * the update hint on request. CheckVID must have accepted a record before ShowUpdateHintPane shows
 * anything.
 */
#include "game/core/version_watch.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/home/widgets/update_hint_panel.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

/// Whether this program's version is lower; false, with a warning, when `version` is none.
bool AppIsBelow(const std::string& version) {
  const auto order = CompareVersions(AppVersion(), version);
  if (!order) Log::Warning("\"{}\" is not a version", version);
  return order == std::strong_ordering::less;
}

}  // namespace

void VersionWatch::CheckVID(std::string recordText) {
  // Clearing the version alone is enough to silence ShowUpdateHintPane, which tests it first.
  if (recordText.empty()) return newVersionData.version.clear();
  auto record = NewVersionData::Parse(recordText);
  if (!record) return Log::Warning("The version record is ignored: {}", record.Reason());

  // Parsing comes first: the text is moved away here, and a bad record must not reach the profile.
  Profile().SetVID2(std::move(recordText));
  newVersionData = std::move(*record);
  // With newest 1.7 and minimum 1.6, program 1.5 raises the event, while 1.6 does not.
  if (AppIsBelow(newVersionData.version) && AppIsBelow(newVersionData.minversion)) {
    newVersionFind = true;
    EventHandler::ExecuteEvent(EventConst::NewVersion, newVersionData);
  }
}

void VersionWatch::ShowUpdateHintPane(const std::string& origin) {
  if (newVersionData.version.empty() || !AppIsBelow(newVersionData.minversion)) return;
  // Made on the first showing and used again after that.
  if (!updateHintPanel) updateHintPanel = Instantiate<UpdateHintPanel>("pfb_UpdateHintPanel");
  updateHintPanel->Show(newVersionData.hints[SimpleLocalization::Instance().Language()]);
  PushEventButton::PushEvent(PushEventType::Show_UpdatePanel, {{"p", origin}});
}

}  // namespace game
