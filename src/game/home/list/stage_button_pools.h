#pragma once

#include "game/core/pool/object_pool.h"
#include "game/prelude.h"

namespace game {

class StageButtonUI;
class StageGroupUI;
struct Stage;

/// The buttons and headers that all the lists of the home page share. A free one stays active,
/// parked out of sight.
class StageButtonPools {
 public:
  using ButtonPool = PureObjectPool<Handle<StageButtonUI>>;
  using GroupPool = PureObjectPool<Handle<StageGroupUI>>;

  /// Only one of these two is made, by the unlock scheme.
  std::unique_ptr<ButtonPool> unlockByCrownUIPool, unlockByCrownUIPoolOrBydianmond;
  std::unique_ptr<ButtonPool> unlockByDiamondUIPool, unlockedByVIPPool, unlockedByADPool,
      unlockedBySnowPool;
  std::unique_ptr<ButtonPool> unlockedUIPool, unlockedVIPUIPool, diyUIPool;
  std::unique_ptr<GroupPool> groupPool;

  /// The pool for a stage as it is now; null for one that has no button.
  ButtonPool* PoolOf(const Stage& stage) const;

 protected:
  void CreatePools(Object& content, bool newUnlock);
};

}  // namespace game
