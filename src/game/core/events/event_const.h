#pragma once

#include "game/prelude.h"

#include "game/core/events/event.h"
#include "game/services/event_names.h"

namespace game {

class GameCenterStateListener;
class StageConfig;
struct NewVersionData;
enum class LoadActionMode;

/// The vocabulary of the event bus.
class EventConst {
  using Text = const std::string&;
  using Completion = std::function<void(bool success)>;

 public:
  /// Stage id, stage name, diamonds, song path, stage file name.
  static constexpr Event<int, Text, int, Text, Text> AddDIYStageAndUpdateUI{"AddDIYStage"};
  /// Stage id.
  static constexpr Event<int> DelectDIYStage{"DelectDIYStage"};
  static constexpr Event<> StopImportMusic{"StopImportMusic"};

  static constexpr Event<> BtnBackupGameData{"BtnBackupGameData"};
  static constexpr Event<> BtnRestoreGameData{"BtnRestoreGameData"};
  /// The save's text, whether to wait for the sync.
  static constexpr Event<Text, bool, Completion> SaveGame{"SaveGame"};
  static constexpr Event<Completion> LoadSave{"LoadSave"};
  static constexpr Event<const OrderedMap<std::string, std::string>&> OnSaveLoaded{"OnSaveLoaded"};
  static constexpr Event<Text> OnSaveLogUpdate{"OnSaveDataStateUpdate"};
  static constexpr Event<GameCenterStateListener&> PostData2GameCenterListener{
      "PostData2GameCenterListener"};

  static constexpr Event<> ShowRank{"ShowRank"};
  static constexpr Event<> LoadCrownRank{"LoadCrownRank"};
  static constexpr Event<> LoadSnowRank{"LoadSnowRank"};
  static constexpr Event<int> PostCrown2Rank{"PostCrown2Rank"};
  static constexpr Event<int> PostSnow2Rank{"PostSnow2Rank"};
  /// Stage id, stage name, score.
  static constexpr Event<int, Text, int> SendStageScore2Rank{"SendStageScore2Rank"};
  /// Stage id, the board's stage name.
  static constexpr Event<int, Text> ShowStageRankByName{"ShowStageRankByName"};
  /// The text of the leaderboard id list.
  static constexpr Event<Text, StageConfig&> UpdateRankID{"UpdateRankID"};

  /// Stage id, song asset name, listener mode, trigger.
  static constexpr Event<int, Text, LoadActionMode, Text> CreateLoadClipTask{"CreateLoadClipTask"};
  /// Stage id, progress from 0 to 1.
  static constexpr Event<int, float> UpdateClipLoadProgress{"UpdateClipLoadProgress"};
  static constexpr Event<int> OnLoadClipTaskSuccess{"OnLoadClipTaskSuccess"};
  static constexpr Event<int, Text> OnLoadClipTaskFailed{"OnLoadClipTaskFailed"};
  static constexpr Event<int> OnStageImageLoaded{"OnStageImageLoaded"};

  /// Index, and whether it was taken just now.
  static constexpr Event<int, bool> OnGotCrown{"OnGotCrown"};
  static constexpr Event<int, bool> OnGotCup{"OnGotCup"};
  static constexpr Event<> ShowCrownProgress{"ShowCrownProgress"};
  static constexpr Event<> ShowCupProgress{"ShowCupProgress"};
  /// What to run when the lap resets, lap number, target speed.
  static constexpr Event<std::function<void()>, int, float> PlayEndlssAnim{"PlayEndlssAnim"};
  /// Raised on the skin's object, not globally.
  static constexpr Event<> SkinPerfect{"SkinPerfect"};
  static constexpr Event<> StartRecordFPS{"StartRecordFPS"};
  static constexpr Event<> EndRecordFPS{"EndRecordFPS"};

  /// Stage id, percent, crowns, cups.
  static constexpr Event<int, int, int, int> UpdateProgressAndCrownAndCup{
      "UpdateProgressAndCrownAndCup"};
  /// Stage id, diamonds.
  static constexpr Event<int, int> UpdateStageTopDiamond{"UpdateStageTopDiamondUI"};
  static constexpr Event<> CrownUP{"CrownUP"};
  /// Stage id, whether it is a favourite.
  static constexpr Event<int, bool> ChangeCollectState{"ChangeCollectState"};
  /// Stage id, whether its preview plays.
  static constexpr Event<int, bool> OnTryListenerStateChanage{"OnTryListenerStateChanage"};
  static constexpr Event<> UpdateTextColor{"UpdateTextColor"};
  static constexpr Event<> LockDiamondStageUI{"LockDiamondStageUI"};
  static constexpr Event<const NewVersionData&> NewVersion{"NewVersion"};
  static constexpr Event<> OnShareFinish{"OnShareFinish"};

  static constexpr Event<> Subscription{"Subscription"};
  static constexpr Event<> CancelSubscription{"CancelSubscription"};
  static constexpr Event<> Fest_Open{"Fest_Open"};
  static constexpr Event<> Fest_Off{"Fest_Off"};
  static constexpr Event<> Cancelsnowui{"Updatesnowcount"};

  /// Placement.
  static constexpr Event<Text> ShowInsAD{"ShowInsAD"};
  /// Placement, analytics button, analytics suffix.
  static constexpr Event<Text, AdButton, Text> ShowRewardAD{"ShowRewardAD"};
  static constexpr Event<> OnShowADFinish{"OnShowADFinish"};
  static constexpr Event<> OnDailyTaskRewardAll{"OnDailyTaskRewardAll"};
  static constexpr Event<> OnGetSignDoubleReward{"OnGetSignDoubleReward"};
};

}  // namespace game
