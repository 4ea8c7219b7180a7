#include "engine/window/drawing_thread.h"

#include "engine/base/log.h"

namespace engine {
namespace {

/// The share of a frame's drawing time that moves the estimate: a few frames smooth out the odd
/// slow one, and a change of screen shows within a tenth of a second.
constexpr double kEasing = 0.25;

}  // namespace

DrawingThread::DrawingThread(SDL_Window* window, SDL_GLContext context, GlBackend& backend)
    : window_(window), context_(context), backend_(backend), thread_([this] { Run(); }) {}

DrawingThread::~DrawingThread() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void DrawingThread::Show(GlBackend::PlannedFrame& frame) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  frame_ = &frame;
  busy_ = true;
  handedAt_ = clock_.Seconds();
  lock.unlock();
  changed_.notify_all();
}

void DrawingThread::WaitUntilNearlyShown(double lead) {
  std::unique_lock lock(mutex_);
  const double left = handedAt_ + drawing_ - lead - clock_.Seconds();
  changed_.wait_for(lock, std::chrono::duration<double>(left), [this] { return !busy_; });
}

void DrawingThread::Run() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    Log::Error("The graphics driver would not draw the game's frames on a thread of their own");
  }
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return busy_ || ending_; });
    if (!busy_) break;
    GlBackend::PlannedFrame& frame = *frame_;
    lock.unlock();

    const double start = clock_.Seconds();
    backend_.Replay(frame);
    SDL_GL_SwapWindow(window_);
    const double took = clock_.Seconds() - start;

    lock.lock();
    drawing_ += (took - drawing_) * kEasing;
    busy_ = false;
    lock.unlock();
    changed_.notify_all();
  }
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_TLSCleanup();
}

}  // namespace engine
