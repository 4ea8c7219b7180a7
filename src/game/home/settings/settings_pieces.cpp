/*
 * Builds the cards and rows of the settings from kit widgets. The constructor makes a row's label
 * and icon, and the other methods add what stands at its right.
 */
#include "game/home/settings/settings_pieces.h"

namespace game {
namespace {

constexpr float kRowHeight = 93;
constexpr float kInset = 40;

}  // namespace

kit::Widget<Box> SettingsCard(kit::Node parent) {
  return kit::Card(parent).AsColumn(0).Padding({0, 6}).FitHeight();
}

SettingsRow::SettingsRow(kit::Node card, const char* key, std::string_view glyph)
    : button(kit::Pressable(kit::Child(card, key).Size(kit::kContentWidth, kRowHeight))) {
  // Made before the icon, because ShowPoPWindow takes a window's title from the first child of the
  // pressed row.
  kit::Label(button, key, 40).Named("Text").AlignLeft().OneLine().Fill({124, 0, 300, 0});
  icon = kit::Icon(button, glyph, 50, kit::kText).At(kit::kLeft, kInset);
  // The first row gets no rule, so lines fall only between rows: three rows have two.
  if (button.GetObject().SiblingIndex() > 0) {
    kit::Panel(button, {.fill = kWhite.WithAlpha(0.07f)}).Named("Rule").TopStrip(2, -1, kInset);
  }
}

kit::ButtonWidget SettingsRow::Leading() const {
  kit::Icon(button, kit::icon::kNext, 36, kit::kMuted).At(kit::kRight, -kInset);
  return button;
}

Handle<Image> SettingsRow::AddSwitch() const {
  // The offset is -32, which sets the switch 8 nearer the edge than the arrow.
  return kit::Picture(button, "icon_off").Named("Switch").Size(118, 68).At(kit::kRight, 8 - kInset);
}

kit::LabelWidget SettingsRow::AddValue(float inset) const {
  auto value = kit::Label(button, {}, 36, kit::kMuted).Named("Value").AlignRight().OneLine();
  return value.Size(380, 60).At(kit::kRight, -kInset - inset);
}

}  // namespace game
