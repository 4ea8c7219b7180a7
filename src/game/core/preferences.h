/*
 * Gives access to the player's settings; the two log switches are static, so they can be read
 * without a Preferences object. Both copies are false until ReadLogSwitches has run.
 */
#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// The player's switches, and the sounds that obey them.
class Preferences {
 public:
  static bool LogEnabled() { return _logEnabled; }
  static void SetLogEnabled(bool enabled);
  static bool PushEventLogEnabled() { return _PushEventLogEnabled; }
  static void SetPushEventLogEnabled(bool enabled);

  bool SoundEffect() const;
  void SetSoundEffect(bool on);
  bool BGM() const;
  void SetBGM(bool on);
  /// In seconds.
  float MusicDelay() const;
  void SetMusicDelay(float seconds);
  void ChangeLanguage(SystemLanguage language);

  void PlaySound(const AudioClipRef& clip);
  // With `checkSoundEffect` false the sound plays even when the player has switched effects off.
  void PlaySound(const std::string& name, bool checkSoundEffect = true);

 protected:
  static void ReadLogSwitches();

 private:
  static inline bool _logEnabled = false;
  static inline bool _PushEventLogEnabled = false;
};

}  // namespace game
