/*
 * Builds the animations in which a reward flies to its counter in four pieces, and pays the reward
 * as they land. Each public node function fills in a Flight with its pool and grant, and FlyNode
 * turns that into the queue's nodes. Every piece gets a ticket in `owed_`, holding the share it
 * will pay. Landing pays the ticket; quitting pays whichever are left, so the balance does not
 * depend on the animation finishing.
 */
#include "game/economy/rewards/anim_element_panel.h"

#include "game/core/queue/steps.h"
#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "game/stage_ui/result/game_over_panel.h"

namespace game {
namespace {

constexpr int kPieces = 4;
// One entry for each piece: where it scatters to from the start, and its scale in the line below.
constexpr Vec3 disperseOffset[kPieces] = {{53, 53, 0}, {-50, 40, 0}, {45, -45, 0}, {-30, -40, 0}};
constexpr float diamondSize[kPieces] = {1.3f, 1.1f, 0.9f, 1};
/// In fifths of a second.
constexpr float flyMove2PlayerItemDelay[kPieces] = {0.1f, 0.3f, 0.25f, 0.4f};
constexpr float kPopSeconds = 0.15f;

Object::Builder Piece(std::string_view icon) {
  return [icon](Object& root) {
    root.Add<Image>(icon);
    kit::Place(root).Size(76);
    root.SetActive(false);
  };
}

void BuildLayer(Object& root) {
  kit::Screen(root, kit::order::kFly);
  root.Add<AnimElementPanel>();
}

const RegisteredTemplate kTemplates[] = {
    {"pfb_AnimElementPanel", BuildLayer},       {"pfb_flyDiamond", Piece(art::kDiamondIcon)},
    {"pfb_flySnow", Piece(art::kSnowIcon)},     {"pfb_flyEnergy", Piece(art::kHeartIcon)},
    {"pfb_flyRevive", Piece(art::kReviveIcon)}, {"pfb_Heart4Deduct", Piece(art::kHeartIcon)},
};

}  // namespace

// What the four kinds of flight differ in. It lives only while FlyNode runs, so whatever the
// animation needs later is copied out of it.
struct AnimElementPanel::Flight {
  GameObjectPool& pool;
  Vec3 targetPos, startPos;
  int amount;
  Handle<Object> icon;
  std::function<void(int)> grant;
  /// Asked as each piece sets off; `targetPos` when empty.
  std::function<Vec3()> destination = {};
};

void AnimElementPanel::OnCreate() {
  flyDiamondPool.emplace(Template::Find("pfb_flyDiamond"), Owner());
  flySnowPool.emplace(Template::Find("pfb_flySnow"), Owner());
  flyHeartPool.emplace(Template::Find("pfb_flyEnergy"), Owner());
  flyRevivePool.emplace(Template::Find("pfb_flyRevive"), Owner());
  heart4Deduct = Instantiate<Image>("pfb_Heart4Deduct", &Owner());
}

// Pay removes the entry that it is given, so the loop ends once all shares are granted.
void AnimElementPanel::OnQuit() {
  while (!owed_.empty()) Pay(owed_.begin()->first);
}

ActionQueue::Node AnimElementPanel::GetFlyDiamondNode(Vec3 targetPos, Vec3 startPos,
                                                      int diamondCount,
                                                      Handle<Object> targetTransf) {
  // The destination is asked from the result panel as each piece leaves; `targetPos` then only
  // sets how long the flight takes.
  return FlyNode({*flyDiamondPool, targetPos, startPos, diamondCount, targetTransf,
                  [](int share) { Game().DiamondUP(share); }, GameOverPanel::GetPlayerDiamondPos});
}

ActionQueue::Node AnimElementPanel::GetFlySnowNode(Vec3 targetPos, Vec3 startPos, int diamondCount,
                                                   Handle<Object> targetTransf) {
  return FlyNode({*flySnowPool, targetPos, startPos, diamondCount, targetTransf, [](int share) {
                    Game().SnowUP(share);
                    // The grant has already stored the share, so the panel is refreshed after it.
                    Panels().gameOverPanel->UpdateSnow();
                  }});
}

ActionQueue::Node AnimElementPanel::GetFlyReviveNode(Vec3 targetPos, Vec3 startPos,
                                                     int diamondCount,
                                                     Handle<Object> targetTransf) {
  return FlyNode({*flyRevivePool, targetPos, startPos, diamondCount, targetTransf,
                  [](int share) { Game().ReviveUP(share); }});
}

ActionQueue::Node AnimElementPanel::GetFlyEnergyNode(Vec3 targetPos, Vec3 startPos,
                                                     int diamondCount,
                                                     Handle<Object> targetTransf) {
  return FlyNode({*flyHeartPool, targetPos, startPos, diamondCount, targetTransf,
                  [](int share) { Game().EnergyUP(share); }});
}

Vec3 AnimElementPanel::PointOf(Handle<Object> object) const {
  if (!object) return Vec3(0);
  // The world centre is taken back through this layer's transform, because flights are given in
  // its space; depth is dropped.
  return Vec3(Owner().ToWorld().Inverse().Point(RectTransform::Of(*object).WorldRect().Centre()),
              0);
}

ActionQueue::Node AnimElementPanel::FlyNode(const Flight& flight) {
  const auto destination =
      flight.destination ? flight.destination : [point = flight.targetPos] { return point; };
  ActionQueue::Node root;
  for (int i = 0; i < kPieces; ++i) {
    // The last piece carries the remainder: 10 splits into 2, 2, 2 and 4, and 3 into 0, 0, 0 and
    // 3.
    const int share = flight.amount / kPieces + (i == kPieces - 1 ? flight.amount % kPieces : 0);
    const int ticket = piecesMade_++;
    // The share is owed from the moment the node is built, even if it has not been played yet.
    owed_[ticket] = [grant = flight.grant, share] { grant(share); };

    const Handle<Object> piece = flight.pool.AllocateDontActive();
    piece->SetLocalScale(diamondSize[i]);
    // The pool can be held by reference because it is a member of this panel.
    const auto land = [this, ticket, piece, &pool = flight.pool] {
      Pay(ticket);
      pool.Recycle(piece);
      Game().PlaySound("ManyDiamond", false);
    };

    const Vec3 scattered = flight.startPos + disperseOffset[i];
    // Time follows distance, so pieces move at the same speed: 1100 pixels at 2200 a second take
    // half a second.
    const float seconds = glm::distance(scattered, flight.targetPos) / flyDiamondMoveSpeed;
    // Each pass starts again from the root, giving every piece its own chain: scatter, fly, then
    // pop the counter's icon. The delays are in fifths of a second, so 0.4 holds the last piece
    // back by 0.08 seconds.
    root.Attacth2SelfNextNodeReturnNext({})
        .PushAction(
            MoveAction(piece, flyDiamondDisperseTime, flight.startPos, scattered, false, {}, false))
        .Attacth2SelfNextNodeReturnNext({})
        .PushAction(*this, Move2TargetFixUI(piece, seconds, scattered, destination, false, land,
                                            false, flyMove2PlayerItemDelay[i] * 0.2f))
        .Attacth2SelfNextNodeReturnNext({})
        .PushAction(ScaleAction(kPopSeconds, diamondAnimCurve, diamondAnimCurve, {}, flight.icon));
  }
  return root;
}

void AnimElementPanel::Pay(int ticket) {
  // The ticket leaves the map before its grant runs, so it is paid at most once.
  if (const auto entry = owed_.extract(ticket)) entry.mapped()();
}

}  // namespace game
