/*
 * Registers the "pfb_Ads" template: one object, kept across scenes, that holds the mediation
 * network, the agent wired to it, the manager wired to the agent, and the cross-promotion helper.
 */
#include "game/ads/ad_mediation_network.h"
#include "game/ads/ads_agent.h"
#include "game/ads/ads_manager.h"
#include "game/ads/cross_promotion/ad_link_helper.h"
#include "game/ads/reward_placements.h"
#include "platform/services.h"

namespace game {
namespace {

void BuildAds(Object& root) {
  root.KeepAcrossScenes();
  auto& network = root.Add<AdMediationNetwork>();
  network.androidAppKey = platform::Services::Current().keys.ads;

  auto& agent = root.Add<AdsAgent>();
  agent.mAdNetwork = network;

  auto& manager = root.Add<AdsManager>();
  manager.adsWorks = agent;
  // The manager finds a placement's callbacks by id in this list.
  manager.m_RewardArray = RewardPlacements();

  root.Add<AdLinkHelper>();
}

const RegisteredTemplate kAds("pfb_Ads", BuildAds);

}  // namespace

}  // namespace game
