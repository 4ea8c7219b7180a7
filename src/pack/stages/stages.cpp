/*
 * Walks the catalogue and adds each stage's file, recording and cover to the build, collecting the
 * scores on the way. The stage table comes last, because its rows need those scores, and it is
 * written only if every song succeeded. Faults are reported to the build stage by stage, so one
 * bad song doesn't stop the others from being processed.
 */
#include "pack/stages/stages.h"

#include "pack/archive.h"
#include "pack/music/recording.h"
#include "pack/sprites.h"
#include "pack/stages/catalogue.h"
#include "pack/stages/chart.h"
#include "pack/tables.h"

namespace pack {
namespace {

Result<Score> AddSong(Build& build, const Listing& stage, const Palette& palette) {
  const auto source = build.Read(fmt::format("songs/{}.abc", stage.song));
  if (!source) return Failure{source.Reason()};
  auto score = ParseScore(*source, palette);
  if (!score) return score;
  // The chart is made before any output is added, so a song that cannot be charted adds neither a
  // stage file nor a recording.
  const auto chart = MakeChart(*score);
  if (!chart) return source->Fault(chart.Reason());

  const Path folder = stage.builtIn ? "data" : "cloud/Resources";
  build.AddBytes(folder / fmt::format("stage/stage_{}", stage.id), StageFile(*chart));
  const Recording recording = Record(build, *source, *score);
  const std::string fileName = stage.song + ".ogg";
  // A built-in song is added as a plain .ogg; any other is wrapped in an archive that holds it
  // under that file name.
  if (stage.builtIn) {
    build.Add(folder / "sounds" / fileName, recording.digest, recording.make);
  } else {
    build.Add(folder / "clips" / stage.song, recording.digest, Archiver(fileName, recording.make));
  }
  return score;
}

void AddCover(Build& build, const Listing& stage) {
  const auto drawing = build.Read(fmt::format("covers/{}.svg", stage.song));
  if (!drawing) return build.Fail(drawing.Reason());
  build.Add(fmt::format("cloud/Resources/img/spr_stage_{}", stage.id), RasterDigest(*drawing),
            Archiver(fmt::format("spr_Stage_{}.png", stage.id), Rasterizer(build, *drawing)));
}

}  // namespace

void AddStages(Build& build, const Palette& palette) {
  const auto source = build.Read("stages.txt");
  if (!source) return build.Fail(source.Reason());
  const auto catalogue = ParseCatalogue(*source);
  if (!catalogue) return build.Fail(catalogue.Reason());

  std::vector<Score> scores;
  for (const Listing& stage : catalogue->stages) {
    if (auto score = AddSong(build, stage, palette)) {
      scores.push_back(*std::move(score));
    } else {
      build.Fail(score.Reason());
    }
    // Runs even when the song has failed, so that a fault in the cover is reported too.
    AddCover(build, stage);
  }
  // A failed song leaves no gap in scores, so later scores would be paired with the wrong stages.
  if (scores.size() < catalogue->stages.size()) return;

  const std::string table = StageTable(*catalogue, scores);
  AddSharedTable(build, "stage_config_android_200116.txt", table);
  AddSharedTable(build, "stage_config_test.txt", table);
}

}  // namespace pack
