#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/render/draw_list.h"
#include "engine/window/framebuffer.h"
#include "engine/window/gl_backend.h"
#include "engine/window/gl_programs.h"
#include "engine/window/gl_window.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/economy/rewards/daily_popups.h"
#include "game/economy/wheel/lucky_wheel.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/stage/stage_manager.h"
#include "journeys/result_screen.h"
#include "overdraw.h"
#include "shared_game.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// Enough for a median that holds from run to run, and short enough for a stage not to end.
constexpr int kFrames = 120;
/// Pop-ups slide in and pictures enter the atlas over the first frames of a screen.
constexpr double kSettleSeconds = 1.5;
/// As the home page's own bench: the fastest that a finger throws the list.
constexpr float kFling = 9000;

/// A GL context with no window, and a framebuffer of the window's size to draw into.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(glm::ivec2 size) : size_(size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) window_.emplace(GlWindow::Open("", 16, 16, 0));
    if (Ready()) target_.emplace(size);
  }

  bool Ready() const { return window_ && *window_; }
  glm::ivec2 Size() const { return size_; }

 private:
  glm::ivec2 size_;
  std::optional<Result<GlWindow>> window_;
  std::optional<Framebuffer> target_;
};

/// Milliseconds that the graphics driver takes, from the first call to the last pixel.
template <typename Drawing>
double TimeOnCard(Drawing&& draw) {
  glFinish();
  const auto start = Clock::now();
  draw();
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

/// The least that a frame can cost: the window cleared and one opaque picture of its size drawn
/// over all of it, with no blending, by a shader that samples and tints as the game's does.
class FloorFrame {
 public:
  explicit FloorFrame(glm::ivec2 size) : size_(size) {
    program_ = engine::LinkProgram(kVertex, kFragment);
    glGenVertexArrays(1, &array_);

    std::vector<uint32_t> pixels(size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        pixels[size_t(y) * size.x + x] =
            0xff400000u | (x * 255 / size.x) | ((y * 255 / size.y) << 8);
      }
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  FloorFrame(const FloorFrame&) = delete;
  ~FloorFrame() {
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &array_);
    glDeleteProgram(program_);
  }

  double Milliseconds() const {
    return TimeOnCard([&] { Draw(); });
  }

 private:
  // The four corners come from the vertex's number, so that no buffer is needed.
  static constexpr const char* kVertex = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";
  static constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv) * vec4(1.0); })";

  void Draw() const {
    GLint program = 0, array = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array);
    const GLboolean blending = glIsEnabled(GL_BLEND), clipping = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindVertexArray(array_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glUseProgram(program);
    glBindVertexArray(array);
    if (blending) glEnable(GL_BLEND);
    if (clipping) glEnable(GL_SCISSOR_TEST);
  }

  glm::ivec2 size_;
  GLuint program_ = 0, array_ = 0, texture_ = 0;
};

/// A kind of screen: how to reach it from the home page, what the player does while it shows,
/// and how to leave it for the home page again.
struct Screen {
  const char* name;
  std::function<bool(support::Player&)> open;
  std::function<void()> eachFrame = [] {};
  std::function<void(support::Player&)> close = [](support::Player&) {};
};

bool AtHome(support::Player& player) {
  if (!player.Menu()) return false;
  if (Game().gameState == Facade::GameState::Play) Game().Stage2MenuScene();
  player.Wait(2);
  return player.ClosePopUps();
}

bool Playing(support::Player& player, LoadType type) {
  if (!support::PlayStage(player, support::MadeUpStages::kIDs[0], type)) return false;
  StageManager::Instance()->autoPlay = true;
  return true;
}

ScrollView& HomeList() { return *Panels().stageMenuPanel->newHomePanel->childMusicListPanel->sr; }

const Screen kScreens[] = {
    {"home", AtHome},
    {"pop_up",
     [](support::Player& player) {
       Game().AddPopoutDailyRewardPanel();
       return bool(player.Until("pfb_DailyRewardCanvas"));
     },
     [] {}, [](support::Player& player) { player.ClosePopUps(); }},
    {"list_scrolling", [](support::Player&) { return true; },
     [] {
       ScrollView& rows = HomeList();
       static float direction = 1;
       if (rows.VerticalPosition() <= 0) direction = -1;
       if (rows.VerticalPosition() >= 1) direction = 1;
       rows.velocity.y = direction * kFling;
     }},
    {"store", [](support::Player& player) { return bool(player.Press("StoreTab")); }, [] {},
     [](support::Player& player) { player.Press("HomeTab"); }},
    {"wheel",
     [](support::Player& player) {
       Game().ShowLotteryPanel();
       return bool(player.Until("pfb_Lottery_Panel"));
     },
     [] {}, [](support::Player& player) { player.ClosePopUps(); }},
    {"result",
     [](support::Player& player) {
       support::ShowResult(player, support::FinishedRun());
       return support::Player::Shown("pfb_GameOverPanel") != nullptr;
     }},
    {"line_stage", [](support::Player& player) { return Playing(player, LoadType::Line); }},
    {"snake_stage", [](support::Player& player) { return Playing(player, LoadType::Snake); }},
};

