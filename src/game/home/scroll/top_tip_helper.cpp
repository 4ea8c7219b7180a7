#include "game/home/scroll/top_tip_helper.h"

#include "game/core/facade.h"

namespace game {

void TopTipHelper::OnCreate() {
  instance = this;
  OnorOff(false);
}

void TopTipHelper::OnStart() { OnorOff(Facade::Instance().ISFest_Open()); }

void TopTipHelper::OnClick() { Facade::Instance().ToTop(); }

}  // namespace game
