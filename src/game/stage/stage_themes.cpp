#include "game/data/stage_color_config.h"

namespace game {
namespace {

struct Theme {
  uint32_t background, light, groupedBar, singleBar;
};

/// Both bars have to stand out from the light, and from each other.
constexpr Theme kThemes[] = {
    {0x15113f, 0x5a3fd6, 0xff6f91, 0xffc45c},  // violet
    {0x0b2a4a, 0x1593b8, 0xff7fb0, 0xffb347},  // teal
    {0x3a0f3f, 0xc93f7d, 0x63d5ff, 0xffd166},  // plum
    {0x072b2c, 0x14966f, 0xff8fb8, 0xffe06b},  // pine
    {0x33122a, 0xb9492f, 0xc9a6ff, 0x5ff0d0},  // ember
    {0x0d1f4d, 0x4a8fe8, 0xff6b81, 0xffe9a8},  // festival: frost
    {0x360a1c, 0xc42f45, 0x5cf0b0, 0xffd75e},  // festival: berry
};

StageColorConfig MakeThemes() {
  StageColorConfig config;
  for (const Theme& theme : kThemes) {
    config.dataList.push_back(
        {Color::Hex(theme.background), Color::Hex(theme.light), Color::Hex(theme.groupedBar),
         Color::Hex(theme.singleBar),
         Sprite::Load(fmt::format("spr_tab_theme_{}", config.dataList.size()))});
  }
  return config;
}

const RegisteredAsset<StageColorConfig> kConfig("StageColorConfig", MakeThemes);

}  // namespace

}  // namespace game
