/*
 * Decides when a diamond, crown or cup is taken, and shows the burst that replaces it. Diamonds go
 * by distance to the section's position, crowns and cups by height alone. A taken item is reported
 * to the facade or the stage manager and then hidden; diamonds and crowns also set `death`, which
 * stops a second pick-up until they are enabled again.
 */
#include "game/stage/items/collectibles.h"

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/stage/effects/bursts.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

void BurstAndHide(Object& item) {
  Game().poolManager->hitCrownDiamondEatPool->Allocate()->PlayEffect(item.Position());
  item.SetActive(false);
}

}  // namespace

void Diamond::Raise() { Owner().Child(0)->SetLocalPosition(Vec2(-0.008f, 0.38f)); }

void Diamond::OnUpdate() {
  if (death || !Running()) return;
  const Vec2 here = Owner().Position();
  // Compares squares to avoid a root. With r = 0.3 the limit is 0.09, so a diamond 0.2 away (0.04)
  // is taken and one exactly 0.3 away is not.
  if (glm::dot(here - sc->position, here - sc->position) >= sqrR) return;
  // After a miss on a break line, touching the diamond no longer counts.
  const auto* line = dynamic_cast<BreakLineStageController*>(sc.Get());
  if (line && line->isMiss) return;
  death = true;
  Game().OnEatDiamond(here);
  BurstAndHide(Owner());
}

void Diamond::OnAnimPlayEnd() {
  if (death) BurstAndHide(Owner());
}

void CrownMarker::LoadSprites() {
  if (defaultSpr) return;
  defaultSpr = KTRResourceManager::GetSprite("spr_stageCrown");
  disableSpr = KTRResourceManager::GetSprite("spr_stageCrownDisabled");
}

// Loads the sprites itself, because it may be called before OnStart has done so.
void CrownMarker::Change(bool b) {
  canEat = b;
  LoadSprites();
  if (sr) sr->SetSprite(b ? defaultSpr : disableSpr);
}

// Equal height is enough for a crown, while a cup has to be passed.
void Crown::OnUpdate() {
  if (death || !canEat || !Owner().ActiveSelf() || Game().ClipType != ClipType::Game ||
      sc->Owner().Position().y < Owner().Position().y) {
    return;
  }
  sc->stageManager->GetCrown(*this);
  BurstAndHide(Owner());
  death = true;
}

void Crown::OnAnimEnd() {
  if (death) BurstAndHide(Owner());
}

void Cup::Update() {
  if (!sc || sc->Owner().Position().y <= Owner().Position().y) return;
  sc->stageManager->GetCup(*this);
  BurstAndHide(Owner());
}

}  // namespace game
