#pragma once

#include "engine/ui/text.h"
#include "kit/hooks.h"
#include "kit/node.h"

namespace kit {

class LabelWidget final : public WidgetOf<Text, LabelWidget> {
 public:
  using WidgetOf::WidgetOf;

  LabelWidget AlignLeft() const { return (*this)->SetAlign(TextAlign::Left), *this; }
  LabelWidget AlignRight() const { return (*this)->SetAlign(TextAlign::Right), *this; }
  /// Shrinks rather than wraps.
  LabelWidget OneLine() const { return (*this)->SetWrap(false), *this; }
  LabelWidget FontSize(float size) const { return (*this)->SetFontSize(size), *this; }
};

/// As large as its text, wrapping at its parent's width. Given a `Width` it wraps there; given a
/// `Size` it also shrinks to fit. Its object is named after its key, or "Text".
LabelWidget Label(Node parent, const Words& words = {}, float size = kBody, Color color = kText);
LabelWidget Title(Node parent, const Words& words = {});
/// Small and muted.
LabelWidget Note(Node parent, const Words& words = {});

/// A label on a pill that fits it, such as "New best". Placing it places the pill.
class BadgeWidget final : public WidgetOf<Box, BadgeWidget> {
 public:
  using WidgetOf::WidgetOf;

  LabelWidget Label() const { return LabelWidget(*GetObject().GetInChildren<Text>()); }
};

BadgeWidget Badge(Node parent, const Words& words, const Paint& fill = kGold, Color ink = kOnGold,
                  float size = kSmall);

/// An icon and a text beside it, centred together: a price, a reward.
class AmountWidget final : public WidgetOf<LayoutGroup, AmountWidget> {
 public:
  using WidgetOf::WidgetOf;

  Widget<Image> Icon() const { return Widget(*GetObject().GetInChildren<Image>()); }
  LabelWidget Label() const { return LabelWidget(*GetObject().GetInChildren<Text>()); }
};

AmountWidget Amount(Node parent, std::string_view icon, const Words& words = {}, float size = kBody,
                    Color color = kText);

}  // namespace kit
