/*
 * Runs the card that recommends a stage, with its cover, song preview and unlock button. Init
 * fills the card, and a press on the cover goes through ChangePlayState, which plays the song from
 * memory or requests a download and waits for events. While enabled, the card listens for clip and
 * image events and compares most of them with stageID. That id is static, so all instances share
 * it. Update keeps the loading ring and the muting in step with the state.
 */
#include "game/stage_ui/result/pop_button_ad_stage.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/load_action.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/services/push_event_button.h"
#include "game/stage_ui/result/game_over_panel.h"

namespace game {

void PopButtonADStage::Init(int id, const std::string& stageName, const std::string& author,
                            SpriteRef image, Stage::UnlockType type) {
  stageID = id;
  nameText->SetText(stageName);
  authorText->SetText(author);
  musicImage->sprite = image ? image : StageButtonUI::defaultStageSprite;
  if (!image) {
    // Downloads wait while a stage counts as loaded.
    Game().stageSceneLoaded = false;
    Game().TryLoadStageImage(id);
  }
  // Stops a preview left over from the stage shown before and resets the icon.
  ChangePlayState(false);
  unlockStageByAD->Owner().SetActive(type == Stage::UnlockType::AD ||
                                     type == Stage::UnlockType::Buy);
}

void PopButtonADStage::OnEnable() {
  using Card = PopButtonADStage;
  EventHandler::RegisterEvent(EventConst::UpdateClipLoadProgress, *this,
                              &Card::UpdateClipLoadProgress);
  EventHandler::RegisterEvent(EventConst::OnLoadClipTaskSuccess, *this,
                              &Card::OnLoadClipTaskSuccess);
  EventHandler::RegisterEvent(EventConst::OnLoadClipTaskFailed, *this, &Card::OnLoadClipTaskFailed);
  EventHandler::RegisterEvent(EventConst::OnStageImageLoaded, *this, &Card::OnStageImageLoaded);
}

void PopButtonADStage::OnDisable() {
  EventHandler::UnregisterEvent(EventConst::UpdateClipLoadProgress, *this);
  EventHandler::UnregisterEvent(EventConst::OnLoadClipTaskSuccess, *this);
  EventHandler::UnregisterEvent(EventConst::OnLoadClipTaskFailed, *this);
  EventHandler::UnregisterEvent(EventConst::OnStageImageLoaded, *this);
}

void PopButtonADStage::Update() {
  // The ring empties as the download advances: a progress of 0.25 leaves 0.75 filled.
  if (loading) loadingImage->fillAmount = 1 - loadProgress;
  loadingCanvas->SetEnabled(loading);
  // An ad silences the preview without changing playing, so the sound returns when the ad ends.
  audioSource->SetMute(AdsManager::Instance().playing);
}

// The playing flag holds what the player asked for, and loading says that the song is still on its
// way. Both can be true at once; stopping clears both.
void PopButtonADStage::ChangePlayState(bool newState) {
  playing = newState;
  playStateImage->sprite = playing ? StageButtonUI::pauseSprite : StageButtonUI::playSprite;
  if (!playing) {
    loading = false;
    loadingCanvas->SetEnabled(false);
    return audioSource->Stop();
  }
  loading = !PlayPreview();
  if (!loading) return;
  // State is reset before the event goes out, so a handler that answers at once does not have its
  // progress overwritten.
  loadProgress = 0;
  Game().stageSceneLoaded = false;
  EventHandler::ExecuteEvent(EventConst::CreateLoadClipTask, stageID,
                             Game().GetClipAssetNameByID(stageID), LoadActionMode::Task,
                             PushEventButton::ClipRequsetTrigger::TL207);
}

bool PopButtonADStage::PlayPreview() {
  AudioClipRef song = Game().GetClipByStageID(stageID, false);
  if (!song) return false;
  audioSource->SetClip(std::move(song));
  audioSource->Play();
  return true;
}

void PopButtonADStage::UpdateClipLoadProgress(int id, float progress) {
  if (id == stageID) loadProgress = progress;
}

void PopButtonADStage::OnLoadClipTaskSuccess(int id) {
  // A song that arrives after the player pressed pause, or for another stage, must not start
  // playing.
  if (id != stageID || !playing) return;
  loading = false;
  PlayPreview();
}

void PopButtonADStage::OnLoadClipTaskFailed(int, const std::string&) { ChangePlayState(false); }

void PopButtonADStage::OnStageImageLoaded(int id) {
  if (id == stageID) musicImage->sprite = Game().GetStageByID(id)->stageimage;
}

void PopButtonADStage::OnClickUnlock() {
  // False means the unlock pop-up has just appeared, so this press ends here and the player has to
  // press again to get the ad.
  if (!FinishResultAnimations()) return;
  const std::string id = std::to_string(stageID);
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, AdsConst::unlock_stage_207,
                             AdButton::AD_207Unlock, id);
  PushEventButton::PushEvent(PushEventType::Click_207Unlock, {{"sid", id}, {"t", "ad"}});
}

}  // namespace game
