#include "engine/render/overlay.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

struct Item {
  Rect rect;
  TextLayout text;
  Color color;
  bool button;
};

/// Of this step, and of the one before: a press is aimed at what was last drawn.
std::vector<Item> items, shown;
std::optional<Vec2> press;

/// From pixels counted from the top left to pixels counted from the centre, y up.
Rect Centred(const Rect& rect) {
  return Rect::Around((rect.Centre() - kScreenSize / 2.f) * Vec2(1, -1), rect.Size());
}

}  // namespace

void Overlay::Label(const Rect& rect, std::string_view text, float size, Color color) {
  const TextStyle style{.size = size, .align = TextAlign::Left};
  items.push_back({Centred(rect), TextLayout(text, style, rect.Width()), color, false});
}

bool Overlay::Button(const Rect& rect, std::string_view text, float size) {
  items.push_back({Centred(rect), TextLayout(text, {.size = size}, rect.Width()), kWhite, true});
  return press && items.back().rect.Contains(*press);
}

bool Overlay::TakesInput(const InputEvent& event) {
  const auto hit = [&](const Item& item) {
    return item.button && item.rect.Contains(event.position);
  };
  if (event.kind != InputEvent::Kind::Press || std::ranges::none_of(shown, hit)) return false;
  press = event.position;
  return true;
}

void Overlay::BeginStep() {
  shown.swap(items);
  items.clear();
  press.reset();
}

void Overlay::Draw(Painter& painter) {
  painter.SetTransform(Affine::From({0, 0}, 0, Vec2(1 / kPixelsPerUnit)));
  for (const auto& [rect, text, color, button] : items) {
    if (button) painter.FillRounded(rect, 16, kBlack.WithAlpha(0.6f));
    const Vec2 centred = rect.Centre() + text.Size() * Vec2(-0.5f, 0.5f);
    text.Draw(painter, button ? centred : Vec2(rect.min.x, rect.max.y), color);
  }
}

}  // namespace engine
