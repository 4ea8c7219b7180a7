#pragma once

#include "game/prelude.h"

#include "game/data/clip_assets.h"
#include "game/data/load_action.h"

namespace platform {
class CloudFileStore;
}

namespace game {

class PlayerData;
class StageConfig;
struct ConfigTable;
struct Stage;

/// Owns every file that comes from the cloud file store: the configuration tables, song archives,
/// covers and stage files, with their copies on disk and in memory.
class KTRResourceManager final : public Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  /// The most bytes of a cover or a stage file.
  static constexpr int64_t maxAllowedSize = 1048576;
  /// The stages whose songs are fetched ahead, one after another.
  static inline std::vector<Handle<Stage>> preLoadStageList;

  /// Folders inside the data folder.
  static Path rootPath();
  static Path clipPath() { return rootPath() / "_clips"; }
  static Path imagePath() { return rootPath() / "img"; }
  static Path stagePath() { return rootPath() / "_stages"; }
  static Path diyStagePath() { return rootPath() / "DIYClip"; }

  /// Starts loading the configuration tables. Called once.
  void LoadAsyn(PlayerData& profile);
  bool isLoading() const { return loadCount != 0; }

  static SpriteRef GetSprite(const std::string& key);
  static SpriteRef GetStageIconSprite(const std::string& key);
  static SpriteRef GetPlayerImage(int index);

  /// Null when the song is not in memory. A DIY song is named by its path.
  AudioClipRef GetClip(const std::string& clipName, bool diy = false) const;
  void AddClipToAssets(const std::string& name, AudioClipRef clip, bool diy);
  static bool HasLocalClipAsset(const std::string& assetName);

  /// Listens for a song under `mode`, and starts its load unless one is running. A callback that
  /// is left empty keeps the one that the mode had.
  void LoadClipResAsyn(const std::string& assetName, LoadAction::Progress progressAction,
                       LoadAction::Finish finishAction, LoadAction::Failed failedAction,
                       LoadActionMode mode, const std::string& clipRequsetTrigger,
                       bool diy = false);
  void CallLoadFinishAction(const std::string& assetName);
  void CallLoadFailedAction(const std::string& assetName, const std::string& msg);
  void CallLoadProgressAction(const std::string& assetName, float progress);
  /// The load itself goes on.
  void RemoveLoadAction(const std::string& assetName, LoadActionMode mode);

  /// Starts on the next song of `preLoadStageList`, on a local network with no other load running.
  void PreLoadClip();
  int GetClipStageIDByClipAssetName(const std::string& assetName) const;

  /// Queues a cover; "OnStageImageLoaded" tells when it is there.
  void LoadStageImage(int stageID);

  /// Calls exactly one of the two: with the time-point text, or with a message for the player.
  void LoadStageLoadFileAsyn(const std::string& assetName, TextCallback loadSuccess,
                             TextCallback loadFail, bool diy = false);
  static bool HasStageLoadFile(const std::string& assetName);

  /// Developer checks: they load every song, or each of these stage files, and log what fails.
  void LoadClipTest();
  void TestLoadStageLoadFileAsyn(std::vector<std::string> assetList);

  std::shared_ptr<StageConfig> stageConifg;
  /// Null until the cloud services have started, and for good when they failed to.
  platform::CloudFileStore* storageReference = nullptr;
  std::map<std::string, LoadActionGroup> loadActionGroupDict;
  /// The first is being loaded.
  std::vector<int> stageImageLoadList;

 private:
  void OnCreate() override;
  bool CloudReachable() const;
  /// A stage has the frames to itself.
  static WaitUntil OutsideStage();

  Task TaskGetStorageReference();
  Task TaskGetStageConfig();
  Task TaskGetPushConfig();
  Task TaskGetLotteryConfig();
  Task TaskGetLotteryDayCycleConfig();
  Task DownloadLeaderboardConfig();
  Async<bool> LoadTable(ConfigTable table, TextCallback use);

  Task TaskLoadClipAsyn(std::string assetName, std::string clipRequsetTrigger, bool diy);
  Async<bool> TaskDownloadClip(std::string assetName, std::string clipRequsetTrigger);
  void FinishClipLoad(const std::string& assetName, AudioClipRef clip, bool diy);
  void FailClipLoad(const std::string& assetName, const std::string& message);
  Async<Result<AudioClipRef>> FetchClip(std::string assetName);
  LoadActionGroup Listeners(const std::string& assetName) const;
  LoadActionGroup Release(const std::string& assetName);
  void RelayClipLoad(int id, const std::string& assetName, LoadActionMode mode,
                     const std::string& trigger);

  Task TaskLoadStageImages();
  Async<SpriteRef> TaskLoadStageImage(int stageID);
  Async<Result<std::string>> ReadStageFile(std::string assetName, bool diy);
  Task TaskLoadStageFile(std::string assetName, TextCallback loadSuccess, TextCallback loadFail,
                         bool diy);
  Task TaskTestClips();
  Task TaskTestStageFiles(std::vector<std::string> assetList);

  int loadCount = 0;
  ClipAssets clipAsset;
  Handle<PlayerData> playerData;
};

}  // namespace game
