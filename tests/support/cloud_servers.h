#pragma once

#include <sys/types.h>

#include "support/temp_folder.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace support {

/// A file of the cloud folder that the build makes, such as "Resources/clips/canon".
std::string CloudFile(const std::string& path);

/// Serves the cloud folder on loopback, and gets the files that it is told to wrong.
class FaultyServer {
 public:
  enum class Fault {
    None,
    NotFound,
    /// These are there when asked after, and go wrong when they are fetched.
    ServerError,
    CutConnection,
    Stall,
    IgnoredRange,
    WrongRange,
    RangeNotSatisfiable,
    ShortLength,
    /// Points to the same file on this machine's disk.
    RedirectToDisk,
    /// Does not even say whether the file is there, until the fault is lifted.
    Silence,
  };

  FaultyServer();
  ~FaultyServer();

  std::string Url() const;
  void Set(const std::string& path, Fault fault);
  void Replace(const std::string& path, std::string bytes);
  /// How many requests are being kept waiting.
  int Stalled() const { return stalled_; }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response);
  Fault FaultOf(const std::string& path);
  void HoldWhile(const std::string& path, Fault fault);

  std::mutex mutex_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, std::string> replaced_;
  std::atomic<int> stalled_ = 0;
  std::atomic<bool> closing_ = false;
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::jthread thread_;
};

/// A real nginx on loopback, serving the cloud folder. A song that is fetched from its first byte
/// comes slowly, so that it can be interrupted.
class Nginx {
 public:
  Nginx();
  ~Nginx();

  std::string Url() const;
  void Replace(const std::string& path, const std::string& bytes);
  /// A line for each finished request: method, path, range and status.
  std::string AccessLog() const;

 private:
  TempFolder folder_;
  int port_;
  pid_t process_;
};

}  // namespace support
