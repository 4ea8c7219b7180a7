/*
 * Makes Ogg Vorbis files from scores. Record arranges the score and writes its MIDI at once,
 * because the digest depends on them, but leaves synthesis, mastering and encoding to a maker.
 * That maker runs Render, which passes the audio from Synthesize through Master to EncodeVorbis.
 * AddSounds does this for the sources under "sounds" and registers the results with the build.
 */
#include "pack/music/recording.h"

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "pack/music/mastering.h"
#include "pack/music/midi.h"
#include "pack/tool.h"

namespace pack {
namespace {

// Goes into the digest. A change to the synthesizer's options, the mastering or the encoding
// leaves the MIDI as it was, so it needs a new text here to get a new digest.
constexpr std::string_view kRecipe = "recording 1";
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kRingSeconds = 2;
// The synthesizer sounds each note about this long after its time.
constexpr size_t kLatencyFrames = kSampleRate * 4 / 1000;

Result<Audio> Synthesize(const std::string& midi) {
  const Scratch scratch;
  if (auto written = WriteFile(scratch / "in.mid", midi); !written)
    return Failure{written.Reason()};
  std::vector<std::string> command =
      Words(fmt::format("fluidsynth -n -i -q -r {} -g 0.5 -T raw -O float -E cpu -C 0 "
                        "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
                        "-o synth.reverb.room-size=0.62 -o synth.reverb.damp=0.35 "
                        "-o synth.reverb.width=0.9 -o synth.reverb.level=0.7",
                        kSampleRate));
  // These are added one by one because Words would split a path that contains a blank.
  command.insert(command.end(), {"-F", scratch / "out.raw", kSoundFont, scratch / "in.mid"});
  const auto printed = RunTool(command);
  if (!printed) return Failure{printed.Reason()};

  // It exits with 0 even when it has no sound font.
  const auto raw = ReadFile(scratch / "out.raw");
  // The size must exceed the skipped frames, or the unsigned subtraction below would wrap. At
  // 44100 Hz those are 176 frames, 1408 bytes.
  if (!raw || raw->size() <= kLatencyFrames * sizeof(Frame) ||
      printed->find("error") != printed->npos || !FileExists(kSoundFont)) {
    return Failure{fmt::format("fluidsynth made no sound: {}", Trim(*printed))};
  }
  Audio audio(raw->size() / sizeof(Frame) - kLatencyFrames);
  // The raw output is interleaved stereo floats in the processor's byte order, which is how Frame
  // lies in memory.
  std::memcpy(audio.data(), raw->data() + kLatencyFrames * sizeof(Frame),
              audio.size() * sizeof(Frame));
  return audio;
}

Result<std::string> EncodeVorbis(const Audio& audio) {
  const Scratch scratch;
  SF_INFO format{
      .samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open((scratch / "out.ogg").c_str(), SFM_WRITE, &format), sf_close);
  if (!file) return Failure{sf_strerror(nullptr)};

  // The encoder puts each write on the stack, so a whole song at once would overflow it.
  constexpr size_t kChunk = 4096;
  for (size_t i = 0; i < audio.size(); i += kChunk) {
    const auto count = sf_count_t(std::min(kChunk, audio.size() - i));
    // The count is in frames, not floats; the call reads left and right alternately from the
    // address of the first `left`.
    if (sf_writef_float(file.get(), &audio[i].left, count) != count) {
      return Failure{sf_strerror(file.get())};
    }
  }
  // Closing the file writes out what the encoder still holds, so it must come before the reading.
  file.reset();
  return ReadFile(scratch / "out.ogg");
}

Result<std::string> Render(const std::string& midi, double seconds, double loudness, bool loop) {
  auto audio = Synthesize(midi);
  if (!audio) return Failure{audio.Reason()};
  // Cuts or pads with silence to the exact length. A loop must keep that length to meet its own
  // start, which is why it skips TrimTail.
  audio->resize(std::lround(seconds * kSampleRate));
  Master(*audio, loudness);
  if (!loop) TrimTail(*audio);
  return EncodeVorbis(*audio);
}

}  // namespace

Recording Record(const Build& build, const Source& source, const Score& score) {
  const double seconds = score.Length() + (score.loop ? 0 : kRingSeconds);
  const std::string midi = WriteMidi(Arrange(score), seconds);
  const std::string digest =
      Digest({kRecipe, midi, fmt::format("{} {}", score.loudness, score.loop)});
  // Captures copies, since the maker may run after the arguments here are gone.
  const auto make = [=, loudness = score.loudness, loop = score.loop]() -> Result<std::string> {
    auto file = Render(midi, seconds, loudness, loop);
    if (!file) return source.Fault(file.Reason());
    return file;
  };
  return {digest, build.Cached(digest, make)};
}

void AddSounds(Build& build, const Palette& palette) {
  for (const Source& source : build.Sources("sounds", ".abc")) {
    const auto score = ParseScore(source, palette);
    if (!score) {
      build.Fail(score.Reason());
      // Goes on to the next file, so one build reports the faults of several scores.
      continue;
    }
    const Recording recording = Record(build, source, *score);
    build.Add(fmt::format("data/sounds/{}.ogg", source.path.stem().string()), recording.digest,
              recording.make);
  }
}

}  // namespace pack
