/*
 * Moves the player between the home screen, the PK page and the matching screen, and finds out
 * whether a stage can be played. The panels are reached through Panels() and the song data through
 * the Facade, so the class keeps no state of its own. StageIsReady looks at what is there without
 * loading anything itself, while PreLoadClip4PKMode starts a load if the song is not in memory.
 */
#include "game/modes/pk/pk_flow.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/pk/pk_message_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

// Stage files in this list count as present without a look for them on the device.
constexpr std::string_view kPackagedStageFiles[] = {
    "stage_3",  "stage_3_0816",  "stage_12",  "stage_12_0816",
    "stage_28", "stage_28_0816", "stage_999", "stage_161"};

}  // namespace

void PKFlow::ShowPKPanel() {
  Facade& facade = Game();
  facade.CloseHomePanel();
  Panels().stageMenuPanel->GetPKPanel()->ShowPanel_Main(facade.IsVIP(), GetPlayerImage(),
                                                        Profile().PlayerName(), false);
}

void PKFlow::ShowPKNetErrorPanel() {
  Panels().pkMessagePanel->ShowNetError();
  // The error can come up with no stage running, in which case there is nothing to pause.
  if (const auto stage = StageManager::Instance()) stage->Pasue();
}

void PKFlow::PK_Main2Match() {
  Panels().HidePlayerItemPanel();
  Panels().stageMenuPanel->Owner().SetActive(false);
}

void PKFlow::PK_Match2Main() {
  // Undoes PK_Main2Match, so the two belong in pairs; otherwise the menu panel stays hidden.
  Panels().ShowPlayerItemPanelAndHideReviveItem();
  Panels().stageMenuPanel->Owner().SetActive(true);
}

SpriteRef PKFlow::GetPlayerImage() const {
  return KTRResourceManager::GetPlayerImage(Profile().PlayerImage());
}

SpriteRef PKFlow::RandomPlayerImage() const {
  return KTRResourceManager::GetPlayerImage(Random::Range(0, kAvatarCount));
}

bool PKFlow::StageIsReady(int stageID) const {
  const Facade& facade = Game();
  // Has to come before the next line, which dereferences the stage that it looks up.
  if (!facade.stageConfig->HasStageID(stageID)) return false;
  const Stage& stage = *facade.GetStageByID(stageID);
  const bool hasSong = facade.resourceManager->GetClip(stage.clipName) ||
                       KTRResourceManager::HasLocalClipAsset(stage.clipName);
  return hasSong && (std::ranges::count(kPackagedStageFiles, stage.diyStageFileName) > 0 ||
                     KTRResourceManager::HasStageLoadFile(stage.diyStageFileName));
}

void PKFlow::PreLoadClip4PKMode(int stageID, std::function<void()> finishAction,
                                std::function<void(const std::string&)> failedAction) {
  const Facade& facade = Game();
  const Stage* stage = facade.GetStageByID(stageID);
  if (!stage) return failedAction("no such stage");
  // An unknown stage or a song already in memory is answered before this method returns, so the
  // caller has to be ready for its action by the time it makes the call.
  if (facade.resourceManager->GetClip(stage->clipName)) return finishAction();
  // The actions are moved only on this last path, where nothing here uses them any more.
  facade.resourceManager->LoadClipResAsyn(stage->clipName, {}, std::move(finishAction),
                                          std::move(failedAction), LoadActionMode::None,
                                          PushEventButton::ClipRequsetTrigger::PKPreLoad);
}

void PKFlow::ResetPkStagePlayerPanel() { Panels().pkStagePlayerPanel->Init(); }

void PKFlow::PKModePlayerDie(int index) { Panels().pkStagePlayerPanel->PlayerDie(index); }

}  // namespace game
