#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Text in the world, 192 pixels to a unit, level with its object and aligned on it.
class TextMesh final : public Renderer {
 public:
  Color color;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  void Reshape();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
};

}  // namespace engine
