/*
 * Tries the input as a stage name and then as a song: checked as MP3, decoded, searched for onsets
 * and given taps, ending quietly where a step refuses it.
 */
#include "game/modes/diy/diy_stage_file.h"
#include "platform/beats/beat_analysis.h"
#include "platform/music/mp3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  game::DIYStageName::Parse(bytes);
  if (!platform::CheckMp3(bytes)) return 0;
  const auto clip = engine::AudioClip::FromBytes("song", bytes);
  if (!clip) return 0;
  if (const auto onsets = platform::FindOnsets(**clip)) {
    game::SelectTaps(*onsets, (*clip)->Frames(), (*clip)->Length());
  }
  return 0;
}
