/*
 * Builds two programs from one vertex shader and two fragment shaders, then asks each program for
 * its own uniform locations, since linking assigns them per program. Vertices arrive with
 * positions in pixels, which the vertex shader scales to clip space. A shader that fails to
 * compile shows up only as a failed link, which is logged while the program's name is still
 * returned.
 */
#include "engine/window/gl_programs.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// In a frame 540 wide, x = 270 gives 270 / 540 * 2 - 1 = 0, the middle. `upright` multiplies y, so
// -1 turns the picture over.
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
  // The order matters, as `ForFlat` picks index 1 for plain colour.
  made.programs = {Program{LinkProgram(kVertexShader, kFragmentShader), 0, 0},
                   Program{LinkProgram(kVertexShader, kFlatFragmentShader), 0, 0}};
  for (auto& [program, sizeUniform, uprightUniform] : made.programs) {
    sizeUniform = glGetUniformLocation(program, "size");
    uprightUniform = glGetUniformLocation(program, "upright");
  }
  return made;
}

}  // namespace engine
