#include "support/sound_alone.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace support {

// A lock on a file that every test of the machine sees, which ends with the process however it
// ends.
SoundAlone::SoundAlone()
    : file_(open((std::filesystem::temp_directory_path() / "orvanta-sound-tests.lock").c_str(),
                 O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  if (file_ >= 0) flock(file_, LOCK_EX);
}

SoundAlone::~SoundAlone() {
  if (file_ >= 0) close(file_);
}

}  // namespace support
