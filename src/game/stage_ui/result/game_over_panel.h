#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/core/queue/action_queue.h"
#include "game/prelude.h"
#include "game/stage_ui/result/pop_button_config.h"

namespace game {

class AdLinkVideo;
class GameOverPanelPopupBtn;
class PopButtonADStage;
class ShareButton;
struct Stage;

/// The figures of a run that has ended.
struct RunResult {
  /// The stage's best count of perfect hits before this run.
  int oldPerfectCounr = 0;
  int beatCount = 0;
  int perfectCount = 0;
  /// The best count after this run.
  int topPerfectCount = 0;
  /// How often the run reached the end of the stage.
  int roundCount = 0;
  std::string MusicName;
  int cupNum = 0;
  int crownNum = 0;
  int diamond = 0;
  /// The diamond milestones first passed in this run, by index.
  std::vector<int> rewardDiamond;
  int score = 0;
  /// The best score before this run.
  int topScore = 0;
  /// From 0 to 1.
  float progress = 0;
  int stageDiamondCount = 0;
  bool showDoubleRewardButton = false;
  /// What those milestones pay together.
  int rewardDiamonds = 0;

  bool NewBest() const { return score > topScore; }
  int TotalDiamonds() const { return rewardDiamonds + diamond; }
};

/// The result screen. It grants the run's milestone diamonds and festival snowflakes itself.
class GameOverPanel final : public Component {
 public:
  using PopButtonParam = game::PopButtonParam;
  using PopButtonGroup = game::PopButtonGroup;
  using Marks = std::array<Handle<Image>, 3>;

  /// Where an offer button comes to rest, in its parent.
  static constexpr float kOfferX = -175.35f;

  void Show(const RunResult& run);
  void UpdateSnow();
  void ShowSnowflower(bool show, int value);
  /// The item bar's diamond icon, in the space of the layer that rewards fly on.
  static Vec3 GetPlayerDiamondPos();

  void LoadPopButtonConfig(const std::string& config);
  /// Null when there is none.
  GameOverPanelPopupBtn* GetPopButtonByName(const std::string& buttonName) const;
  /// The offer buttons whose turn it is under these conditions; the turn moves on.
  std::vector<GameOverPanelPopupBtn*> GetPopButton(const std::set<std::string>& condition) const;

  Handle<AdLinkVideo> adLinkVideo;
  /// The body that slides in.
  Handle<CanvasGroup> canvasGroup;
  Handle<Text> Musicname, textScore, bestScoreText, textGotDiamond;
  Handle<Object> newBestBadge;
  Handle<Slider> progressSlider;
  /// The percentage at the end of the bar's fill, in the bar's middle, and at its left end.
  Handle<Text> textProgress, textProgressCenter, textProgressLeft;

  Handle<Object> crownRootGO, cupRootGO, crownLineGO;
  Marks crownImage, cupImage;
  Curve crownAnimCurve;
  Gradient crownShowGradient;
  float crownAnimTime = 0.35f;

  Handle<Object> diyRoot;
  Handle<Text> diy_perfectText, diy_perfectRatioText, diy_best;

  Handle<Object> gameObjectSnowflower;
  Handle<Object> finalRewardsGO, finalSnowRewardsGO;
  Handle<Text> fianlRewardsText, fianlSnowRewardsText, fianlSnowDiamondRewardsText;
  /// The alpha of whatever fades in after the count-up.
  Curve diamondRewardShowGradient;

  Handle<Button> quitButton, collectBtn;
  Handle<Image> collectImage;
  SpriteRef normalCollectSprite, collectSprite;
  Handle<ShareButton> shareScript, popShareScript;
  /// The second of each pair stands in while an offer takes the main button's place.
  Handle<Object> restartButtonGO, restartButtonGO2;
  Handle<Object> nextStageButtonGO, nextstagebuttongovey;
  Handle<Object> doubleRewardButtonGO, doubleSnowButtonGo, doubleRewardHintPanel;
  Handle<Text> rewardDiamondCountText, tripleDiamondCountText;
  Handle<Text> rewardSnowCountText, tripleSnowCountText;

  std::vector<Handle<GameOverPanelPopupBtn>> gameOverPopButtonArray;
  Handle<PopButtonADStage> popBtnADStage;
  std::vector<PopButtonParam> popButtonParamConfig;

  Handle<Stage> nowStage;
  int snowNum = 0;
  /// -1 for none.
  int m_NextStageID = -1;
  /// The diamond offer is open, so the first quit only reminds the player of it.
  bool bShowDoublePanel = false;

 private:
  enum class MainButton { Restart, Next, DoubleDiamonds, DoubleSnow };

  void OnCreate() override;

  static bool IsGameSong();
  /// Says whether the run earned snowflakes.
  bool GrantRewards(const RunResult& run);
  void ShowFigures(const RunResult& run);
  void ShowFavourite();
  void ChooseMainButton(const RunResult& run, bool snow);
  void ShowMainButton(MainButton button);
  void ShowNext();
  void ShowOffers(const RunResult& run);
  void ShowBanner(Handle<Object> banner);

  void PlayShowPanelAnim(const RunResult& run);
  ActionStep CountUp(const RunResult& run);
  void ShowProgress(float value);
  void OnCountedUp(const RunResult& run);
  void PopMarks(ActionQueue::Node& after, const Marks& marks, int count) const;
  ActionQueue::Node FadeIn(CanvasGroup& group, std::function<void()> show) const;

  void OnClickNext();
  void OnClickRestart(const char* source);
  void OnClickDoubleDiamonds();
  void OnClickDoubleSnow();
  void OnDoubleEnded();
  void OnClickQuit();
  void OnBack();
  void Quit();
  void OnClickCollect();
};

/// Completes the result screen's animations, as each button that leaves it does first. False when
/// that has brought up the unlock pop-up, which the player should see before leaving.
bool FinishResultAnimations();

}  // namespace game
