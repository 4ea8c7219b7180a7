/*
 * Presses through the settings page of a running game and checks what its rows change, at once and
 * later: after a restart, at the next visit or in the next stage. HomePage provides a player who
 * can press straight away, and the effects are read from the game behind it. Where a test needs
 * more than one game, each block given to support::RunApart starts its own, and nothing but a
 * shared folder connects them.
 */
#include "game/home/settings/information_manager.h"
#include "game/home/settings/music_adjustment_panel.h"
#include "game/home/settings/new_music_adjustment_panel.h"
#include "game/home/settings/setting_manager.h"
#include "game/localization/simple_localization.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_types.h"
#include "home_page.h"
#include "support/stage_play.h"

namespace game {
namespace {

TEST(SettingsPage, EachSettingTakesEffectAndOutlivesARestart) {
  // Outlives both runs; what the first saves here is all that the second can know of it.
  const support::TempFolder folder;
  support::RunApart([&] {
    HomePage player({}, support::PlayerOptions::In(folder));
    ASSERT_TRUE(player.Press("SettingsTab"));
    // One press flips a setting, so sound, music and vibration end up off and the chooser on.
    for (const char* row : {"settings_sound", "settings_music", "settings_vibration",
                            "settings_chooser", "settings_language", "German/Button"}) {
      ASSERT_TRUE(player.Press(row));
    }
    player.Wait(2);
    EXPECT_TRUE(player.ShowsText("Einstellungen"));
    EXPECT_TRUE(player.ShowsText("Deutsch"));
    // Two presses on Plus at 0.01 each make the 0.02 that the second run reads back.
    for (const char* step : {"settings_delay", "Plus", "Plus", "OK"}) {
      ASSERT_TRUE(player.Press(step));
    }

    player.Machine().StartRecording();
    ASSERT_TRUE(player.Press("HomeTab"));
    player.Wait(0.5);
    // The recording spans a tab press and half a second after it, so a peak of 0 rules out the
    // click as well as the music.
    EXPECT_EQ(std::ranges::max(player.Machine().StopRecording()), 0);
  });
  support::RunApart([&] {
    HomePage player({}, support::PlayerOptions::In(folder));
    EXPECT_TRUE(player.ShowsText("Favoriten"));
    EXPECT_TRUE(player.Game().backgroundAudioSource->Mute());
    EXPECT_FALSE(player.Game().SoundEffect());
    EXPECT_EQ(player.Game().playerData->Vibrate(), 0);
    EXPECT_FLOAT_EQ(player.Game().MusicDelay(), 0.02f);
    ASSERT_TRUE(player.PressOn(3, "Play"));
    player.Wait(3);
    EXPECT_TRUE(player.Shown("pfb_DIYChooseMapPanel"));
  });
}

TEST(SettingsPage, SubPagesOpenAndCloseWithThePage) {
  HomePage player;
  for (const char* step : {"SettingsTab", "settings_information", "settings_privacy"}) {
    ASSERT_TRUE(player.Press(step));
  }
  EXPECT_TRUE(player.ShowsText("needs no account"));
  player.Back();
  // The one Back closed the privacy text and left the information page open. Leaving the tab must
  // close that too, so it may not be there on the return.
  for (const char* step : {"HomeTab", "SettingsTab", "settings_about"}) {
    ASSERT_TRUE(player.Press(step));
  }
  EXPECT_FALSE(player.Shown("Information"));
  EXPECT_TRUE(player.ShowsText("Quicksand"));
  player.Back();

  // Reached by no press, they find no label to copy.
  Ui::Select(nullptr);
  player.Game().settingManager->ShowPoPWindow(SettingManager::kAboutWindow);
  ASSERT_TRUE(player.Press("settings_language"));
  // The press on the language row selects that row, so the selection is cleared once more for
  // close() to find none.
  Ui::Select(nullptr);
  player.Game().settingManager->LanguagesPanel->Get<InformationManager>()->close();
  player.Wait(0.3);
  EXPECT_FALSE(player.Shown("About"));
  EXPECT_TRUE(player.Shown("Language"));
}

TEST(SettingsPage, ALinkWithoutAnAddressSaysSo) {
  HomePage player;
  ASSERT_TRUE(player.Press("SettingsTab"));
  for (const char* link : {"settings_store", "settings_community"}) {
    // Takes away the message of the previous link; otherwise it would still be showing and the
    // second link would pass without one of its own.
    player.Game().HideMessagePanel();
    ASSERT_TRUE(player.Press(link));
    EXPECT_TRUE(player.ShowsText(SimpleLocalization::GetText("page_not_set"))) << link;
  }
}

TEST(SettingsPage, WithoutPopUpAdsTheRemovalRowGoesAndTheListIsShorterByIt) {
  constexpr float kRowRoom = 180;
  // The lambdas capture nothing and so become plain function pointers. They look up the Facade
  // when called, which makes them act on the game started for their own case.
  const std::pair<const char*, void (*)()> adFree[] = {
      {"ads removed", [] { Facade::Instance().SetRemovePopAds(true); }},
      {"VIP", [] { Facade::Instance().playerData->SetVIP(1); }},
  };
  for (const auto& [way, becomeAdFree] : adFree) {
    SCOPED_TRACE(way);
    support::RunApart([&] {
      HomePage player;
      ASSERT_TRUE(player.Press("SettingsTab"));
      player.Wait(0.3);
      const SettingManager& page = *player.Game().settingManager;
      // A copy taken while the row is still there. All later sizes are measured against it, so
      // taking the row off twice, 360 instead of 180, would be noticed a second later or at the
      // next visit.
      const Vec2 full = page.viewport->Size();
      const std::string removal = SimpleLocalization::GetText("settings_remove_ads");
      EXPECT_TRUE(player.ShowsText(removal));

      becomeAdFree();
      const auto expectShorter = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(page.buttons[SettingManager::kRemoveAdsButton]->ActiveSelf());
        EXPECT_FALSE(player.ShowsText(removal));
        EXPECT_EQ(page.viewport->Size(), Vec2(full.x, full.y - kRowRoom));
      };
      player.Frame();
      expectShorter("on the next frame");
      player.Wait(1);
      expectShorter("a second later");
      ASSERT_TRUE(player.Press("HomeTab"));
      ASSERT_TRUE(player.Press("SettingsTab"));
      player.Wait(0.5);
      expectShorter("at the next visit");
    });
  }
}

TEST(SettingsPage, TheStepPanelKeepsTheDelayInRangeAndClosesWithThePage) {
  HomePage player;
  Object& root = kit::Screen(Object::Create("Steps"));
  auto& panel = root.Add<MusicAdjustmentPanel>();
  panel.delayText = kit::Label(root);
  player.Frame();
  // Thirty steps of 0.01 would lead to -0.30, but the panel stops at -0.20, in its label as well
  // as in the game.
  for (int step = 0; step < 30; ++step) panel.OnClickAdjustmentBtn(-0.01f);
  EXPECT_EQ(panel.delayText->GetText(), "-0.20s");
  EXPECT_FLOAT_EQ(player.Game().MusicDelay(), -0.2f);
  panel.OnClickResetBtn();
  EXPECT_EQ(player.Game().MusicDelay(), 0);
  player.Game().CloseSettingPanel();
  EXPECT_FALSE(root.ActiveSelf());
}

TEST(SettingsPage, ADelayCalibratedToLateTapsMovesTheNextStage) {
  constexpr float kLate = 0.1f;
  HomePage player;
  ASSERT_TRUE(player.Press("SettingsTab"));
  ASSERT_TRUE(player.Press("settings_delay"));
  EXPECT_TRUE(player.Game().backgroundAudioSource->Mute());
  const NewMusicAdjustmentPanel& panel = *player.Game().settingManager->musicAdjustmentPanel;
  const AudioSource& loop = *panel.Owner().Get<AudioSource>();
  // Waits until the loop is 0.1 seconds past the beat at defaultTime, so the tap below is late by
  // that much.
  ASSERT_TRUE(player.WaitFor([&] { return loop.Position() >= panel.defaultTime + kLate; }));
  player.Tap({540, 900});

  const auto gap = [&] {
    return panel.content->AnchoredPosition().y - panel.preLine->AnchoredPosition().y;
  };
  // Each Minus moves the content closer to the line left by the tap. The loop ends once they are
  // at most one unit apart, or after 20 presses.
  for (int steps = 0; steps < 20 && gap() > 1; ++steps) ASSERT_TRUE(player.Press("Minus"));
  const float delay = player.Game().MusicDelay();
  EXPECT_NEAR(delay, -kLate, 0.021);
  player.Back();
  EXPECT_FALSE(player.Game().backgroundAudioSource->Mute());
  ASSERT_TRUE(player.Press("HomeTab"));

  // Measured in the song itself, the first target now comes that much later.
  const auto firstTargetInSong = [&] {
    EXPECT_TRUE(support::PlayStage(player, 999, LoadType::Line));
    const AudioSource& song = *player.Game().stageManager->audioSource;
    player.WaitFor([&] { return song.Position() > 0.2f; });
    const auto stage = support::ReportStage().value();
    // Turns the first target from stage time into a place in the song: with the song at 0.25, the
    // clock at 1 and the target at 3, it is 2.25. The song must already be playing, hence the wait
    // above.
    const float target = song.Position() + stage.taps.front() - stage.clock;
    player.Game().Stage2MenuScene();
    player.Settle();
    return target;
  };
  const float calibrated = firstTargetInSong();
  // The calibrated stage is measured first and the delay cleared in between. A delay of -0.1 must
  // put its first target 0.1 seconds later than the second measurement does.
  player.Game().SetMusicDelay(0);
  EXPECT_NEAR(calibrated - firstTargetInSong(), -delay, 0.002);
}

}  // namespace
}  // namespace game
