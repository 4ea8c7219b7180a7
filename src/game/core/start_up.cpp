/*
 * Takes the game from launch to the start of the menu load in two tasks that wait for each other.
 * PrepareProfile has to run first, since it fills the profile and picks the language that both
 * rely on. TaskSetup loads the localization, starts the resources loading and raises
 * languageInited; TaskPlayLogoAnimation waits for that flag, the minimum logo time and the
 * resources, then clears logoPlaying, which lets TaskSetup build the managers and start LoadMenu.
 * Moving the point where either flag changes can leave both tasks waiting.
 */
#include "game/core/start_up.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_color_config.h"
#include "game/data/stage_config.h"
#include "game/economy/items/energy_reply.h"
#include "game/economy/skins/skin_config.h"
#include "game/home/settings/setting_manager.h"
#include "game/home/stage_menu_panel.h"
#include "game/home/widgets/update_hint_panel.h"
#include "game/localization/localized_helpers.h"
#include "game/services/notification_test.h"
#include "game/services/push_event_button.h"
#include "game/services/vibration.h"
#include "game/stage/effects/combo_effects.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stage_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kLogoSeconds = 3;

// Prefers the profile's language, then the device's, then English; a name that ParseLanguage does
// not know falls through to the next.
void ChooseStartLanguage(const PlayerData& profile) {
  const auto& services = platform::Services::Current();
  auto language = ParseLanguage(profile.Language());
  if (!language) language = ParseLanguage(services.device->Language());
  SimpleLocalization::setupLanguage = language.value_or(SystemLanguage::English);
  SimpleLocalization::dataFolder = services.dataFolder;
}

/// Each installation draws its own pace of interstitials, once.
void DrawAdVariants(PlayerData& profile) {
  // A stored 0 means that no interval has been drawn, so a 90 or 120 from an earlier start is
  // kept.
  if (profile.OldUserInsIntervalTime() == 0) {
    profile.SetOldUserInsIntervalTime(Random::Range(0, 2) == 0 ? 90 : 120);
    Log::Info("OldUserInsIntervalTime {}", profile.OldUserInsIntervalTime());
  }
  // -1 marks an undrawn variant. A draw of 4 or more stores it as enabled and 3 or less as
  // disabled.
  if (profile.InsMaxTimeEnabled() == -1) profile.SetInsMaxTimeEnabled(Random::Range(1, 11) > 3);
}

// A configured value other than "0" overwrites the stored variant with "1" on each start. With "0"
// a draw happens only when nothing is stored, so a player who was once given the forced "1" keeps
// it after the setting goes back.
void ChooseUnlockVariant(PlayerData& profile, const StageConfig& stages) {
  if (stages.New_Unlock_All != "0") {
    profile.Setnew_lockstage("1");
  } else if (profile.new_lockstage().empty()) {
    profile.Setnew_lockstage(std::to_string(Random::Range(0, 2)));
  }
  PushEventButton::PushEvent(PushEventType::lock_type, {{"lock_type", Game().Channel()}});
}

void ReadUnlimitedPeriods(Facade& facade, const PlayerData& profile) {
  const auto ticks = [](const std::string& text) {
    // Text that does not parse gives the ticks of a default DateTime instead of stopping the
    // start-up.
    return DateTime::ParseTicks(text).value_or(DateTime()).Ticks();
  };
  facade.ExpirationTime4Ad = ticks(profile.ExpirationTime4Ad());
  facade.ExpirationTime4Heart = ticks(profile.ExpirationTime4Heart());
  facade.ExpirationTime4Revive = ticks(profile.ExpirationTime4Revive());
}

void MakeManagers(Facade& facade, PlayerData& profile) {
  // Has to be loaded before UIManager::Init below, which takes the config by reference.
  facade.skinConfig = Facade::ResourcesLoad<SkinConfig>("SkinConfig");
  const std::string& defaultSkin = facade.GetSkin(SkinConfig::kDefaultSkin)->name;
  if (profile.SelectedSkin() == defaultSkin) profile.SetSkin(defaultSkin, 1);

  UIManager& ui = *facade.uiManager;
  ui.Init(profile, *facade.skinConfig);
  Object& pools = Object::Create("PoolManager");
  pools.KeepAcrossScenes();
  facade.poolManager = pools.Add<PoolManager>();
  facade.settingManager = ui.stageMenuPanel->settingPanel->GetInChildren<SettingManager>();
  Loop::SetTargetFrameRate(60);

  ui.LoadPanel->SetActive(true);
  ui.stageMenuPanel->Owner().SetActive(false);
  ui.HidePlayerItemPanel();
  facade.CloseHomePartcilSysytem();

  facade.notiftcation = facade.Owner().Add<NotificationTest>();
  facade.notiftcation->playerData = profile;
  facade.energyReply = profile.Owner().Add<EnergyReply>();
  facade.energyReply->Init();
}

void MakeComboEffects(Facade& facade) {
  Object& holder = facade.cacheMainCamera().Owner().AddChild("Combo");
  holder.SetLocalScale(1.5f);
  facade.comboEffects = Instantiate<ComboEffects>("pfb_ComboEffects", &holder);
}

void ReportOpening(const Facade& facade, PlayerData& profile) {
  // The state becomes 1 after the first report, so the permission is sent once per profile.
  if (profile.NotfiState() == 0) {
    PushEventButton::PushEvent(PushEventType::notification_status,
                               {{"s", facade.NotificationPermission() ? "1" : "0"}});
    profile.SetNotfiState(1);
  }
  PushEventButton::PushEvent(PushEventType::amount_diamond,
                             {{"amount", std::to_string(profile.Diamond() / 100)}});
}

}  // namespace

