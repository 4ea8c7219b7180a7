#include "engine/window/window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/loop/loop.h"
#include "engine/window/drawing_thread.h"
#include "engine/window/gl_backend.h"
#include "engine/window/gl_driver.h"
#include "engine/window/gl_window.h"
#include "engine/window/input_pump.h"
#include "engine/window/letterbox.h"
#include "engine/window/lost_display.h"
#include "engine/window/quiet_standard_error.h"
#include "engine/window/rasteriser_threads.h"
#include "engine/window/remembered_window.h"
#include "engine/window/sound_card.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kPumpInterval{0.001};
/// A window that cannot be seen runs this often, and draws nothing.
constexpr Seconds kHiddenInterval{0.05};
/// A refresh of a fast display must never be slept through, so pacing allows for one this fast.
constexpr int kFastestDisplay = 360;
/// The share of a frame's work time that moves the estimate of it.
constexpr double kEasing = 0.25;
/// How much sooner than the estimate a frame starts: the drawing waits for the game only rarely.
constexpr double kAhead = 0.002;

void SetIcon(SDL_Window* window, const std::string& sprite) {
  const Path path = Assets::Folder() / "sprites" / (sprite + ".png");
  const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(path.c_str()));
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

/// The two threads of a game in a window, and the little that they share.
class RunningWindow {
 public:
  RunningWindow(GlWindow& gl, RememberedWindow& remembered)
      : window_(gl.window.get()), context_(gl.context.get()), remembered_(remembered) {}

  void Run(const std::function<void()>& start) {
    MeasureWindow();
    SDL_GL_MakeCurrent(window_, nullptr);
    const std::jthread game([&] { RunGame(start); });
    while (!ended_) {
      for (SDL_Event event; SDL_PollEvent(&event);) Pump(event);
      std::this_thread::sleep_for(hidden_ ? kHiddenInterval : kPumpInterval);
    }
  }

 private:
  void MeasureWindow() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    width_ = width;
    height_ = height;
    hidden_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  void Pump(const SDL_Event& event) {
    if (PumpThread::Run(event)) return;
    if (event.type == SDL_QUIT) closing_ = true;
    if (event.type == SDL_WINDOWEVENT) MeasureWindow();
    remembered_.Follow(event);
    if (auto input = Translate(event, window_)) {
      input->stamp = clock_.Seconds();
      loop_.Post(*std::move(input));
    }
  }

  void RunGame(const std::function<void()>& start) {
    SDL_GL_MakeCurrent(window_, context_);
    const bool software = DrawsInSoftware();
    const bool synchronized = SDL_GL_SetSwapInterval(1) == 0 && !software;
    // A graphics card draws while the game goes on; a software rasteriser does not, so there the
    // frames are replayed on a thread of their own, which the backend outlives.
    GlBackend backend({.deferReplay = software, .topFirstWindow = software});
    std::optional<DrawingThread> drawing;
    if (software) {
      SDL_GL_MakeCurrent(window_, nullptr);
      drawing.emplace(window_, context_, backend);
    }
    DrawList list;
    Guarded(start);
    while (!closing_ && !Loop::QuitRequested()) {
      const double frameStart = clock_.Seconds();
      loop_.Frame();
      if (hidden_) {
        std::this_thread::sleep_for(kHiddenInterval);
        continue;
      }
      const glm::ivec2 drawable(width_.load(), height_.load());
      const Letterbox box{Vec2(drawable)};
      Loop::Draw(list, box.scale);
      backend.Render(list, box.corner, box.size, drawable);
      if (drawing) {
        working_ += (clock_.Seconds() - frameStart - working_) * kEasing;
        drawing->Show(backend.Planned());
      } else {
        SDL_GL_SwapWindow(window_);
      }
      // A frame drawn on its own thread is worked out ahead of its turn, so that the game's work
      // and the drawing together may take longer than a frame's time.
      const double ahead = drawing ? working_ + kAhead : 0;
      Pace(synchronized ? kFastestDisplay : Loop::TargetFrameRate(), ahead);
      if (drawing) drawing->WaitUntilNearlyShown(ahead);
    }
    drawing.reset();
    Loop::Shutdown();
    if (!software) SDL_GL_MakeCurrent(window_, nullptr);
    SDL_TLSCleanup();
    ended_ = true;
  }

  /// Sleeps until `ahead` seconds before the next frame's turn.
  void Pace(int framesPerSecond, double ahead) {
    const double now = clock_.Seconds();
    nextFrame_ = std::max(nextFrame_ + 1.0 / std::max(framesPerSecond, 1), now);
    std::this_thread::sleep_for(Seconds(nextFrame_ - ahead - now));
  }

  SDL_Window* window_;
  SDL_GLContext context_;
  RememberedWindow& remembered_;
  SteadyClock clock_;
  Loop loop_{clock_};
  double nextFrame_ = 0;
  /// How long the game's own part of a frame takes, about. The next frame starts that long before
  /// the one in hand is drawn, so that what is shown is as fresh as it can be.
  double working_ = 0;
  std::atomic<int> width_ = 0;
  std::atomic<int> height_ = 0;
  std::atomic<bool> hidden_ = false;
  std::atomic<bool> closing_ = false;
  std::atomic<bool> ended_ = false;
};

bool ConnectToDisplay() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL falls back on these when there is no display, and nobody could play in them.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

Result<int> OpenAndRun(const WindowOptions& options) {
  if (!ConnectToDisplay()) {
    return Failure{"There is no display. Start the game from a desktop, or set DISPLAY."};
  }
  EndWhenTheDisplayGoes();
  // Now and not at the first rumble, when the search for gamepads would hold up the next taps.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  ChooseRasteriserThreads();
  // Hidden until it stands where the player left it.
  auto gl = GlWindow::Open(options.title, kSmallestWindow.x, kSmallestWindow.y,
                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!gl) return Failure{gl.Reason()};
  SDL_SetWindowMinimumSize(gl->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  SetIcon(gl->window.get(), options.icon);
  RememberedWindow remembered(gl->window.get(), options.placeFile);

  const SoundCard sound;
  RunningWindow(*gl, remembered).Run(options.start);
  remembered.Save();
  return Loop::QuitRequested().value_or(0);
}

}  // namespace

Result<int> RunInWindow(const WindowOptions& options) {
  // The graphics driver keeps textures in memory from malloc. Left to itself, glibc moves blocks of
  // that size into its heap once the first is freed, where the holes that they leave are not given
  // back, and a long game grows.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The software rasteriser takes some 64 kB for each draw of a frame and frees it once the frame
  // is shown: up to 20 MB a frame. Handed back to the system each time and taken again, it cost a
  // turning wheel a fifth of the game's time in page faults.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  auto status = OpenAndRun(options);
  SDL_Quit();
  return status;
}

}  // namespace engine