/// Each kind of screen drawn by software GL into a framebuffer of the window's size, frame after
/// frame as it moves, as a multiple of the floor frame measured in the same run. Run it through
/// bench/draw-cost.sh, which picks the driver and its threads.
void ScreenDraw(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(0) * 16 / 9);
  const float scale = static_cast<float>(size.x) / kScreenSize.x;
  support::Player& player = SharedGame::Get().player;
  for (auto _ : state) {
    OffscreenTarget target(size);
    if (!target.Ready()) return state.SkipWithError("no GL context");
    GlBackend backend;
    const FloorFrame floor(size);
    std::vector<double> floors;

    DrawList list;
    for (const Screen& screen : kScreens) {
      if (!AtHome(player) || !screen.open(player)) {
        return state.SkipWithError(fmt::format("no {}", screen.name).c_str());
      }
      for (double settled = 0; settled < kSettleSeconds; settled += 1 / 60.0) {
        screen.eachFrame();
        player.Frame();
        Loop::Draw(list, scale);
        backend.Render(list, {0, 0}, size, size);
      }
      // Each frame beside a floor frame: other programs' load then changes both alike.
      std::vector<double> each, floorsHere;
      double layers = 0;
      for (int frame = 0; frame < kFrames; ++frame) {
        screen.eachFrame();
        player.Frame();
        Loop::Draw(list, scale);
        floorsHere.push_back(floor.Milliseconds());
        each.push_back(TimeOnCard([&] { backend.Render(list, {0, 0}, size, size); }));
        layers = std::max(layers, Overdraw(list, size));
      }
      const std::string name = screen.name;
      const double floorHere = Median(floorsHere);
      state.counters[name] = Median(each) / floorHere;
      state.counters[name + "_p95"] = Percentile(each, 95) / floorHere;
      std::ranges::copy(floorsHere, std::back_inserter(floors));
      state.counters[name + "_overdraw"] = layers;
      screen.close(player);
    }
    state.counters["floor_ms"] = Median(floors);
  }
}
BENCHMARK(ScreenDraw)->Arg(540)->Arg(954)->Iterations(1)->Unit(benchmark::kSecond);

/// What each kind of screen allocates on the game's thread a frame, as a window drawn by software
/// GL does: the frame planned and its replay deferred, then replayed here, as the drawing thread
/// would replay it. Run it through bench/frame-allocations.sh.
void FrameAllocations(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(0) * 16 / 9);
  const float scale = static_cast<float>(size.x) / kScreenSize.x;
  support::Player& player = SharedGame::Get().player;
  for (auto _ : state) {
    OffscreenTarget target(size);
    if (!target.Ready()) return state.SkipWithError("no GL context");
    GlBackend backend({.deferReplay = true});
    DrawList list;
    const auto frame = [&] {
      Loop::Draw(list, scale);
      const int64_t before = Allocations();
      backend.Render(list, {0, 0}, size, size);
      const int64_t allocations = Allocations() - before;
      backend.Replay(backend.Planned());
      return static_cast<double>(allocations);
    };
    for (const Screen& screen : kScreens) {
      if (!AtHome(player) || !screen.open(player)) {
        return state.SkipWithError(fmt::format("no {}", screen.name).c_str());
      }
      for (double settled = 0; settled < kSettleSeconds; settled += 1 / 60.0) {
        screen.eachFrame();
        player.Frame();
        (void)frame();
      }
      std::vector<double> each;
      for (int i = 0; i < kFrames; ++i) {
        screen.eachFrame();
        player.Frame();
        each.push_back(frame());
      }
      state.counters[screen.name] = Median(each);
      state.counters[std::string(screen.name) + "_p95"] = Percentile(each, 95);
      screen.close(player);
    }
  }
}
BENCHMARK(FrameAllocations)->Arg(540)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
