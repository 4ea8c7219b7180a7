#pragma once

namespace engine {

class Camera;
class Painter;
class Renderer;

/// Finds the renderers in view. Those that keep moving are tested one by one; those that have
/// come to rest lie in a tree, where they cost nothing while out of view.
class RendererIndex {
 public:
  /// Takes in a renderer that was enabled, moved or resized.
  static void Loosen(Renderer& renderer);
  static void Remove(Renderer& renderer);
  static void Draw(Painter& painter, const Camera& camera);

 private:
  struct Search;
};

}  // namespace engine
