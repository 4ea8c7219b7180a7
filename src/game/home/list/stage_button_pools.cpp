/*
 * Keeps one pool for each kind of stage button and one for the frames of groups. After
 * CreatePools, MusicListPanel asks PoolOf for the pool that fits a stage, takes a button from it
 * and later gives it back. Items out of use stay children of the list's content, parked aside.
 */
#include "game/home/list/stage_button_pools.h"

#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/stage_group_ui.h"

namespace game {
namespace {

constexpr Vec2 kParked{2000, 0};
/// Enough of each kind for the first screen.
constexpr int kSpareCount = 3;

template <class T>
std::unique_ptr<PureObjectPool<Handle<T>>> MakePool(const char* name, Handle<Object> content) {
  using Pool = PureObjectPool<Handle<T>>;
  // Captures by copy, since the pool is returned and outlives this call. Only the pointer to the
  // name is copied, so the name must last as long, as a string literal does.
  const auto make = [=](Pool& pool) {
    const Handle<T> item = Instantiate<T>(name, content.Get());
    item->Owner().SetLocalPosition(kParked);
    if constexpr (std::is_same_v<T, StageGroupUI>) {
      // A group's frame is drawn beneath its buttons.
      item->Owner().SetSiblingIndex(0);
    } else {
      // Release returns the button by this pointer, and SwapButtons compares it with PoolOf to see
      // whether the look is out of date.
      item->pool = pool;
    }
    item->OnSpawn();
    return item;
  };
  auto pool = std::make_unique<Pool>(make, [](Pool&, Handle<T> item) {
    item->OnRecyle();
    item->Owner().SetLocalPosition(kParked);
  });
  pool->Spawn2Cache(kSpareCount);
  return pool;
}

}  // namespace

void StageButtonPools::CreatePools(Object& content, bool newUnlock) {
  const auto buttons = [&](const char* name) { return MakePool<StageButtonUI>(name, content); };
  // Just one of the two crown pools is made, and PoolOf takes the one that is there. With
  // newUnlock, crown stages use the diamond template, in a pool apart from that of Buy stages.
  if (newUnlock) {
    unlockByCrownUIPoolOrBydianmond = buttons("pfb_StageButtonUnlcokByDiamond");
  } else {
    unlockByCrownUIPool = buttons("pfb_StageButtonUnlockByCrown");
  }
  unlockByDiamondUIPool = buttons("pfb_StageButtonUnlcokByDiamond");
  unlockedUIPool = buttons("pfb_StageButtonUnlocked");
  unlockedByVIPPool = buttons("pfb_StageButtonUnlcokByVIP");
  unlockedVIPUIPool = buttons("pfb_StageButtonUnlockedVIP");
  unlockedByADPool = buttons("pfb_StageButtonUnlcokByAD");
  unlockedBySnowPool = buttons("pfb_StageButtonUnlcokBySnow");
  diyUIPool = buttons("pfb_StageButtonDIY");
  groupPool = MakePool<StageGroupUI>("pfb_NewStageGroupUI", content);
}

StageButtonPools::ButtonPool* StageButtonPools::PoolOf(const Stage& stage) const {
  using enum Stage::UnlockType;
  // Comes first, so that a DIY stage keeps its own button whether or not it is unlocked.
  if (stage.unlockType == DIY) return diyUIPool.get();
  if (stage.unlocked) return (stage.unlockType == VIP ? unlockedVIPUIPool : unlockedUIPool).get();
  switch (stage.unlockType) {
    case Crown:
      return (unlockByCrownUIPool ? unlockByCrownUIPool : unlockByCrownUIPoolOrBydianmond).get();
    case Buy: return unlockByDiamondUIPool.get();
    case VIP: return unlockedByVIPPool.get();
    case AD: return unlockedByADPool.get();
    case Fest_Ch: return unlockedBySnowPool.get();
    default: return nullptr;
  }
}

}  // namespace game
