#include "game/modes/diy/diy_with_ad_btn.h"

namespace game {

// TODO: the permission and the ad.
void DIYWithADBtn::Enter(const std::string&) {}

}  // namespace game
