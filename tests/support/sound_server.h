#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace support {

/// The two sound servers that Linux desktops run, and PipeWire with its native socket hidden from
/// the game (`PIPEWIRE_REMOTE` names one that does not exist), which then plays to it through its
/// PulseAudio protocol, as where the native connection is refused.
enum class ServerKind { PulseAudio, PipeWire, PipeWirePulse };

/// Whom a server runs as: the test's own user, or a player, with a session bus of the player's own
/// and the desktop's real-time service on the system bus at `systemBus`, as a desktop runs it.
struct ServerUser {
  const OrdinaryUser* user = nullptr;
  std::string systemBus;
};

/// A real sound server beside the test, whose only sink, "speakers", plays to nobody and can be
/// recorded. It has a home and a runtime folder of its own, and is stopped with the test however
/// that ends. Like a desktop's server, it takes a real-time priority where the machine grants one.
class RealSoundServer {
 public:
  RealSoundServer(const RealSoundServer&) = delete;
  virtual ~RealSoundServer() = default;

  /// What a program needs in its environment to play through this server.
  std::vector<std::string> Environment() const;
  /// What the sink plays for the next `seconds`, left and right in turn, at the mixer's rate.
  std::vector<float> Record(int seconds) const;
  /// The server's log, of every program that it is made of, since it was first started.
  std::string Output() const;

  /// Ends the server as a desktop does on an upgrade; its folders and their state stay.
  void Stop();
  /// Starts it again in the same runtime folder, and waits until it answers.
  void Start();
  /// Ends one of its programs, the `index`th started, and starts it again at once, as a desktop's
  /// upgrade does: the rest run on.
  void Restart(size_t index);
  bool Running() const { return !programs_.empty(); }

  /// The sample rate that the sink plays at.
  int Rate() const { return rate_; }
  ServerKind Kind() const { return kind_; }
  /// The processes of the programs that it is made of.
  std::vector<pid_t> Pids() const;

 protected:
  RealSoundServer(ServerKind kind, int rate, ServerUser as);

  const TempFolder& Folder() const { return folder_; }
  /// Starts the server once its folder is set up, on a session bus of its own where `session`.
  void Begin(bool session);
  bool HasSessionBus() const { return bus_ != nullptr; }
  /// False for a server that has no sink, and so no speakers to wait for.
  bool sink_ = true;
  /// Starts the programs that the server is made of, in order.
  virtual void Launch() = 0;
  /// Starts one program, in the server's home and runtime folder, and keeps it until `Stop`.
  ChildProcess& Run(std::vector<std::string> command);

 private:
  ServerKind kind_;
  int rate_;
  ServerUser as_;
  TempFolder folder_;
  /// The session's bus outlives a restart of the server, as a desktop's does.
  std::unique_ptr<ChildProcess> bus_;
  std::vector<std::unique_ptr<ChildProcess>> programs_;
  /// What each of them was started with.
  std::vector<std::vector<std::string>> commands_;
  /// The output of programs that have been stopped.
  std::string stopped_;
};

/// PulseAudio, with a null sink; or with none, as a server between two sound cards, or whose
/// card's profile is off, answers: it takes a connection and refuses every stream. Run as a
/// player, on the player's session bus.
class PulseServer final : public RealSoundServer {
 public:
  explicit PulseServer(int rate = 44100, ServerUser as = {}, bool sink = true);
  ~PulseServer() override { Stop(); }

 private:
  void Launch() override;
};

/// PipeWire as a desktop runs it: the server, its session manager and its PulseAudio protocol,
/// on a D-Bus session of their own, with a null sink that the session manager makes, as it makes a
/// desktop's cards, and a graph at its rate. With a `quantum`, the graph runs in pieces of that
/// many frames whatever its clients ask for, as when another program holds it there; otherwise its
/// clients choose, as they do on a quiet desktop.
class PipeWireServer final : public RealSoundServer {
 public:
  PipeWireServer(int rate = 44100, int quantum = 0, ServerUser as = {}, bool nativeHidden = false);
  ~PipeWireServer() override { Stop(); }

  /// Restarts the session manager alone: the streams that it linked lose their links until it is
  /// back and links them again.
  void RestartSessionManager() { Restart(1); }

 private:
  void Launch() override;
};

/// Either server, started; PulseAudio has no quantum.
std::unique_ptr<RealSoundServer> StartSoundServer(ServerKind kind, int rate = 44100,
                                                  int quantum = 0, ServerUser as = {});
/// "PulseAudio", "PipeWire" or "PipeWirePulse".
std::string Name(ServerKind kind);

/// The lengths in samples of the runs of digital silence, a millisecond long and more, that break
/// into sound: the game's own silences come after a fade, as when the home page's song fades out
/// to nothing before it starts again.
std::vector<int> DropOuts(const std::vector<float>& stereo);

}  // namespace support
