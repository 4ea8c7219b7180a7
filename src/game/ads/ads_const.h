/*
 * Gives the ad placements a fixed spelling, for use as the id that travels with a request.
 * `AdsEvent` sends such names over the event bus, and `AdLoadPanel` hands them on to the manager.
 */
#pragma once

#include "game/prelude.h"

namespace game {

/// The placements: the places in the game that ask for an ad.
struct AdsConst {
  static constexpr const char* r_free_diamonds = "r_free_diamonds";
  static constexpr const char* r_free_heart = "r_free_heart";
  static constexpr const char* r_free_revive = "r_free_revive";
  static constexpr const char* r_double = "r_double";
  static constexpr const char* r_free_play = "r_free_play";
  static constexpr const char* r_double_snow = "r_double_snow";
  static constexpr const char* r_unlock_stage = "r_unlock_stage";
  // The short ids are asked for by `AdsEvent`: `r0` for diamonds after a game, `r1` for a revive
  // from the shop, `r2` for a skin and `r3` for the daily diamonds.
  static constexpr const char* r0 = "r0";
  static constexpr const char* r1 = "r1";
  static constexpr const char* r2 = "r2";
  static constexpr const char* r3 = "r3";
  static constexpr const char* lottery = "lottery";
  static constexpr const char* r_gameover_pop_btn_revive = "r_gameover_pop_btn_revive";
  static constexpr const char* lottery_triplereward = "lottery_triplereward";
  static constexpr const char* sign_double = "sign_double";
  static constexpr const char* unlock_stage = "unlock_stage";
  static constexpr const char* unlock_stage_207 = "unlock_stage_207";
  static constexpr const char* diy = "diy";
  static constexpr const char* pk_triple = "pk_triple";
  static constexpr const char* daily_task_video = "daily_task_video";
  static constexpr const char* daily_task_reward_all = "daily_task_reward_all";

  static constexpr const char* Interstitial = "KTR_AND_default_interstitial";
  // Both aliases share the id above, so by id alone the two places cannot be told apart.
  static constexpr const char* pkIns = Interstitial;
  static constexpr const char* tabIns = Interstitial;
};

}  // namespace game
