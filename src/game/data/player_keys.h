#pragma once

#include "game/prelude.h"

namespace game {

/// Which offers the result screen makes, until the profile says otherwise.
inline constexpr const char* kDefaultPopButtons =
    "vip&finish&best=Share&Lottery|"
    "vip&finish=ADReviveCoins&Lottery|"
    "vip=InfiniteRevive&Lottery|"
    "best=Share&VIP,VIP,VIP,3hPackage,3hPackage,3hPackage,Lottery,Lottery,Lottery|"
    "none=ADReviveCoins&VIP,VIP,VIP,3hPackage,3hPackage,3hPackage,Lottery,Lottery,Lottery";

}  // namespace game

// clang-format off

/// The profile's values: type, key and default. The keys are in players' stores, so their spelling
/// is fixed. A flag is 1 or 0. A moment is a tick count in decimal, with "0" or "" for "not yet".
#define ORVANTA_PLAYER_KEYS(KEY) \
  /* Stock and timed benefits */ \
  KEY(int, Energy, 15) \
  KEY(int, Diamond, 0) \
  KEY(int, Resurrection, 2) \
  KEY(int, SnowFlower, 0) \
  KEY(std::string, ReplyEnergyTime, std::to_string(DateTime::Now().Ticks() / kTicksPerSecond)) \
  KEY(std::string, ExpirationTime4Heart, "0") \
  KEY(std::string, ExpirationTime4Revive, "0") \
  KEY(std::string, ExpirationTime4Ad, "0") \
  KEY(int, RemovePopAds, 0) \
  KEY(int, PurchaseCount, 0) \
  /* VIP status */ \
  KEY(int, VIP, 0) \
  KEY(int, VIPRemoveAds, 0) \
  KEY(int, VIPEnergys, 0) \
  KEY(int, ShouldShowVIPPanel, 1) \
  KEY(int, PopVIPPanel1Day, 0) \
  KEY(int, VIPRessuions, 0) \
  KEY(std::string, VIPTime, "") \
  KEY(std::string, VIPExpirationTime4Heart, "") \
  /* Play history */ \
  KEY(int, PlayCount, 0) \
  KEY(int, PlayerReviveCount, 0) \
  KEY(int, OpenGameCount, 0) \
  KEY(int, DayCount, 0) \
  KEY(int, TopPlayBtn, 0) \
  KEY(int, LastMusicID, 999) \
  KEY(int, NowBGColor, 2) \
  KEY(std::string, SelectedSkin, "Shining  Dot") \
  KEY(int, GuideLine, 0) \
  KEY(int, GuideSnake, 0) \
  KEY(int, ChallengeFailed4Day, 0) \
  KEY(std::string, ChallengeFailedTime, "0") \
  KEY(int, EndlessToggle, 0) \
  KEY(int, DefaultEndless, 1) \
  KEY(int, ChooseMode, 0) \
  KEY(int, Endless, -1) \
  KEY(int, ModeSelectAB, -1) \
  KEY(std::string, new_lockstage, "") \
  KEY(std::string, CollectList, "") \
  KEY(int, DIYID, -1) \
  KEY(int, DIYGM, 0) \
  KEY(int, VeyEndless, 0) \
  KEY(std::string, New_unlock, "") \
  KEY(std::string, AllPagePos, "0,0") \
  KEY(int, BackMenu, 0) \
  KEY(int, OpenDayCount, 0) \
  /* Settings */ \
  KEY(int, Sound, 1) \
  KEY(int, BGM, 1) \
  KEY(int, Vibrate, 1) \
  KEY(float, MusicDelay, 0) \
  KEY(std::string, Language, "") \
  KEY(int, LogEnabled, 0) \
  KEY(int, PushEventLogEnabled, 0) \
  KEY(int, TestMode, 0) \
  KEY(std::string, Channel, "") \
  /* Clock */ \
  KEY(std::string, InstallTime, "") \
  KEY(std::string, FinalLogTime, "0") \
  KEY(std::string, FocusTimes, "") \
  KEY(std::string, PauseTimes, "") \
  KEY(std::string, TimeOffset, "") \
  /* Ads */ \
  KEY(int, NewUserShowIns, 1) \
  KEY(int, NewUserInsInterval2, 2) \
  KEY(int, NewUserFirstInsInterval2, 3) \
  KEY(int, OldUserShowIns, 1) \
  KEY(int, OldUserInsInterval2, 2) \
  KEY(int, OldUserFirstInsInterval, 0) \
  KEY(int, RevivePanelShowIns, 0) \
  KEY(int, OldUserInsIntervalTime, 0) \
  KEY(int, InsMaxTimeEnabled, -1) \
  KEY(int, Count4Ins, -1) \
  KEY(int, CloseInsCount4Day, 0) \
  KEY(int, TabInsCount, 0) \
  KEY(int, RewardCount4Day, 0) \
  KEY(int, ShowRewardADCount, 0) \
  KEY(int, ShowInsertADCount, 0) \
  KEY(std::string, ADReviveBtnKey, "Continue") \
  KEY(int, ReviveWaitTime0425, 0) \
  KEY(std::string, Spend, "true") \
  KEY(std::string, OpenADSDK, "") \
  KEY(int, TADSDKConfig, 0) \
  KEY(int, RewardAdsCount, 0) \
  /* Rewards and prompts */ \
  KEY(int, SignInCount, 0) \
  KEY(std::string, FinalSignDateTime, "") \
  KEY(std::string, FinalWelcomeDiamondDateTime, "") \
  KEY(int, Welcome, 0) \
  KEY(int, OldUserBack, 0) \
  KEY(int, LotteryCounr1Day, 0) \
  KEY(std::string, LotteryTime, "") \
  KEY(int, LottertRed, 1) \
  KEY(std::string, LotteryPrizeOwed, "") \
  KEY(int, MainToppop, 0) \
  KEY(int, StoreTabRed, 1) \
  KEY(int, CrownRankRedDot, 0) \
  KEY(int, Praised, 0) \
  KEY(int, ShowPraisePanelCount, 0) \
  KEY(int, ShowPraisePanelDay, 0) \
  KEY(int, UpdateHintTime, -1) \
  KEY(std::string, VID2, "") \
  KEY(int, DiamondReward, 3) \
  /* Reminders */ \
  KEY(int, NotfiState, 0) \
  KEY(int, UniversalPush, 0) \
  KEY(std::string, FinalSignPushDateTime, "") \
  KEY(std::string, EnergyExpectPushFinishTime, "0") \
  KEY(std::string, EnergyPushFinishTime, "0") \
  KEY(int, pushheartcount1day, 0) \
  KEY(int, pushlogincount1day, 0) \
  KEY(int, PushCount4Day, 0) \
  KEY(std::string, WelcomeExpectPushFinishTime, "0") \
  KEY(std::string, WelcomePushFinishTime, "0") \
  /* Result screen */ \
  KEY(std::string, NewEndPopButtonConfig, kDefaultPopButtons) \
  KEY(std::string, GameOverPopButtonWhileDate, "") \
  KEY(int, GameOverPopButtonWhileCount, 0) \
  /* Festival */ \
  KEY(std::string, Fest_Open, "1") \
  KEY(std::string, FestivalEndTime, "2020-1-4") \
  KEY(std::string, FestTriple_Open, "1") \
  /* PK */ \
  KEY(int, PK_Times, 0) \
  KEY(int, PK_Win, 0) \
  KEY(int, PK_Lose, 0) \
  KEY(int, PK_WinStreak, 0) \
  KEY(int, PK_Quit, 0) \
  KEY(std::string, PK_BlackList, "999") \
  KEY(std::string, PlayerName, "") \
  KEY(int, PlayerImage, -1) \
  KEY(int, MatchTimes, 0)

/// The families of whole numbers, 0 by default. An entry's key is the prefix and then the id or name.
#define ORVANTA_PLAYER_FAMILIES(FAMILY) \
  FAMILY(Crown) \
  FAMILY(TopScore) \
  FAMILY(StageTopDiamond) \
  FAMILY(StageUnlocked) \
  FAMILY(StageProgress) \
  FAMILY(Skin) \
  FAMILY(MissionProssage) \
  FAMILY(MissionGot) \
  FAMILY(Cup) \
  FAMILY(EndlessScore) \
  FAMILY(StageBestPerfect) \
  FAMILY(EndPopBtnCount)

// clang-format on
