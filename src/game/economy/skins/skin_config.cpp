/*
 * Finds a skin by name or by reward id, searching from the front so that the first match wins. The
 * pointer leads into `dataList` and must not be kept while that vector grows or shrinks.
 */
#include "game/economy/skins/skin_config.h"

namespace game {

SkinConfig::Data* SkinConfig::GetSkinDataByName(std::string_view name) {
  const auto skin = std::ranges::find(dataList, name, &Data::name);
  return skin == dataList.end() ? nullptr : &*skin;
}

SkinConfig::Data* SkinConfig::GetSkinDateByID(int id) {
  const auto skin = std::ranges::find(dataList, id, &Data::newid);
  return skin == dataList.end() ? nullptr : &*skin;
}

}  // namespace game
