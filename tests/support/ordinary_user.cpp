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
  const passwd* account = getpwnam(name_.c_str());
  if (!account) throw std::runtime_error("cannot make the user " + name_);
  uid_ = account->pw_uid;
  gid_ = account->pw_gid;
}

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
    if (lchown(entry.path().c_str(), uid_, gid_) != 0) {
      throw std::runtime_error("cannot chown " + entry.path().string());
    }
  }
}

}  // namespace support
