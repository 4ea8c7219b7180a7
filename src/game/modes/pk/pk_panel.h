#pragma once

#include "game/prelude.h"

#include "game/modes/pk/pk_rules.h"
#include "game/services/event_names.h"

namespace game {

class PKHistoryPanel;

/// The PK screen: its main view, the matching, and the result.
class PKPanel final : public Component {
 public:
  /// `None` lasts while a heart is paid and while the stage is played.
  enum class State {
    Main,
    Matching,
    MatchSuccess,
    RandomStage,
    MatchGO,
    GameOverWait,
    GameOver,
    None
  };

  static constexpr const char* kCrownAnimation = "PKCrownAnim";

  State state = State::Main;
  PKPair<Handle<Image>> playHeadMaskImage, playerHeadImage;
  PKPair<Handle<Text>> playerNameText, playerScoreText;
  PKPair<Handle<Object>> playerCrown;
  Handle<Object> vipICON;
  /// What stands in for the opponent until one is found.
  Handle<Object> unknowIcon, searchIcon, otherPlayerNameUnknow;
  PKPair<SpriteRef> headUnkownMaskSprites, headFindMaskSprites;

  /// The two faces of the card that turns over.
  Handle<Object> pkMode, stageNameGO;
  Handle<Image> stageNameGOImage;
  Handle<Text> stageNameText;

  Handle<Object> mainNode, matchRoot;
  Handle<Text> matchState;

  Handle<Object> gameOverPanel, loserNode, winNode, waitOtherPlayerNode;
  Handle<Object> shareBtn, gameOverStageGO, rewardBtnGO;
  Handle<Text> gameOverStageNameText, gameOverStageAuthorText, rewardBtnDiamondText;
  Handle<Image> gameOverStageImage;

  Handle<PKHistoryPanel> historyPanel;
  /// The dot on the PK tab that announces waiting results.
  Handle<Object> red;

  void ShowPanel_Main(bool vip, SpriteRef playerHeadSprite, const std::string& playerName,
                      bool playAgain);
  void Close();
  void OnMainClickMatch();
  /// From the result view, or from the history.
  void MatchAgain();
  /// None when no stage is ready.
  std::optional<int> GetPKID();

  void ShowPanel_GameOverWaitOtherPlayers(int ownScore, int opponentScore);
  void ShowPKResult(bool win);
  void OnClickRewardBtnGO();
  void OnClickShare();
  void OnClickBackBtn();
  /// Settles an opponent who is still playing; the result arrives 15 to 29 s later.
  void CreateHistory();

 private:
  static constexpr float turnTime = 1;

  void Update() override;
  /// Draws a stage and reports the press. None when no match can start.
  std::optional<int> OfferMatch(EventNames::PushEventType press);
  /// Takes a heart where hearts are counted, and then calls `start`.
  void PayForMatch(std::function<void()> start);
  void Main2Match(int pkID);
  void UpdateMatching();
  void Matcing2Main();
  void ShowOpponent();
  void TurnCard();
  void OnMatchSuccess();
  void EnterGame();
  void SetStatus(State next, std::string_view key, float seconds);

  bool OnResultView() const { return state == State::GameOverWait || state == State::GameOver; }
  void WaitForOpponent();
  /// True when the opponent's score has changed.
  bool FollowOpponentScore();
  void PayWinner();

  int playerScore = 0, otherPlayerScore = 0;
  int lastPKID = -1;
  int pkStageID = 999;
  std::vector<int> pkStageList;
  float matchTimeCount = 0;
  bool stageClipLoadFinish = false, stageClipLoadFailed = false;
  /// What this attempt has cost, and gets back if matching fails.
  int useHeartNum = 0;
  /// The first back press of a run asks before it leaves.
  bool pkPanelClickBack = true;
  /// The next `Close` only clears this.
  bool dontClose = false;
  bool lostConnectionShown_ = false;
};

}  // namespace game
