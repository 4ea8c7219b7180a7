#pragma once

#include "game/prelude.h"

namespace game {

class Facade;
class HomePanelStageButtonPool;
class MissionManager;
class PKPanel;
class PlayerData;
class StageConfig;
class StorePanel;
struct Stage;

inline constexpr float kTabBarHeight = 180;

/// The root of the menu: its tab bar, and the pages behind the tabs.
class StageMenuPanel final : public Component {
 public:
  StageConfig* stageConfig = nullptr;
  Handle<HomePanelStageButtonPool> newHomePanel;
  Handle<StorePanel> storePanel;
  Handle<Object> settingPanel;
  Handle<MissionManager> missionManager;
  /// None until `GetPKPanel` is first called.
  Handle<PKPanel> pkPanel;

  Handle<Canvas> tabCanvas;
  /// Each tab carries its plate, and its first child is its icon.
  Handle<Object> hometab, pkTab, Storetab, Settingtab;
  /// The tab of the missions.
  Handle<Object> musicListTab;
  Handle<Object> StoretabRed, pkRed, musicListRed, settingDot;

  void InitHomePanel(PlayerData& playerData, StageConfig& config);
  void InitStorePanel();
  void InitSettingPanel();
  Handle<PKPanel> GetPKPanel();

  void OnHomeTab(bool on);
  void OnPKTab(bool on);
  void OnStoreTab(bool on);
  void OnSettingsTab(bool on);
  void OnMissionsTab(bool on);
  /// Marks the Home tab as the chosen one, and leaves the toggles alone.
  void ToHomeTap();
  /// Counts a change of tab towards the day's interstitial.
  void UpdateTabInsCount();
  void ChanggeTabColorFollowSceneColor(int Colorid);
  void StoretabRedenabled() { StoretabRed->SetActive(false); }

  /// Shows a stage on the home page's record.
  void UpdateLastMusic(Stage& stage);
  Handle<Text> LastMusic() const;
  void UnlockStageUI(int id);
  int GetStageDiamondNum(int id) const;

 private:
  enum class Tab { Home, PK, Store, Settings, Missions };
  using PageAction = void (Facade::*)();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override { openAction = closeAction = nullptr; }
  void Update() override;

  void Mark(Tab tab, bool selected);
  /// Opens or closes any page but the home page; false when it was closed.
  bool OpenPage(Tab tab, bool on, PageAction open, PageAction close);
  void LeaveHome();
  void ShowAwaitedCover();
  void OnSubscription();
  void OnCancelSubscription();
  void Quit();

  /// The stage whose cover the record waits for; -1 for none.
  int loadStageImageID = -1;
  /// Show and close the current tab's page along with the menu.
  PageAction openAction = nullptr, closeAction = nullptr;
  std::optional<float> finalClikTime;
};

}  // namespace game
