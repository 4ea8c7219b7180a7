#include "engine/window/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/base/log.h"
#include "engine/window/framebuffer.h"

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

/// Above this share of the screen changed, a frame is drawn whole and straight to the window:
/// showing a kept frame costs about as much as a layer that covers the screen. Screens are three
/// layers deep or more where they change, and each triangle left out saves setting it up, so a
/// list that scrolls under a still top and bar, whose tiles come to 0.75 to 0.82 of the screen,
/// is cheaper kept: 44 frames a second in place of 38 at 540×960 on one rasteriser thread. Only a
/// frame that changes about all of it, as a stage's do, is drawn whole.
constexpr float kMostRedrawn = 0.95f;

/// An opaque rectangle smaller than four of the rasteriser's 64-pixel tiles saves less than the
/// draw calls that cutting the batches below it around it cost.
constexpr float kLeastCover = 4 * 64 * 64;
/// The most opaque rectangles over a batch that its runs below are cut around: each cuts a run
/// into at most four more draw calls.
constexpr size_t kMostCovers = 4;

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

GlRenderer::GlRenderer() : GlRenderer(Setup{}) {}

GlRenderer::GlRenderer(Setup setup) : gl_(setup.keepCalls), topFirstWindow_(setup.topFirstWindow) {
  gl_([this] {
    programs_ = {Program{LinkProgram(kFragmentShader), 0, 0},
                 Program{LinkProgram(kFlatFragmentShader), 0, 0}};
    for (auto& [program, sizeUniform, uprightUniform] : programs_) {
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
                          Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          Offset(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  });
}

void GlRenderer::Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size) {
  ForgetFreedTextures();
  // Room only: nothing is drawn from them before their rows are written, and sent as they are.
  for (const auto& texture : list.readied) {
    if (!BindKnown(texture)) BindNew(texture);
  }
  // Before anything is drawn, so that the frame knows whether a picture that it shows has changed.
  sentPixels_ = false;
  for (const auto& batch : list.batches) {
    if (!batch.clip.Empty()) Bind(batch.texture);
  }
  sending_ = &sent_[frames_++ % sent_.size()];
  sending_->vertices.assign(list.vertices.begin(), list.vertices.end());
  gl_([this, &vertices = sending_->vertices] {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)},
                 vertices.data(), GL_STREAM_DRAW);
  });

  FindRuns(list);
  const auto changed = sentPixels_ ? std::nullopt : ChangedTiles(drawn_, list, size, covers_);
  // The base holds the first batches only while they stay as they were.
  const size_t stayed = sentPixels_ ? 0 : BatchesAsBefore(drawn_, list);
  if (stayed < baseBatches_) baseBatches_ = 0;
  stillFrames_ = stayed > 0 ? stillFrames_ + 1 : 0;
  drawn_.Keep(list);
  float changedPixels = 0;
  for (const Rect& rect : changed.value_or(std::vector<Rect>())) {
    changedPixels += rect.Width() * rect.Height();
  }
  // Drawing the rest again then costs less than showing the frame kept, which is about one layer.
  if (!changed || changedPixels > kMostRedrawn * static_cast<float>(size.x * size.y)) {
    canvasHolds_ = false;
    Place(size, false);
    gl_([this] { glBindFramebuffer(GL_FRAMEBUFFER, target_); });
    DrawWhole(list, corner, size);
    return;
  }
  Place(size, true);

  const bool kept = canvasHolds_ && canvas_.size == size;
  // The base was drawn at the size before.
  if (Use(canvas_, size)) baseBatches_ = 0;
  if (kept) {
    if (baseBatches_ == 0 && stillFrames_ >= kSettledFrames) DrawBase(list, stayed, size);
    DrawChanged(list, *changed, size);
  } else {
    DrawWhole(list, {0, 0}, size);
  }
  canvasHolds_ = true;
  // Turned over into a window kept top first, which the driver does by copying the rows.
  const int top = flipped_ ? corner.y : corner.y + size.y;
  const int bottom = flipped_ ? corner.y + size.y : corner.y;
  gl_([this, corner, size, top, bottom] {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    glDisable(GL_SCISSOR_TEST);
    if (corner != glm::ivec2(0)) Clear(kBlack);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, bottom, corner.x + size.x, top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
  });
}

