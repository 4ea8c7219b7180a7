#pragma once

#include "game/prelude.h"

#include "game/ads/facade_topics.h"
#include "game/core/backdrop.h"
#include "game/core/day_watch.h"
#include "game/core/events/event_handler.h"
#include "game/core/lookups.h"
#include "game/core/menu_arrival.h"
#include "game/core/preferences.h"
#include "game/core/queue/action_queue.h"
#include "game/core/stage_road.h"
#include "game/core/start_up.h"
#include "game/core/version_watch.h"
#include "game/data/facade_topics.h"
#include "game/economy/facade_topics.h"
#include "game/home/facade_topics.h"
#include "game/modes/facade_topics.h"
#include "game/services/facade_topics.h"
#include "game/stage/facade_topics.h"
#include "game/tools/facade_topics.h"

namespace game {

class AdLoadPanel;
class ComboEffects;
class EnergyReply;
class KTRResourceManager;
class NotificationTest;
class PlayerData;
class PoolManager;
class PushConfig;
class SettingManager;
class SignInManager;
class SkinConfig;
class StageConfig;
class StageManager;
class UIManager;

/// The central controller. It holds the managers, the queues and the game state for the whole run;
/// its operations come from the topics that it inherits.
class Facade final : public Component,
                     public StartUp,
                     public MenuArrival,
                     public StageRoad,
                     public Backdrop,
                     public Lookups,
                     public DayWatch,
                     public Preferences,
                     public VersionWatch,
                     public DataTopics,
                     public ServicesTopics,
                     public StageTopics,
                     public HomeTopics,
                     public EconomyTopics,
                     public AdsTopics,
                     public ModesTopics,
                     public ToolsTopics {
 public:
  /// `Play` lasts from the start of a stage's load until the return to the menu.
  enum class GameState { Menu, Play };

  static Facade& Instance() { return *instance_; }
  static bool Exists() { return static_cast<bool>(instance_); }

  GameState gameState = GameState::Menu;

  Handle<PlayerData> playerData;
  Handle<UIManager> uiManager;
  Handle<KTRResourceManager> resourceManager;
  /// None outside a stage.
  Handle<StageManager> stageManager;
  Handle<PoolManager> poolManager;
  Handle<SettingManager> settingManager;
  Handle<EnergyReply> energyReply;
  Handle<SignInManager> signInManager;
  Handle<NotificationTest> notiftcation;
  Handle<ComboEffects> comboEffects;
  Handle<AdLoadPanel> adLoadPanel;
  std::shared_ptr<StageConfig> stageConfig;
  std::shared_ptr<PushConfig> pushConfig;
  std::shared_ptr<SkinConfig> skinConfig;

  /// The menu's music and the song preview, and the window in seconds that they loop in.
  Handle<AudioSource> backgroundAudioSource;
  Handle<AudioSource> tryListenSource;
  float _menuSceneClipStartTime = 0;
  float _menuSceneClipEndTime = 0;

  /// Animations and timed steps.
  ActionQueue actionQueue;
  /// The menu's pop-ups, one after another.
  ActionQueue popoutQueue;
  /// Called once, after this frame's updates, and then cleared.
  Signal<> afterFrameOnceAction;

  /// A queue that runs beside the others. It is dropped as soon as it is found empty.
  ActionQueue& AddNewActionQueque();

  Handle<StageManager> GetStageManager() const { return stageManager; }
  void SetStageManager(Handle<StageManager> manager) { stageManager = manager; }
  void SetStageConfig(std::shared_ptr<StageConfig> config) { stageConfig = std::move(config); }
  void Setpushconfig(std::shared_ptr<PushConfig> config) { pushConfig = std::move(config); }

  /// A toast for `keepTime` seconds, or else the message box.
  void ShowMessagePanel(const std::string& message, bool showCloseButton, bool toast,
                        float keepTime);
  void ShowMessageIconToastPanel(const std::string& message, SpriteRef icon, float keepTime);
  void HideMessagePanel();

 private:
  int Order() const override { return -1000; }
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void RegisterEvents();
  void FadeMenuSong();

  static inline Handle<Facade> instance_;

  std::vector<std::unique_ptr<ActionQueue>> syncActionQueque;
};

}  // namespace game
