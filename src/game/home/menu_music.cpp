/*
 * Plays the menu's song on one audio source and stage previews on another, and remembers which
 * stage is being previewed. ChangeBGMPlayState plays a song that is in memory at once and fetches
 * any other first. The fetch callbacks compare their stage with the remembered id, because the
 * player may have moved on meanwhile. Preview changes go out as an event, which the rows of the
 * stage lists follow.
 */
#include "game/home/menu_music.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/home/listen_window.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr float kFailureToastSeconds = 5;

void AnnouncePreview(int id, bool playing) {
  EventHandler::ExecuteEvent(EventConst::OnTryListenerStateChanage, id, playing);
}

/// `id` if the stage table has it, else the stage that stands in.
int KnownStage(int id) {
  return Game().stageConfig->HasStageID(id) ? id : MenuMusic::kFallbackStageID;
}

}  // namespace

void MenuMusic::ChangeBGMPlayState(int id, bool background) {
  // Asking again for the stage being previewed stops it, even with `background` set. The test for
  // -1 keeps that id from matching the idle state.
  if (id != -1 && id == tryListenerBGMID) return StopPreview();
  // Announced before the id is overwritten, or the old stage's button would go on showing it as
  // playing.
  if (tryListenerBGMID != -1) AnnouncePreview(tryListenerBGMID, false);

  id = KnownStage(id);
  const Stage* stage = Game().GetStageByID(id);
  if (!stage || stage->clipName.empty()) {
    tryListenerBGMID = -1;
    return StopMenuSceneBGM();
  }
  // Set before the song is played or fetched, since OnSongFetched uses it to tell whether the song
  // is still wanted.
  tryListenerBGMID = background ? -1 : id;
  if (GetClipByStageID(id, false)) {
    PlayStageSong(id, background);
  } else {
    FetchStageSong(id, background);
  }
}

void MenuMusic::StopPreview() {
  const int previewed = std::exchange(tryListenerBGMID, -1);
  // The last song may not be in memory, and then nothing would take the preview's place.
  StopMenuSceneBGM();
  PlayStageSong(KnownStage(GetLastMusicID()), true);
  AnnouncePreview(previewed, false);
}

void MenuMusic::PlayStageSong(int id, bool background) {
  const Stage* stage = Game().GetStageByID(id);
  if (!stage) return;
  PlayMenuSceneBGM(GetClipByStageID(id, false), stage->StartListenTime, stage->EndListenTime,
                   background);
  if (!background) AnnouncePreview(id, true);
}

// The stage is used without a null test, so the caller must have found it already, as
// ChangeBGMPlayState does.
void MenuMusic::FetchStageSong(int id, bool background) {
  const Handle<Stage> stage = Game().GetStageByID(id);
  StopMenuSceneBGM();
  stage->isLoading = true;
  stage->loadingProgress = 0;
  Game().resourceManager->LoadClipResAsyn(
      stage->clipName, [stage](float progress) { stage->loadingProgress = progress; },
      [=, this] {
        // Cleared before the outcome is handled, whose early returns would otherwise leave the
        // stage marked as loading.
        stage->isLoading = false;
        OnSongFetched(id, background);
      },
      [=, this](const std::string&) {
        stage->isLoading = false;
        OnSongFailed(id, background);
      },
      LoadActionMode::TryListen, PushEventButton::ClipRequsetTrigger::TL);
}

void MenuMusic::OnSongFetched(int id, bool background) {
  if (!InMenu()) return Log::Info("下载成功但是当前不在menu界面");
  // A preview of stage 7 is wanted only while the id is still 7. A background fetch also passes at
  // -1, when no preview has begun since.
  const bool wanted = tryListenerBGMID == id || (background && tryListenerBGMID == -1);
  if (!wanted) return Log::Info("下载成功但是当前不在试听这首歌了");
  PlayStageSong(id, background);
  Log::Info("下载成功 开始播放");
}

