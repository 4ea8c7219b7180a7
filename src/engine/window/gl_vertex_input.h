#pragma once

namespace engine {

/// The vertex array that every list is drawn through, laid out as `Vertex`, with its two buffers,
/// for the vertices and the indices, bound from then on. Lives as long as the context.
struct GlVertexInput {
  /// Needs a current context.
  static GlVertexInput Make();

  unsigned array = 0;
  unsigned vertices = 0, indices = 0;
};

}  // namespace engine