void GlRenderer::Place(glm::ivec2 size, bool intoCanvas) {
  flipped_ = intoCanvas && topFirstWindow_;
  height_ = size.y;
  gl_([this, size, upright = flipped_ ? -1.f : 1.f] {
    for (const auto& [program, sizeUniform, uprightUniform] : programs_) {
      glUseProgram(program);
      glUniform2f(sizeUniform, static_cast<float>(size.x), static_cast<float>(size.y));
      glUniform1f(uprightUniform, upright);
    }
  });
}

std::pair<glm::ivec2, glm::ivec2> GlRenderer::InTarget(glm::ivec2 low, glm::ivec2 high) const {
  if (!flipped_) return {low, high};
  return {{low.x, height_ - high.y}, {high.x, height_ - low.y}};
}

void GlRenderer::DrawBase(const DrawList& list, size_t batches, glm::ivec2 size) {
  Use(base_, size);
  // Alone, so that nothing that later batches paint over is left out of it.
  FindRuns(list, batches);
  DrawWhole(list, {0, 0}, size, batches);
  baseBatches_ = batches;
  gl_([this] { glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer); });
}

void GlRenderer::DrawWhole(const DrawList& list, glm::ivec2 corner, glm::ivec2 size,
                           size_t batches) {
  const bool letterboxed = corner != glm::ivec2(0);
  gl_([corner, size, letterboxed, background = list.background] {
    glDisable(GL_SCISSOR_TEST);
    Clear(letterboxed ? kBlack : background);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (letterboxed) Clear(background);
    glViewport(corner.x, corner.y, size.x, size.y);
  });
  SendIndices(list.indices, sending_->indices);
  DrawBatches(list, corner, batches);
}

void GlRenderer::DrawChanged(const DrawList& list, const std::vector<Rect>& changed,
                             glm::ivec2 size) {
  partial_.Reset(list.background);
  partial_.vertices = list.vertices;
  partial_.white = list.white;
  std::vector<std::pair<glm::ivec2, glm::ivec2>> areas;
  for (const Rect& area : changed) areas.push_back(InTarget(area.min, area.max));
  gl_([this, areas, size, copied = baseBatches_ > 0, background = list.background] {
    glViewport(0, 0, size.x, size.y);
    if (copied) {
      // The first batches as they stay, copied: the rasteriser copies rows of the same format.
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, base_.framebuffer);
      for (const auto& [low, high] : areas) {
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [low, high] : areas) {
      if (copied) break;
      glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
      Clear(background);
    }
  });
  GatherChanged(list, changed, size);
  SendIndices(partial_.indices, sending_->partIndices);
  FindRuns(partial_);
  DrawBatches(partial_, {0, 0});
}

void GlRenderer::GatherChanged(const DrawList& list, const std::vector<Rect>& changed,
                               glm::ivec2 size) {
  if (changed.empty()) return;
  Rect reach = changed.front();
  for (const Rect& area : changed) reach = reach.Including(area.min).Including(area.max);
  // Every triangle that may cover a pixel of an area, each batch held within each area. The areas
  // do not overlap, so the order between them does not matter. Each is found through the tiles
  // that a triangle's bounds reach, which are few.
  const glm::ivec2 tiles = (size + kTileSide - 1) / kTileSide;
  areaOfTile_.assign(size_t(tiles.x) * tiles.y, -1);
  for (size_t area = 0; area < changed.size(); ++area) {
    const glm::ivec2 from = glm::ivec2(changed[area].min) / kTileSide;
    const glm::ivec2 to = (glm::ivec2(changed[area].max) + kTileSide - 1) / kTileSide;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) areaOfTile_[y * tiles.x + x] = static_cast<int>(area);
    }
  }
  within_.resize(changed.size());
  inArea_.resize(changed.size());
  lastAdded_.resize(changed.size());
  for (size_t i = baseBatches_; i < list.batches.size(); ++i) {
    const auto& [texture, clip, first] = list.batches[i];
    const size_t end =
        i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
    const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
    const Rect batchReach = scissor.Intersection(reach);
    if (batchReach.Empty()) continue;
    for (size_t area = 0; area < changed.size(); ++area) {
      within_[area] = scissor.Intersection(changed[area]);
      inArea_[area].clear();
      lastAdded_[area] = SIZE_MAX;
    }
    for (size_t index = first; index + 2 < end; index += 3) {
      const Vec2 a = list.vertices[list.indices[index]].position;
      const Vec2 b = list.vertices[list.indices[index + 1]].position;
      const Vec2 c = list.vertices[list.indices[index + 2]].position;
      const Rect bounds =
          Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}.Grown(1).Intersection(
              batchReach);
      if (bounds.Empty()) continue;
      const glm::ivec2 from = glm::ivec2(bounds.min) / kTileSide;
      const glm::ivec2 to = glm::min(glm::ivec2(bounds.max) / kTileSide, tiles - 1);
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
          const int area = areaOfTile_[y * tiles.x + x];
          if (area < 0 || std::exchange(lastAdded_[area], index) == index) continue;
          if (within_[area].Empty() || !bounds.Overlaps(within_[area])) continue;
          inArea_[area].insert(inArea_[area].end(), list.indices.begin() + index,
                               list.indices.begin() + index + 3);
        }
      }
    }
    for (size_t area = 0; area < changed.size(); ++area) {
      if (inArea_[area].empty()) continue;
      partial_.batches.push_back({texture, within_[area], partial_.indices.size()});
      partial_.indices.insert(partial_.indices.end(), inArea_[area].begin(), inArea_[area].end());
    }
  }
}

