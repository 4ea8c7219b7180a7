/*
 * Declares the analytics events as scoped enums and turns a member back into its own spelling, so
 * that callers pass a checked constant and not a loose string. One macro produces both halves from
 * a single list: the enum itself, and a Name overload that holds the same list as text. Name
 * converts the member to its position and leaves it to NameAt to supply the entry at that
 * position. Because the enums are scoped, the overloads are told apart by type: ad_upload_btn
 * stands in both PushEventType and AdButton without a clash, and gives the same text from either.
 */
#pragma once

#include "game/prelude.h"

namespace game {

/// The names of the analytics events. `Name(member)` spells a member exactly as it is written here,
/// so renaming one renames the event. The numbers in them are screen codes.
class EventNames {
 public:
// The list is used twice, once as the enum's body and once as a string made by the # operator, so
// the two cannot drift apart. This works only while members have no values of their own: a
// member's number must equal its place in the list, counted from 0. In PushEventType, TryPlay is 0
// and Store is 1, so Name(PushEventType::Store) asks NameAt for entry 1. Inserting or moving a
// member changes the numbers but not the names, so a number must not be kept where it outlives the
// build. Comments inside a list do not reach the string.
#define ORVANTA_NAMED_ENUM(Type, ...) \
  enum class Type { __VA_ARGS__ };    \
  static std::string Name(Type member) { return NameAt(#__VA_ARGS__, static_cast<int>(member)); }

  // clang-format off
  ORVANTA_NAMED_ENUM(PushEventType,
    TryPlay, Store, Setting, Play, NewPlay, Unlock, AD, Energy, Diamond, Receive, CoinRevive,
    DiamondRevive, Revive, Share, ADInsert, Rank, RankCrown, Achievements, Share_207, CD_click,
    MusicAdjustment, CloudServicesSetup, StageConfigFailed, StageConfig, StageConfigTimeOut,
    ClipRequest, ClipRequsetSuccess, ClipRequestFailed, Show_208, Show_207, Show_206, Finish,
    Show_200, Back_200, Show_210, Click_210, Show_lottery_triple_50D, Show_lottery_triple_10H,
    Show_lottery_triple_20H, Show_lottery_triple_10R, Click_lottery_triple_50D,
    Click_lottery_triple_10H, Click_lottery_triple_20H, Click_lottery_triple_10R, ADInsert5,
    ADInsert10, AD5, AD10, new_pushpop_loginreward, new_pushpop_heart, new_pushclick_heart,
    new_pushclick_loginreward, pushpop_loginreward, pushpop_heart, Back, Show_DiamondRevive,
    pushclick_heart, pushclick_loginreward, UniversalPush, Unlock_Skin, TL, RemoveAds, Show_201_VIP,
    Click_201_VIP, Click_201_NoVIP, Show_202_VIP, Click_202_VIP, Subscription_success,
    AD_buttonclick, AD_request, AD_request_success, AD_request_fail, AD_show_success, AD_show_close,
    AD_show_fail, AD_show_call, AD_click, AD_callback_fail, ADInsert_request,
    ADInsert_request_success, ADInsert_request_fail, ADInsert_show, ADInsert_click,
    ClickDailyReward, ClickDailyRewardFail, ShowDailyReward, NetTimeFailed, UpdateStageUIFailed,
    GetStageFailed, BeatPointIndexError, lottery_config, lottert_config_failed, lottery_day_config,
    lottery_day_config_faild, lottery, clicklottery, MenuLotteryIcon, ShowLotteryPanel,
    ClickLottery_Fialed, Rec_TryPlay, Rec_TL, Rec_Unlock, Rec_Play, ad_mysong, map_startbtn,
    show_infinite, click_infinite, ad_upload_btn, show_upload_page, click_upload_back,
    click_upload_generate, DoubleRewards, TripleRewards, DoubleRewardsShow, TripleRewardsShow,
    removead_error, ADS_SHOW_ERROR, ADInsert_call, ADInsertTAB, ADInsert_call_fail,
    adinsert_shouldshow, ad_shouldshow, ad_buttonshow, SHOW_207_POPUP_BTN_, CLICK_207_POPUP_BTN_,
    Show_207_2InfiniteRevive, Click_207_2InfiniteRevive, Show_207_2RemoveAd, Click_207_2RemoveAd,
    no_sound_detected, Show_203_VIP, Click_203_VIP, Show_201_2_VIP, Click_201_2_VIP, Show_VIP_BTN,
    Click_VIP_BTN, Click_208_kakao, Click_208_line, Click_208_Facebook, Collect, CollectCancel,
    Show_209, Show_OldUserPanel, Show_UpdatePanel, Click_Pause_Continue, Click_Pause_Quit,
    Show_Pause, Click_207Unlock, del_mysong, notification_status, show_mapchoose,
    click_mapchoose_start, click_mapchoose_back, show_generateloading, click_generateloading_back,
    show_normalchoose, click_normalchoose_back, click_normalchoose_start, show_endlessdetail,
    click_endlessdetail_start, click_endlessdetail_back, show_normalloading,
    click_normalloading_back, amount_diamond, click_pktab, show_pktab, click_pktab_match,
    show_pkend, click_pkend_triple, click_pkend_rematch, click_pkend_back, click_pkend_share,
    show_pkendback, click_pkendback_quit, click_pkendback_rematch, show_pkneterror,
    click_pkneterror_ok, show_lotteryreceive, click_lotteryreceive_receive, click_lotteryreceive_ad,
    show_welcomeback, click_welcomeback_receive, click_welcomeback_ad, click_206_back,
    click_taptoplay, show_unlockpopup, click_unlockpopup_unlock, show_diamondnotenough,
    click_diamondnotenough_unlock, Show_207_2VIP, Click_207_2VIP, Show_VIP, Click_VIP,
    ADInsert5_new, ADInsert10_new, show_201_adtransfer, click_close, click_201_adtransfer,
    show_207_adtransfer, click_207_adtransfer, lock_type, should_open_adsdk, btn_main_cnselected,
    btn_main_selected, adunlock, adv_click, adi_click, diamondunlock, ADI_load_fail,
    ADI_load_success, ADI_request, ADI_request_success, ADI_shouldshow, ADI_show_success,
    ADI_will_show, ADI_close, ADV_given, ADV_load_fail, ADV_load_success, ADV_request,
    ADV_request_success, ADV_shouldshow, ADV_show_success, ADV_will_show, ADV_close, show_rating,
    btn_rating_star, btn_rating_rate, btn_rating_close, btn_ingame_skin, btn_ingame_equip,
    btn_ingame_diamondunlock, btn_ingame_adunlock, btn_ingame_vip)

  // The buttons that start a rewarded ad.
  ORVANTA_NAMED_ENUM(AdButton,
    NONE, AD201_520, AD201_504_, AD202_520, AD202_505_, AD2040_520, AD2041_520, AD2042_520, AD205_,
    AD206_520, AD207_520, AD207_2REVIVE, AD207_506, AD207_507, ADInsert207, ADLottery,
    ADLotteryTriple, AD_SIGN_DOUBLE, AD_UNLOCK_STAGE, AD_207Unlock, ad_upload_btn, pk_triple,
    daily_task_video, daily_task_reward_all, READY_BUYSKIN)

  // The festival's events. One that ends in "_" is sent with an id after it.
  ORVANTA_NAMED_ENUM(ChristmasEventType,
    xmas_show_popup1, xmas_click_popup1_receive, xmas_click_description, xmas_click_ranking,
    xmas_click_gift, xmas_click_request, xmas_click_try_, xmas_unlock_, xmas_play_, xmas_fail_,
    xmas_show_revicve_, xmas_adrevice_, xmas_coinrevive_, xmas_show_settlement_, xmas_finish_,
    xmas_snowcount, xmas_click_topicon, xmas_btn_gift_, xmas_btn_gift_press, xmas_finish_share,
    xmas_finish_5videos, xmas_finish_3songs, xmas_click_gift_watch, xmas_click_gift_share,
    xmas_click_giftbox, xmas_show_ranking, xmas_click_ranking_gamecenter, xmas_btn_shop_skin_,
    xmas_click_snowflkes_double)
  // clang-format on
#undef ORVANTA_NAMED_ENUM

 private:
  // The text is one of the lists above, made into a single string literal, so the view stays valid
  // for the whole program. White space between members, line breaks included, has become one space
  // there, and entries after the first therefore follow a comma and a space. The index counts from
  // 0: in the AdButton list, 0 stands for NONE and 1 for AD201_520. Being private, it is reached
  // through the Name overloads, which pass a list together with a member of the same enum.
  static std::string NameAt(std::string_view commaSeparated, int index);
};

using AdButton = EventNames::AdButton;

}  // namespace game
