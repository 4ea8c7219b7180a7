/*
 * Turns a fixed table of skins into the SkinConfig asset that the store and the wardrobe read.
 * MakeSkinConfig walks the rows in order, loads each sprite and wraps the look in two templates,
 * one for the figure and one for the store preview. The order of the rows settles each skin's
 * place in the store.
 */
#include "game/economy/skins/skin_config.h"
#include "game/economy/skins/skin_look.h"

namespace game {
namespace {

using enum SkinConfig::SkinBuyType;

struct Row {
  int id;
  // Ownership is looked up by this exact text, so changing even one space, as in "Shining  Dot",
  // would cut players off from a skin they own.
  std::string_view name;
  SkinConfig::SkinBuyType buyType;
  // Counted in snowflakes for a Fest_Snow row, where Wardrobe::TryUnlockSkin passes it on as the
  // number needed.
  int price;
  SkinLook look;
  bool isNew = false;
};

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// In store order. Players' profiles hold the names, and their cloud saves the ids.
// clang-format off
constexpr Row kRows[] = {
    {0,  "Shining  Dot",  Diamond,   0,    {"skin_dot",     Hex(0xffe2a0), Hex(0xffffff), 44, 0.26f}},
    {2,  "Little Bird",   Free,      0,    {"skin_bird",    Hex(0xffe066), Hex(0xffa62e), 30, 0.26f, "mote_petal", 32, 0, "skin_bird_smile"}},
    {1,  "Comet",         Diamond,   200,  {"skin_comet",   Hex(0xaeeaff), Hex(0x3d7bff), 66, 0.5f,  "mote_spark", 22, -120}},
    {10, "Royal Orb",     Money,     0,    {"skin_royal",   Hex(0xffd75c), Hex(0xb56bff), 56, 0.42f, "mote_spark", 44}},
    {3,  "Heartbeat",     Diamond,   300,  {"skin_heart",   Hex(0xff8fb3), Hex(0xff3d7c), 36, 0.3f,  "mote_heart", 34}},
    {4,  "Melody",        Free,      0,    {"skin_note",    Hex(0x7df5d4), Hex(0x63d5ff), 14, 0.5f,  "mote_note",  40}},
    {5,  "Lucky Star",    Diamond,   400,  {"skin_star",    Hex(0xffdf6b), Hex(0xff7ab8), 46, 0.36f, "mote_star",  32}},
    {6,  "Ember",         Diamond,   600,  {"skin_ember",   Hex(0xffb02e), Hex(0xff3048), 64, 0.34f, "soft_dot",   30}},
    {9,  "Bubble",        Free,      0,    {"skin_bubble",  Hex(0xa8f0ff), Hex(0xe79bff), 18, 0.2f,  "mote_ring",  38}},
    {7,  "Blossom",       Diamond,   800,  {"skin_blossom", Hex(0xffc4e0), Hex(0xff8fc4), 24, 0.3f,  "mote_petal", 38, 110}},
    {8,  "Ringed Planet", Diamond,   1000, {"skin_planet",  Hex(0xc4a4ff), Hex(0x4fd8ff), 54, 0.46f, "mote_star",  20}, true},
    {11, "Moon Cat",      Diamond,   1500, {"skin_cat",     Hex(0xd9ccff), Hex(0xff8fc4), 16, 0.36f, "mote_paw",   36}, true},
    {12, "Snowman",       Fest_Snow, 150,  {"skin_snowman", Hex(0xeaf6ff), Hex(0xff6b81), 48, 0.32f, "soft_dot",   26}},
    {13, "Ice Crystal",   Fest_Snow, 400,  {"skin_crystal", Hex(0xc8f0ff), Hex(0x4cc2ff), 34, 0.42f, "mote_flake", 38, -80}},
};
// clang-format on

SkinConfig MakeSkinConfig() {
  SkinConfig config;
  for (const Row& row : kRows) {
    // The two templates keep a reference to this look after the loop has ended, which works
    // because kRows lasts as long as the program.
    const SkinLook& look = row.look;
    // The size is read before the push, so num runs from 0 without gaps, while newid is whatever
    // the row says: "Comet", third in the table, gets num 2, newid 1 and "pfb_Skin1".
    config.dataList.push_back({
        .name = std::string(row.name),
        .sprite = Sprite::Load(look.figure),
        .value = row.price,
        .buyType = row.buyType,
        .pfb = {fmt::format("pfb_Skin{}", row.id),
                [&look](Object& root) { BuildSkinFigure(root, look); }},
        .uiPfb = {"Preview", [&look](Object& root) { BuildSkinPreview(root, look); }},
        .newid = row.id,
        .num = static_cast<int>(config.dataList.size()),
        .isnewskin = row.isNew,
    });
  }
  return config;
}

const RegisteredAsset<SkinConfig> kSkins("SkinConfig", MakeSkinConfig);

}  // namespace

}  // namespace game
