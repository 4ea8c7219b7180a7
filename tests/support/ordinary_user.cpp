/*
 * Keeps an unprivileged account on the machine, and builds the command prefix that runs a program
 * under it. Files can be handed over to it, and folders on the way to them opened for it and
 * closed again. Making the account, changing owners and switching user need the rights of root.
 */
#include "support/ordinary_user.h"

#include <pwd.h>
#include <unistd.h>

#include <stdexcept>

#include "support/child_process.h"

namespace support {

OrdinaryUser::OrdinaryUser() {
  if (!getpwnam(name_.c_str())) {
    ChildProcess make(
        {"useradd", "--user-group", "--no-create-home", "--shell", "/usr/sbin/nologin", name_});
    make.Wait();
  }
  // Looked up again whether or not it was just made: this, not the exit status of `useradd`,
  // decides success.
  const passwd* account = getpwnam(name_.c_str());
  if (!account) throw std::runtime_error("cannot make the user " + name_);
  uid_ = account->pw_uid;
  gid_ = account->pw_gid;
}

// Each tool sets its part and then runs the words after it, so the real-time limit is in place
// before the user changes. The command to run is appended to the result.
std::vector<std::string> OrdinaryUser::As() const {
  // A user's own processes hold no capability, so the limit is all that stands in their way.
  return {"prlimit",
          "--rtprio=0",
          "setpriv",
          "--reuid=" + std::to_string(uid_),
          "--regid=" + std::to_string(gid_),
          "--init-groups",
          "--inh-caps=-all"};
}

void OrdinaryUser::Own(const std::filesystem::path& path) const {
  if (chown(path.c_str(), uid_, gid_) != 0)
    throw std::runtime_error("cannot chown " + path.string());
  if (!is_directory(path)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    // Changes a symbolic link itself, not its target, so files outside `path` keep their owner.
    if (lchown(entry.path().c_str(), uid_, gid_) != 0) {
      throw std::runtime_error("cannot chown " + entry.path().string());
    }
  }
}

std::vector<std::filesystem::path> OrdinaryUser::Reach(const std::filesystem::path& path) const {
  std::vector<std::filesystem::path> given;
  for (auto folder = std::filesystem::absolute(path).parent_path();;
       folder = folder.parent_path()) {
    std::vector<std::string> pass = As();
    pass.insert(pass.end(), {"test", "-x", folder.string()});
    // Asks as the user whether it may pass, and notes a folder when it was refused and the entry
    // was then added. `Unreach` so leaves alone the folders that were open already. Below a closed
    // folder the test fails as well, whatever the inner folder allows.
    if (ChildProcess(pass).Wait() != 0 &&
        ChildProcess({"setfacl", "--modify", "u:" + name_ + ":x", folder.string()}).Wait() == 0) {
      given.push_back(folder);
    }
    // Checked after the work, so the root folder is tried too; its parent is itself, and the loop
    // would not end otherwise.
    if (folder == folder.root_path()) break;
  }
  return given;
}

void OrdinaryUser::Unreach(const std::vector<std::filesystem::path>& folders) const {
  for (const auto& folder : folders) {
    ChildProcess({"setfacl", "--remove", "u:" + name_, folder.string()}).Wait();
  }
}

}  // namespace support
