#pragma once

#include <string>

#include "game/prelude.h"
#include "game/services/event_names.h"

namespace game {

class WelcomeBackPanel;

/// Asks for rewarded ads on behalf of the button that it is on, and grants what each one earns.
/// `RewardPlacements` says which handler serves which placement.
class AdsEvent final : public Component {
 public:
  /// What each ad pays, for the labels of its button too.
  static constexpr int kResultDiamonds = 20;
  static constexpr int kResultRevives = 2;
  static constexpr int kShopDiamonds = 20;
  static constexpr int kShopHearts = 10;
  static constexpr int kShopRevives = 4;
  static constexpr int kDailyDiamonds = 90;
  static constexpr int kPkTripleDiamonds = 160;

  /// Where the latest request's reward flies from and to.
  static inline Handle<Object> m_DiamondStartTransf, m_DiamondTargetTransf;
  static inline Handle<Object> m_HeartStartTransf, m_HeartTargetTransf;
  static inline Handle<Object> m_ReviveStartTransf, m_ReviveTargetTransf;
  static inline Handle<Object> m_SnowStartTransf, m_GameOverSnowItem;
  static inline int m_RewardSnow = 1;
  static inline Handle<WelcomeBackPanel> welcomeBackPanel;
  /// The stage of the pending free play, and whether a recommendation led to it.
  static inline int freePlayID = -1;
  static inline bool tryPlayRec = false;
  /// The pending spin was asked for on the result screen.
  static inline bool gameOverPanelPopupBtnLottery = false;
  /// The result screen's double offer has ended, with or without its reward.
  static inline Signal<> onDidGiveOrAbandon_GameOverPanel_DoubleItem_CallBack;

  explicit AdsEvent(AdButton adButton = AdButton::NONE) : adButton(adButton) {}

  /// How this component's requests are reported.
  AdButton adButton;
  std::string addStr2Button;

  static void PushDiamondStartTransf(Handle<Object> at) { m_DiamondStartTransf = at; }
  static void PushDiamondTargetTransf(Handle<Object> at) { m_DiamondTargetTransf = at; }
  static void PushHeartStartTransf(Handle<Object> at) { m_HeartStartTransf = at; }
  static void PushHeartTargetTransf(Handle<Object> at) { m_HeartTargetTransf = at; }
  static void PushReviveStartTransf(Handle<Object> at) { m_ReviveStartTransf = at; }
  static void PushReviveTargetTransf(Handle<Object> at) { m_ReviveTargetTransf = at; }

  void ShowReward_GameOverPanel_20Diamonds(Handle<Object> start);
  void ShowReward_GameOverPanel_PopBtnRevive(Handle<Object> start);
  void ShowReward_GameOverPanel_FreeRevive();
  void ShowReward_BuyItemPanel_FreeRevive();
  void ShowReward_FreeHearts();
  void ShowReward_FreeDiamonds(Handle<Object> start = {});
  /// The welcome-back panel's ad.
  void ShowReward_DailyDiamonds(Handle<Object> start);
  static void ShowReward_SkinPanel_FreeSkin(const std::string& skin, AdButton button,
                                            const std::string& extra);
  void ShowReward_StageMenuPanel_UnlcokStage(int stageID);
  void ShowReward_LotteryPanel_FreeLottery();
  void ShowReward_Lottery_TripleReward();
  void ShowReward_Sign_Double();

  static void OnDidGiven_GameOverPanel_20Diamonds();
  static void OnDidGiven_GameOverPanel_PopBtnRevive();
  static void OnDidGiven_GameOverPanel_FreeRevive();
  static void OnAbandon_GameOverPanel_FreeReive();
  static void OnDidGiven_GameOverPanel_DoubleItem();
  static void OnAbandon_GameOverPanel_DoubleItem();
  static void OnDidGiven_GameOverPanel_20Snow();
  static void OnDidGiven_BuyItemPanel_FreeRevive();
  static void OnDidGiven_BuyItemPanel_FreeHearts();
  static void OnDidGive_FreeDiamonds(int count);
  static void OnDidGiven_SkinPanel_FreeSkin();
  static void OnDidGiven_StageMenuPanel_FreePlay();
  static void onDidGiven_LotteryPanel_FreeLottery();
  static void onDidGiven_LotteryTripleRewards();
  static void OnDidGiven_Sign_Double();
  static void OnDidGive_PKTriple();
  static void OnDidGiven_DailyTaskRewardAll();
  static void DiamondsUP(int count);
  static void UpdateWelcomeBackPanelCount();

 private:
  void Request(const char* placement) const;
};

}  // namespace game
