/*
 * Times the import of a song into the game against a bare decode of the same file. The MP3 is
 * written once to a temporary folder and renamed at the start of each round, which then decodes it
 * and imports it. Only the import counts as the iteration's time; both totals feed the counters.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "shared_game.h"
#include "support/mp3_file.h"
#include "support/shortcuts.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kSongSeconds = 240;

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Decode(const Path& song) {
  const AudioClipRef clip = *AudioClip::FromFile(song);
  std::vector<float> piece(1 << 14);
  // One buffer of 16,384 floats is filled again and again until a read brings nothing, so the
  // decoded song is never held whole.
  for (AudioDecoder decoder(*clip); decoder.Read(piece) > 0;) benchmark::DoNotOptimize(piece);
}

/// From choosing a 4-minute MP3 to its stage file, beside decoding it alone.
void ImportSong(benchmark::State& state) {
  support::Player& player = SharedGame::Get().player;
  const support::TempFolder folder;
  Path song = folder / "song.mp3";
  if (!player.Menu() ||
      !support::WriteMp3(song, support::BuiltInSong("ode_to_joy", kSongSeconds))) {
    return state.SkipWithError("the song could not be made");
  }
  double decoding = 0, importing = 0;
  int round = 0;
  for (auto _ : state) {
    // Under a new name, so that the game has to read it again.
    const Path before = std::exchange(song, folder / fmt::format("song {}.mp3", ++round));
    rename(before, song);
    decoding += SecondsOf([&] { Decode(song); });
    const double seconds = SecondsOf([&] {
      if (!support::ImportSong(player, song)) state.SkipWithError("the import failed");
    });
    state.SetIterationTime(seconds);
    importing += seconds;
  }
  state.counters["decode_ms"] = 1000 * decoding / round;
  // A ratio of totals: 2 s of decoding and 6 s of importing give 3.
  state.counters["times_decode"] = importing / decoding;
}
BENCHMARK(ImportSong)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
