/*
 * Steps and resets go through Store, which snaps and shows the delay before saving it, so the text
 * and the saved value agree.
 */
#include "game/home/settings/music_adjustment_panel.h"

#include "game/core/shortcuts.h"
#include "game/home/settings/new_music_adjustment_panel.h"

namespace game {
namespace {

constexpr float kLongestDelay = 0.2f;

}  // namespace

void MusicAdjustmentPanel::OnStart() {
  Show(Game().MusicDelay());
  Game().onCloseSettingAction.Add(*this, &MusicAdjustmentPanel::ClosePanel);
}

void MusicAdjustmentPanel::OnClickAdjustmentBtn(float addValue) {
  const float next = SnapDelay(delay + addValue);
  // From 0.20, a step of 0.01 gives 0.21 and is dropped, not clamped.
  if (std::abs(next) <= kLongestDelay) Store(next);
}

void MusicAdjustmentPanel::Show(float seconds) {
  delay = SnapDelay(seconds);
  delayText->SetText(DelayText(delay));
}

void MusicAdjustmentPanel::Store(float seconds) {
  Show(seconds);
  Game().SetMusicDelay(delay);
}

}  // namespace game