void GlRenderer::FindRuns(const DrawList& list, size_t batches) {
  const auto opaque = [this](const Texture& texture) { return KnownOpaque(texture); };
  runs_.clear();
  batchRuns_.clear();
  covers_.clear();
  for (size_t i = 0; i < std::min(batches, list.batches.size()); ++i) {
    batchRuns_.push_back(runs_.size());
    if (list.batches[i].clip.Empty()) continue;
    SplitIntoRuns(list, i, opaque, oneBatch_);
    FindCovers(list, i, oneBatch_, kLeastCover, covers_);
    runs_.insert(runs_.end(), oneBatch_.begin(), oneBatch_.end());
  }
  batchRuns_.push_back(runs_.size());
  // The pixels that each run may paint, a pixel wider all round for rounding.
  runBounds_.clear();
  for (const DrawRun& run : runs_) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (size_t index = run.firstIndex; index < run.endIndex; ++index) {
      const Vec2 position = list.vertices[list.indices[index]].position;
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    runBounds_.push_back({glm::floor(low) - 1.f, glm::ceil(high) + 1.f});
  }
}

void GlRenderer::DrawBatches(const DrawList& list, glm::ivec2 corner, size_t batches) {
  // Unknown, so that the first run sets both.
  int program = -1, blending = -1;
  for (size_t i = 0; i < std::min(batches, list.batches.size()); ++i) {
    const auto& [texture, clip, first] = list.batches[i];
    const size_t firstRun = batchRuns_[i], endRun = batchRuns_[i + 1];
    if (firstRun == endRun) continue;
    const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
    // What is painted over the batch's clip after its first run, the largest first.
    hiding_.clear();
    for (const Cover& cover : covers_) {
      const Rect over = cover.pixels.Intersection(scissor);
      if (cover.firstIndex >= runs_[firstRun].endIndex && !over.Empty()) {
        hiding_.push_back({cover.firstIndex, cover.endIndex, over});
      }
    }
    const auto area = [](const Cover& cover) {
      return cover.pixels.Width() * cover.pixels.Height();
    };
    std::ranges::sort(hiding_, std::greater(), area);
    if (hiding_.size() > kMostCovers) hiding_.resize(kMostCovers);

    bool bound = false;
    for (size_t from = firstRun, to = firstRun; from < endRun; from = to) {
      // Runs in a row that the same covers are painted after are drawn in the same parts.
      const auto later = [&](size_t run) {
        unsigned mask = 0;
        for (size_t c = 0; c < hiding_.size(); ++c) {
          if (hiding_[c].firstIndex >= runs_[run].endIndex) mask |= 1u << c;
        }
        return mask;
      };
      const unsigned mask = later(from);
      while (to < endRun && later(to) == mask) ++to;
      coversLater_.clear();
      for (size_t c = 0; c < hiding_.size(); ++c) {
        if (mask & 1u << c) coversLater_.push_back(hiding_[c].pixels);
      }
      UncoveredParts(scissor, coversLater_, parts_);
      if (parts_.empty()) continue;
      if (!std::exchange(bound, true)) Bind(texture);
      for (const Rect& part : parts_) {
        bool cut = false;
        for (size_t r = from; r < to; ++r) {
          // Only the runs that may paint in the part. The software rasteriser holds some 64 kB
          // for each draw until the frame is shown: the home page drawn with every run in every
          // part took 600 draws, and the game's heap grew by 30 MB.
          if (part.Intersection(runBounds_[r]).Empty()) continue;
          if (!std::exchange(cut, true)) {
            const auto [low, high] =
                InTarget(glm::ivec2(part.min) + corner, glm::ivec2(part.max) + corner);
            gl_([low, high] { glScissor(low.x, low.y, high.x - low.x, high.y - low.y); });
          }
          const DrawRun& run = runs_[r];
          const bool useProgram = std::exchange(program, run.flat) != run.flat;
          const bool setBlending = std::exchange(blending, !run.opaque) != !run.opaque;
          gl_([this, run, useProgram, setBlending] {
            if (useProgram) glUseProgram(programs_[run.flat].name);
            // Blending an opaque pixel gives the pixel, so only the reading of what is below is
            // saved. The rasteriser also drops what lies under an opaque triangle that covers a
            // whole tile.
            if (setBlending) run.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.endIndex - run.firstIndex),
                           GL_UNSIGNED_INT, Offset(run.firstIndex * sizeof(uint32_t)));
          });
        }
      }
    }
  }
}

