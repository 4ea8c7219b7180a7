#pragma once

#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace engine {

/// Plays the mixer through the desktop's sound server, a stream that asks the server to hold enough
/// to ride out a busy machine, and tells the mixer what is being heard from the server's own
/// account of its latency.
class SoundServer {
 public:
  /// None when no server answers.
  static std::unique_ptr<SoundServer> Connect();
  /// Only `Connect` has the key, so that no stream is left unopened.
  class Key {
    Key() = default;
    friend class SoundServer;
  };
  explicit SoundServer(Key);
  SoundServer(const SoundServer&) = delete;
  ~SoundServer();

 private:
  bool Open();
  static void Write(pa_stream* stream, size_t bytes, void* self);

  pa_threaded_mainloop* loop_;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

}  // namespace engine