bool StartUp::IsFirstOpenGame() const { return Profile().OpenGameCount() == 1; }

void StartUp::PrepareProfile() {
  Facade& facade = Game();
  PlayerData& profile = *facade.playerData;
  facade.CountOpening();
  if (profile.PlayerName().empty()) {
    // Gives U and six digits: a draw of 4321 makes U104321.
    profile.SetPlayerName(fmt::format("U{}", 100'000 + Random::Range(100, 99'999)));
  }
  if (profile.PlayerImage() == -1) profile.SetPlayerImage(Random::Range(0, PKFlow::kAvatarCount));
  profile.SetModeSelectAB(0);
  profile.SetEndless(1);
  ChooseStartLanguage(profile);
  DrawAdVariants(profile);

  // A first start takes the current moment and stores it; later starts read that moment back, and
  // IsNewUser compares its date with today's.
  InstallTime = StoredMoment(profile.InstallTime()).value_or(DateTime::Now());
  profile.SetInstallTime(InstallTime.TicksText());
  // A day before the installation, so that a filled-in time never carries the installation's own
  // date.
  const DateTime eve = InstallTime.AddDays(-1);
  if (!StoredMoment(profile.ChallengeFailedTime())) {
    Log::Info("ChallengeFailedTime {} -> {}", profile.ChallengeFailedTime(), eve.ToString());
    facade.SetChallengeFailedTime(eve);
  }
  if (!StoredMoment(profile.GameOverPopButtonWhileDate())) {
    facade.SetGameOverPopButtonWhileDate(eve);
  }
}

Task StartUp::TaskPlayLogoAnimation() {
  Facade& facade = Game();
  const float start = Time::Now();
  logoPlaying = true;
  // Made here and not with the scene, since its words need the language that the profile names.
  logoGO = Instantiate("pfb_Logo");
  co_await WaitUntil([&] {
    return languageInited && Time::Now() - start >= kLogoSeconds &&
           !facade.resourceManager->isLoading();
  });
  logoGO->Destroy();

  const int today = DateTime::Now().DayOfYear();
  // Keeping the day of the year stops the hint from opening again on the same day; 1 February is
  // kept as 32.
  if (facade.newVersionFind && facade.playerData->UpdateHintTime() != today) {
    facade.showSettingRed4UpdateHint = true;
    facade.playerData->SetUpdateHintTime(today);
    facade.ShowUpdateHintPane("auto");
    // logoPlaying stays true while the hint is open, which holds TaskSetup back until the panel is
    // closed or gone.
    co_await WaitUntil(
        [&] { return !facade.updateHintPanel || !facade.updateHintPanel->Owner().ActiveSelf(); });
  }
  logoPlaying = false;
}

Task StartUp::TaskSetup() {
  Facade& facade = Game();
  PlayerData& profile = *facade.playerData;

  Log::Info("开始初始化SimpleLocalization");
  auto& localization = SimpleLocalization::Instance();
  co_await WaitUntil([&] { return localization.IsLoad(); });
  // No co_await may come between this flag and the creation of the resource manager below, since
  // the logo task's wait reads the manager as soon as the flag is set.
  languageInited = true;
  Log::Info("SimpleLocalization载入成功");
  localization.AddListener(facade, LocalizationCacheText::OnLanguageChange);
  // The language was loaded before the listener was added, so it is applied here once by hand.
  LocalizationCacheText::OnLanguageChange(localization.Language());

  facade.resourceManager = facade.Owner().Add<KTRResourceManager>();
  facade.resourceManager->LoadAsyn(profile);
  facade.uiManager = Instantiate<UIManager>("pfb_UIManager");
  facade.uiManager->Owner().KeepAcrossScenes();
  facade.uiManager->PreInit();
  // logoPlaying is true from construction, so this wait holds even if the logo task has not
  // started yet.
  co_await WaitUntil([this] { return !logoPlaying; });

  profile.Owner().KeepAcrossScenes();
  // Taken after the logo, so the time handed to LoadMenu leaves out the logo and the update hint.
  const float start = Time::Now();
  ReadUnlimitedPeriods(facade, profile);
  StageManager::stageColorConfig = Facade::ResourcesLoad<StageColorConfig>("StageColorConfig");
  facade.CreateBackgroundLight();
  MakeManagers(facade, profile);

  Log::Info("开始等待resourceManager载入完毕");
  co_await WaitUntil([&] { return !facade.resourceManager->isLoading(); });
  Log::Info("resourceManager载入完");

  ChooseUnlockVariant(profile, *facade.stageConfig);
  facade.uiManager->InitStageMenuHomePanel(profile, *facade.stageConfig);
  facade.InitGifts();
  facade.PayUnreceivedPrize();
  facade.RestoreMenuColors();
  MakeComboEffects(facade);
  profile.SetCount4Ins(0);
  Vibration::Init();
  // Reads the setting on each call, so a change applies at once, and a lost profile means no
  // vibration.
  Vibration::enabled = [data = facade.playerData] { return data && data->Vibrate() == 1; };
  ReportOpening(facade, profile);

  // Registered before LoadMenu starts, so that the menu's own scene load reaches OnSceneLoaded.
  Scenes::onLoaded.Add(facade, [&facade](const std::string&) { facade.OnSceneLoaded(); });
  Log::Info("开始载入场景");
  facade.StartTask(LoadMenu(start));
}

}  // namespace game