bool GlRenderer::Use(Canvas& canvas, glm::ivec2 size) {
  const bool sized = std::exchange(canvas.size, size) != size;
  gl_([&canvas, size, sized] {
    if (!canvas.framebuffer) {
      glGenFramebuffers(1, &canvas.framebuffer);
      glGenTextures(1, &canvas.storage);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    if (sized) StoreColour(canvas.storage, size);
  });
  return sized;
}

void GlRenderer::SendIndices(const std::vector<uint32_t>& from, std::vector<uint32_t>& indices) {
  indices.assign(from.begin(), from.end());
  gl_([&indices] {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(uint32_t)},
                 indices.data(), GL_STREAM_DRAW);
  });
}

GlRenderer::Uploaded* GlRenderer::Find(const Texture& texture) {
  const auto known = std::ranges::find(
      uploaded_, &texture, [](const Uploaded& each) { return each.texture.lock().get(); });
  return known == uploaded_.end() ? nullptr : &*known;
}

bool GlRenderer::BindKnown(const std::shared_ptr<Texture>& texture) {
  const Uploaded* known = Find(*texture);
  if (!known) return false;
  gl_([name = known->name] { glBindTexture(GL_TEXTURE_2D, *name); });
  return true;
}

bool GlRenderer::KnownOpaque(const Texture& texture) {
  const Uploaded* known = Find(texture);
  return known && known->opaque;
}

void GlRenderer::BindNew(const std::shared_ptr<Texture>& texture) {
  const auto name = std::make_shared<unsigned>(0);
  uploaded_.push_back({texture, name});
  gl_([name, width = texture->Pixels().width, height = texture->Pixels().height] {
    glGenTextures(1, name.get());
    glBindTexture(GL_TEXTURE_2D, *name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  });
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
  sentPixels_ = true;
  Uploaded& sent = *Find(*texture);
  // Rows that the card has never had are not known to be opaque.
  const bool whole = top == 0 && bottom == bitmap.height;
  if (whole || sent.opaque) {
    sent.opaque = std::all_of(bitmap.Row(top), bitmap.Row(bottom),
                              [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  }
  gl_([rows = std::vector<uint32_t>(bitmap.Row(top), bitmap.Row(bottom)), top, bottom,
       width = bitmap.width] {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
  });
}

void GlRenderer::ForgetFreedTextures() {
  std::erase_if(uploaded_, [this](const Uploaded& each) {
    const auto texture = each.texture.lock();
    if (texture && !texture->Pixels().pixels.empty()) return false;
    gl_([name = each.name] { glDeleteTextures(1, name.get()); });
    return true;
  });
}

}  // namespace engine
