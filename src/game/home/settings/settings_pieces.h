#pragma once

#include "game/prelude.h"

namespace game {

class SettingManager;

/// The height of a page's title, which lies below the item bar.
inline constexpr float kSettingsHeader = 250;

/// A card that grows with its rows.
kit::Widget<Box> SettingsCard(kit::Node parent);

/// A row to press, with its label as its first child and an icon before that.
struct SettingsRow {
  SettingsRow(kit::Node card, const char* key, std::string_view glyph);

  /// Ends the row in an arrow.
  kit::ButtonWidget Leading() const;
  /// Ends the row in a switch, and gives its picture.
  Handle<Image> AddSwitch() const;
  /// A muted text at the right.
  kit::LabelWidget AddValue(float inset) const;

  kit::ButtonWidget button;
  Handle<Image> icon;
};

/// Makes the sub-pages and the pop windows, after the rows.
void BuildSettingsSubPages(SettingManager& settings, kit::Node bg);

}  // namespace game
