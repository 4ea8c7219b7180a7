/*
 * Builds the welcome page and handles its two ways out. Play goes straight into the fallback
 * stage, while Later, which also answers the back key, leads to the menu and then the unlock
 * panel. Both hide the page rather than destroy it.
 */
#include "game/home/widgets/guide_panel.h"

#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_types.h"

namespace game {
namespace {

void BuildGuidePanel(Object& root) {
  auto& guide = root.Add<GuidePanel>();
  auto page = kit::Page(root);
  kit::Hero(page, "logo_mark", 460, kit::kViolet).At(0, 420).Add<kit::Pulse>(0.03f, 2.f);
  kit::Label(page, "guide_welcome", 84).TopStrip(220, 850, 60);
  kit::Label(page, "guide_rule", kit::kBody, kit::kMuted).TopStrip(130, 1060, 100);
  auto tip = kit::Amount(page, kit::icon::kHeadphones, "guide_headphones", 36, kit::kIce);
  tip.At(kit::kTop, 0, -1240).Icon().Tint(kit::kIce);
  kit::PrimaryButton(page, "Play")
      .WithIcon(kit::icon::kPlay)
      .Large()
      .WithSpace()
      .At(kit::kBottom, 0, 290)
      .OnClick(guide, &GuidePanel::ClickPlay)
      .Add<kit::Pulse>();
  kit::TextButton(page, "Later")
      .WithBackKey()
      .At(kit::kBottom, 0, 150)
      .OnClick(guide, &GuidePanel::ClickQuit);
}

const RegisteredTemplate kGuide("pfb_GuidePanel", BuildGuidePanel);

}  // namespace

void GuidePanel::OnStart() { PushEventButton::PushEvent("Show_200", {{"r", "1"}}); }

void GuidePanel::ClickPlay() {
  // Set before the scene change, so that it is already in place when the stage is entered.
  Game().useEnergyPlay = false;
  Game().Menu2StageScene(MenuMusic::kFallbackStageID, "PLAY", LoadType::Line, GameMode::Normal,
                         false, false);
  PushEventButton::PushEvent("200_P_999", "1", "000", PushEventType::NewPlay);
  // Static, so it can be read after the change of scene without any handle to this panel.
  StageManager::firstPlay = true;
  Owner().SetActive(false);
}

void GuidePanel::ClickQuit() {
  PushEventButton::PushEvent("Back_200");
  // The page is hidden first, then the menu is shown, and the unlock panel is called for after it.
  Owner().SetActive(false);
  Game().ShowStageMenuPanelCallByInit();
  Game().ShowUnlockPanelCallByFirstPlayLitterStar();
}

}  // namespace game
