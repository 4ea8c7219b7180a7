#pragma once

#include "game/prelude.h"

namespace game {

enum class GameMode;
enum class LoadType;

/// Where the song of the current play comes from.
enum class ClipType { DIY, Game };

/// The way from a chosen stage into play, and back to the menu.
class StageRoad {
 public:
  /// The stage chosen or being played; -1 for none.
  int NowStageID = -1;
  int loadingStageID = -1;
  game::ClipType ClipType = game::ClipType::Game;
  bool stageSceneLoaded = false;
  Signal<> onStageSceneLoaded;
  /// A heart was taken for a play that has not begun, so it can still be given back.
  bool useEnergyPlay = false;
  /// The song asset that the road waits for; empty for none.
  std::string currentLoadStage;

  /// False when hearts are missing or there is no such stage.
  bool OnMenuSceneClickPlay(int stageID, bool checkEnergy, const std::string& trigger);
  void OnClickTopPlayBtn();
  int TopPlayBtnNum() const;
  void OnMenuSceneClickPlayShowChooseMapPanel(int stageID, const std::string& trigger,
                                              bool showToggleEndless, bool showMix, int useHeart,
                                              bool difficulty);
  void DIYChooseMapPanelshow(int stageID, const std::string& trigger, bool showToggleEndless,
                             bool showMix, bool diy, int useHeart, bool difficulty);

  void Menu2StageScene(int stageID, const std::string& trigger, LoadType type, GameMode gameMode,
                       bool diy, bool pk);
  void CancelLoad();
  void OnGameSceneLoadFinish();

  void StartPlay();
  void Continue();
  void HandleStageInput(Vec2 touch = {});
  void HandleStageInputEnd();

  bool OnGameStageClickNextStage(int stageID);
  /// -1 for none.
  int GetNextStageID() const;
  bool TryRestartStage();
  void RestartStageAfterAnim();
  void RestartStage();

  void Stage2MenuScene();
  void OnStageSceneClickBackAndNoPlay();

 private:
  struct Request;

  Task LoadStageScene(Request request);
  Async<bool> FetchSong(Request request);
  Async<std::optional<std::string>> FetchStageFile(Request request);
  Task BuildAndShow(Request request, std::string text);
  Task GiveUpLoad(Request request, float afterSeconds);
  bool Overtaken(const Request& request) const;
  void RefundHeart();

  int loadsBegun_ = 0;
};

}  // namespace game
