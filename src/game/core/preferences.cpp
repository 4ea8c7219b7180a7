/*
 * Applies the player's switches and plays sounds through them. Each setter passes its value on to
 * the profile, and the getters for sound, music and delay read it from there every time, so
 * nothing has to be kept in step. The log switches are the exception: they have static copies,
 * which ReadLogSwitches fills and the setters update along with the profile.
 */
#include "game/core/preferences.h"

#include "game/core/pool/audio_source_pool_able.h"
#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/home/settings/setting_manager.h"
#include "game/localization/localization_text_v2.h"
#include "game/stage/pool_manager.h"

namespace game {
namespace {

void PlayOnPooledSource(const AudioClipRef& clip) {
  // A dialog can be clicked during the logo, before the pools are made.
  if (const auto pools = Game().poolManager) {
    pools->audioSourcePool->Allocate()->PlayOnce(clip);
  }
}

// The switch only moves the lowest level that is printed: warnings come out either way.
void PrintVerboseLines(bool verbose) {
  Log::PrintFrom(verbose ? Log::Level::Info : Log::Level::Warning);
}

}  // namespace

// Only a stored 1 turns a log switch on, whereas the sound switches take any value but 0 as on.
void Preferences::ReadLogSwitches() {
  _logEnabled = Profile().LogEnabled() == 1;
  PrintVerboseLines(_logEnabled);
  _PushEventLogEnabled = Profile().PushEventLogEnabled() == 1;
}

void Preferences::SetLogEnabled(bool enabled) {
  _logEnabled = enabled;
  PrintVerboseLines(enabled);
  Profile().SetLogEnabled(enabled);
}

void Preferences::SetPushEventLogEnabled(bool enabled) {
  _PushEventLogEnabled = enabled;
  Profile().SetPushEventLogEnabled(enabled);
}

bool Preferences::SoundEffect() const { return Profile().Sound() != 0; }
void Preferences::SetSoundEffect(bool on) { Profile().SetSound(on); }

bool Preferences::BGM() const { return Profile().BGM() != 0; }
void Preferences::SetBGM(bool on) { Profile().SetBGM(on); }

float Preferences::MusicDelay() const { return Profile().MusicDelay(); }
void Preferences::SetMusicDelay(float seconds) { Profile().SetMusicDelay(seconds); }

void Preferences::ChangeLanguage(SystemLanguage language) {
  Profile().SetLanguage(LanguageName(language));
  SimpleLocalization::Instance().SetLanguage(language);

  SettingManager& settings = *Game().settingManager;
  settings.Owner().Find("Bg/Language")->SetActive(false);
  settings.Owner().Find("Bg/Chooses")->SetActive(true);
  LocalizationTextV2::Bind(*settings.NowLanguage, LanguageName(language));
}

void Preferences::PlaySound(const AudioClipRef& clip) {
  if (SoundEffect()) PlayOnPooledSource(clip);
}

// The switch is tested first, so a muted sound does not even look up its clip. A name without a
// clip is logged and skipped.
void Preferences::PlaySound(const std::string& name, bool checkSoundEffect) {
  if (checkSoundEffect && !SoundEffect()) return;
  const AudioClipRef clip = Game().resourceManager->GetClip(name);
  if (!clip) return Log::Warning("尝试播放不存在的clip：{}", name);
  PlayOnPooledSource(clip);
}

}  // namespace game
