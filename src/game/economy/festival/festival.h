/*
 * Numbers the festivals, with 999 standing for none of them.
 */
#pragma once

namespace game {

enum class Festival { Ghost = 0, Christmas = 1, None = 999 };

}  // namespace game
