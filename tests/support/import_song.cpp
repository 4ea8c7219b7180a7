#include "support/shortcuts.h"

namespace support {

// TODO: comes with the DIY mode.
engine::Result<engine::Path> ImportSong(Player&, const engine::Path&) {
  return engine::Failure{"no DIY mode"};
}

}  // namespace support
