#include "engine/window/gl_programs.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
uniform vec2 size;
uniform float upright;
out vec2 uv;
out vec4 tint;
void main() {
  uv = uvIn;
  tint = tintIn;
  gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0) * vec4(1.0, upright, 1.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

/// For what samples only plain white: the same colours, and no texture read for each pixel.
constexpr const char* kFlatFragmentShader = R"(#version 300 es
precision highp float;
in vec4 tint;
out vec4 color;
void main() { color = tint; })";

}  // namespace

GLuint LinkProgram(const char* vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair<GLenum, const char*>(GL_VERTEX_SHADER, vertexShader),
                                     {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marked: it goes with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) Log::Error("The graphics driver refused the game's shader");
  return program;
}

GlPrograms GlPrograms::Make() {
  GlPrograms made;
  made.programs = {Program{LinkProgram(kVertexShader, kFragmentShader), 0, 0},
                   Program{LinkProgram(kVertexShader, kFlatFragmentShader), 0, 0}};
  for (auto& [program, sizeUniform, uprightUniform] : made.programs) {
    sizeUniform = glGetUniformLocation(program, "size");
    uprightUniform = glGetUniformLocation(program, "upright");
  }

  GLuint array = 0, buffers[2];
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        BufferOffset(offsetof(Vertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return made;
}

void GlPrograms::Place(glm::ivec2 size, bool flipped) const {
  for (const auto& [program, sizeUniform, uprightUniform] : programs) {
    glUseProgram(program);
    glUniform2f(sizeUniform, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1f(uprightUniform, flipped ? -1.f : 1.f);
  }
}

void GlPrograms::Use(bool flat) const { glUseProgram(programs[flat].name); }

}  // namespace engine
