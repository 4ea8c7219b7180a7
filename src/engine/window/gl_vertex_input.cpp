/*
 * Builds the vertex array and its two buffers and tells GL how a `Vertex` is laid out; the binding
 * order matters.
 */
#include "engine/window/gl_vertex_input.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/window/gl_programs.h"

namespace engine {

GlVertexInput GlVertexInput::Make() {
  GlVertexInput made;
  glGenVertexArrays(1, &made.array);
  glBindVertexArray(made.array);
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  made.vertices = buffers[0];
  made.indices = buffers[1];
  glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
  // The vertex array records this binding, so it must be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
  // Each pointer call takes the buffer then bound to `GL_ARRAY_BUFFER` as its source.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, uv)));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
  return made;
}

}  // namespace engine
