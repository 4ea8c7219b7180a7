#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/clock.h"
#include "engine/window/gl_backend.h"

namespace engine {

/// Replays a frame's plan and shows it, on a thread of its own that holds the context, while the
/// game works out the next frame. A software rasteriser draws a frame in full before its calls
/// return, so there the game's own work and the drawing would otherwise take turns.
class DrawingThread {
 public:
  /// The context must be current on no thread. `backend` replays the frames, and outlives this.
  DrawingThread(SDL_Window* window, SDL_GLContext context, GlBackend& backend);
  /// Shows the frame in hand first, and leaves the context current on no thread.
  ~DrawingThread();
  DrawingThread(const DrawingThread&) = delete;

  /// Waits until the frame before is shown, then hands this one over. The backend relies on the
  /// wait (the two-frame rule): it plans the frames into two plans by turns, so the game may render
  /// the next frame into the plan of the one before only once that has been replayed, as it has
  /// when this returns.
  void Show(GlBackend::PlannedFrame& frame);
  /// Waits until the frame in hand is about `lead` seconds from shown, by how long the last frames
  /// took, or until it is shown, if sooner.
  void WaitUntilNearlyShown(double lead);

 private:
  void Run();

  SDL_Window* window_;
  SDL_GLContext context_;
  SteadyClock clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  GlBackend& backend_;
  GlBackend::PlannedFrame* frame_ = nullptr;
  bool busy_ = false;
  bool ending_ = false;
  /// When the frame in hand was handed over, and how long the last frames took to draw and show.
  double handedAt_ = 0;
  double drawing_ = 0;
  std::jthread thread_;
};

}  // namespace engine