void MenuMusic::OnSongFailed(int id, bool background) {
  Log::Info("下载失败");
  if (!InMenu()) return;
  Game().ShowMessageIconToastPanel(
      SimpleLocalization::GetTextFixArabic(
          "Net-connection\u00A0failed,\u00A0please\u00A0try\u00A0later."),
      Game().GetSprite("spr_no_network"), kFailureToastSeconds);
  // Only a preview that is still the chosen one falls back to the menu's song. A failed background
  // fetch stops here, so failures cannot set off one another. If the failed stage is itself the
  // last played one, the call counts as a repeat and goes to StopPreview.
  if (tryListenerBGMID == id && !background) ChangeBGMPlayState(GetLastMusicID(), true);
}

void MenuMusic::PlayLastMusic() {
  Profile().SetLastMusicID(KnownStage(GetLastMusicID()));
  ChangeBGMPlayState(GetLastMusicID(), true);
}

void MenuMusic::PlayMenuSceneBGM(AudioClipRef clip, float startTime, float endTime,
                                 bool background) {
  Facade& game = Game();
  if (!InMenu() || !game.backgroundAudioSource) return;
  if (!clip) {
    if (!game.stageConfig->HasStageID(GetLastMusicID())) UpdateLastMusic(kFallbackStageID);
    clip = GetLastPlayBGMClip();
  }
  game.backgroundAudioSource->Stop();
  // A window of 30 to 45 in a song of 40 seconds becomes 30 to 39.9. In one of 20 seconds both
  // ends clamp to 19.9, so the whole song loops from 0.
  const ListenWindow window = clip ? FitListenWindow({startTime, endTime}, clip->Length())
                                   : ListenWindow{startTime, endTime};
  game._menuSceneClipStartTime = window.start;
  game._menuSceneClipEndTime = window.end;
  if (!clip) return;

  // The background source was stopped above. With this one stopped too, the menu's song and a
  // preview never sound together.
  game.tryListenSource->Stop();
  AudioSource& source = background ? *game.backgroundAudioSource : *game.tryListenSource;
  source.SetVolume(0);
  source.SetClip(std::move(clip));
  source.SetPosition(window.start);
  source.Play();
}

void MenuMusic::PlayMenuSceneBGM() {
  const auto source = Game().backgroundAudioSource;
  if (InMenu() && source && source->Clip() && !source->IsPlaying()) source->Play();
}

void MenuMusic::StopMenuSceneBGM() {
  if (!InMenu()) return;
  Game().backgroundAudioSource->Stop();
  Game().tryListenSource->Stop();
}

void MenuMusic::UpdateLastMusic(int id) {
  Stage* stage = id >= 0 ? Game().GetStageByID(id) : nullptr;
  if (!stage) return;
  PlayerData& player = Profile();
  // The last song changes only for an unlocked stage, or for a VIP outside pk mode. The background
  // colour below follows any stage that exists.
  if (player.GetStageUnlocked(id) == 1 || (player.VIP() == 1 && !StageManager::pkMode)) {
    player.SetLastMusicID(id);
    Panels().UpdatelastMusic(*stage);
  }
  player.SetNowBGColor(stage->StartColor);
}

void MenuMusic::SetBGMMute(bool mute) {
  Facade& game = Game();
  if (game.stageManager && game.stageManager->audioSource) {
    game.stageManager->audioSource->SetMute(mute);
  }
  game.backgroundAudioSource->SetMute(mute || !game.BGM());
}

void MenuMusic::SetTryListenBGMMute(bool mute) { Game().tryListenSource->SetMute(mute); }

AudioClipRef MenuMusic::GetClipByStageID(int id, bool diy) const {
  const Stage* stage = Game().GetStageByID(id);
  return stage ? Game().resourceManager->GetClip(diy ? stage->path : stage->clipName, diy)
               : nullptr;
}

std::string MenuMusic::GetClipAssetNameByID(int id) const {
  const Stage* stage = Game().GetStageByID(id);
  return stage ? stage->clipName : "";
}

int MenuMusic::GetLastMusicID() const { return Profile().LastMusicID(); }

AudioClipRef MenuMusic::GetLastPlayBGMClip() const {
  return GetClipByStageID(GetLastMusicID(), false);
}

}  // namespace game
