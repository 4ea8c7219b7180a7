#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// A player's own account on the machine, as a desktop's user has one: no privilege, and a limit
/// of 0 on the real-time priority that it may give its own threads (RLIMIT_RTPRIO), so that only
/// the desktop's real-time service can grant one. Made once and kept for the next tests.
class OrdinaryUser {
 public:
  OrdinaryUser();

  const std::string& Name() const { return name_; }
  uid_t Uid() const { return uid_; }
  /// What runs a command as this user: the words to put before it.
  std::vector<std::string> As() const;
  /// Gives `path`, and all that it holds, to this user.
  void Own(const std::filesystem::path& path) const;
  /// Lets this user pass through each folder above `path` that it may not, as a build that lies in
  /// root's home needs: an entry in the folder's access list for this user alone, which lets it
  /// pass and read nothing. The folders given so, to be given back with `Unreach`.
  std::vector<std::filesystem::path> Reach(const std::filesystem::path& path) const;
  void Unreach(const std::vector<std::filesystem::path>& folders) const;

 private:
  std::string name_ = "orvanta-player";
  uid_t uid_;
  gid_t gid_;
};

}  // namespace support
