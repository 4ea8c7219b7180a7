/*
 * Runs the pack tool: it queues every kind of product on one `Build`, then lets `Run` make them.
 * The exit code is 0 when all went well, 1 after any fault and 2 for wrong arguments.
 */
#include <cstdlib>

#include "pack/build.h"
#include "pack/music/recording.h"
#include "pack/sprites.h"
#include "pack/stages/stages.h"
#include "pack/tables.h"
#include "pack/texts.h"
#include "pack/video/videos.h"

namespace {

void AddMusic(pack::Build& build) {
  // Stages and sounds both need the palette, so a bad one is reported once and the other products
  // still go ahead.
  const auto source = build.Read("palette.txt");
  if (!source) return build.Fail(source.Reason());
  const auto palette = pack::ParsePalette(*source);
  if (!palette) return build.Fail(palette.Reason());
  pack::AddStages(build, *palette);
  pack::AddSounds(build, *palette);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack CONTENT_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const pack::Path output = argv[2];
  // Set but empty counts as not set.
  const char* sharedCache = std::getenv("ORVANTA_PACK_CACHE");
  pack::Build build(argv[1], output,
                    sharedCache && *sharedCache ? pack::Path(sharedCache) : output / "pack-cache");

  // The slowest products come first, so that no core is left with one at the end.
  pack::AddVideos(build);
  AddMusic(build);
  pack::AddSprites(build);
  pack::AddTexts(build);
  pack::AddTables(build);

  const std::vector<std::string> faults = build.Run();
  for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
  return faults.empty() ? 0 : 1;
}
