/*
 * Opens arbitrary bytes as a song archive; an archive that is refused passes.
 */
#include "game/data/downloads/song_download.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)game::OpenSongArchive("song", std::string(input));
  return 0;
}
