#pragma once

#include "game/prelude.h"

namespace game {

// The pieces that the economy's screens share.

/// The order of a panel that opens over another dialog.
inline constexpr int kOverDialog = kit::order::kPopUp;

/// A picture in front of slowly turning rays.
kit::HeroWidget Prize(kit::Node parent, std::string_view picture, float size = 380,
                      Color light = kit::kGold);

/// Confetti that bursts from its parent's middle whenever it is shown.
kit::Place Confetti(kit::Node parent);

/// A mint disc with a tick: done, or taken.
kit::Place DoneMark(kit::Node parent, float size = 88);

/// A wide card with a picture on the left. A button goes `At(kit::kRight, -28)`.
kit::Widget<Box> Banner(kit::Node parent, std::string_view picture, const kit::Words& title,
                        const kit::Words& hint, float height = 200);

/// A heading at the left of a list.
kit::LabelWidget Heading(kit::Node parent, const kit::Words& words);

/// A card whose gold corner glows: something special.
inline constexpr BoxStyle kSpecialCardStyle{
    .fill = Paint(Color::Hex(0x5a3fd6), Color::Hex(0xa03f9f), {0, 0}, {1, 1}),
    .radius = kit::kCardRadius,
    .line = kit::kGold.WithAlpha(0.55f),
    .lineWidth = 3};

/// Makes a button hide `root`.
void HideOnClick(kit::ButtonWidget button, Object& root);

/// Sets the state of a component's object.
template <class T>
void SetShown(const Handle<T>& component, bool shown) {
  component->Owner().SetActive(shown);
}

/// Shows the entry at `index` alone; none when it is out of range.
void ShowOnly(std::span<const Handle<Object>> objects, int index);

}  // namespace game
