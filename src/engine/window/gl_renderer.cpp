#include "engine/window/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
uniform vec2 size;
out vec2 uv;
out vec4 tint;
void main() {
  uv = uvIn;
  tint = tintIn;
  gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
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

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair<GLenum, const char*>(GL_VERTEX_SHADER, kVertexShader),
        {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) Log::Error("The graphics driver refused the game's shader");
  return program;
}

/// GL takes offsets into a bound buffer as pointers.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

bool GlRenderer::DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GlRenderer::GlRenderer() {
  programs_ = {Program{LinkProgram(kFragmentShader), 0},
               Program{LinkProgram(kFlatFragmentShader), 0}};
  for (auto& [program, sizeUniform] : programs_) {
    sizeUniform = glGetUniformLocation(program, "size");
  }

  GLuint array = 0, buffers[2];
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        Offset(offsetof(Vertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size) {
  ForgetFreedTextures();
  // Room only: nothing is drawn from them before their rows are written, and sent as they are.
  for (const auto& texture : list.readied) {
    if (!BindKnown(texture)) BindNew(texture);
  }
  glDisable(GL_SCISSOR_TEST);
  const bool letterboxed = corner != glm::ivec2(0);
  Clear(letterboxed ? kBlack : list.background);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  if (letterboxed) Clear(list.background);

  glViewport(corner.x, corner.y, size.x, size.y);
  for (const auto& [program, sizeUniform] : programs_) {
    glUseProgram(program);
    glUniform2f(sizeUniform, static_cast<float>(size.x), static_cast<float>(size.y));
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * GLsizeiptr{sizeof(Vertex)},
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(list.indices) * GLsizeiptr{sizeof(uint32_t)},
               list.indices.data(), GL_STREAM_DRAW);

  // Unknown, so that the first run sets both.
  int program = -1, blending = -1;
  const auto opaque = [this](const Texture& texture) { return KnownOpaque(texture); };
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const auto& [texture, clip, first] = list.batches[i];
    const size_t end =
        i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
    if (clip.Empty() || first == end) continue;
    const glm::ivec2 low = glm::round(clip.min), high = glm::round(clip.max);
    glScissor(corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y);
    Bind(texture);
    SplitIntoRuns(list, i, opaque, runs_);
    for (const DrawRun& run : runs_) {
      if (std::exchange(program, run.flat) != run.flat) glUseProgram(programs_[run.flat].name);
      // Blending an opaque pixel gives the pixel, so only the reading of what is below is saved.
      // The rasteriser also drops what lies under an opaque triangle that covers a whole tile.
      if (std::exchange(blending, !run.opaque) != !run.opaque) {
        run.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.endIndex - run.firstIndex),
                     GL_UNSIGNED_INT, Offset(run.firstIndex * sizeof(uint32_t)));
    }
  }
}

GlRenderer::Uploaded* GlRenderer::Find(const Texture& texture) {
  const auto known = std::ranges::find(
      uploaded_, &texture, [](const Uploaded& each) { return each.texture.lock().get(); });
  return known == uploaded_.end() ? nullptr : &*known;
}

bool GlRenderer::BindKnown(const std::shared_ptr<Texture>& texture) {
  const Uploaded* known = Find(*texture);
  if (!known) return false;
  glBindTexture(GL_TEXTURE_2D, known->name);
  return true;
}

bool GlRenderer::KnownOpaque(const Texture& texture) {
  const Uploaded* known = Find(texture);
  return known && known->opaque;
}

void GlRenderer::BindNew(const std::shared_ptr<Texture>& texture) {
  GLuint name = 0;
  glGenTextures(1, &name);
  uploaded_.push_back({texture, name});
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture->Pixels().width, texture->Pixels().height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlRenderer::Bind(const std::shared_ptr<Texture>& texture) {
  const Bitmap& bitmap = texture->Pixels();
  auto [top, bottom] = texture->TakeChangedRows();
  if (!BindKnown(texture)) {
    BindNew(texture);
    top = 0;
    bottom = bitmap.height;
  }
  if (top == bottom) return;
  Uploaded& sent = *Find(*texture);
  // Rows that the card has never had are not known to be opaque.
  const bool whole = top == 0 && bottom == bitmap.height;
  if (whole || sent.opaque) {
    sent.opaque = std::all_of(bitmap.Row(top), bitmap.Row(bottom),
                              [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.Row(top));
}

void GlRenderer::ForgetFreedTextures() {
  std::erase_if(uploaded_, [](const Uploaded& each) {
    const auto texture = each.texture.lock();
    if (texture && !texture->Pixels().pixels.empty()) return false;
    glDeleteTextures(1, &each.name);
    return true;
  });
}

}  // namespace engine
