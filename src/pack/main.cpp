#include <cstdlib>

#include "pack/build.h"
#include "pack/sprites.h"
#include "pack/tables.h"
#include "pack/texts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack CONTENT_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const pack::Path output = argv[2];
  const char* sharedCache = std::getenv("ORVANTA_PACK_CACHE");
  pack::Build build(argv[1], output,
                    sharedCache && *sharedCache ? pack::Path(sharedCache) : output / "pack-cache");

  pack::AddSprites(build);
  pack::AddTexts(build);
  pack::AddTables(build);

  const std::vector<std::string> faults = build.Run();
  for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
  return faults.empty() ? 0 : 1;
}
