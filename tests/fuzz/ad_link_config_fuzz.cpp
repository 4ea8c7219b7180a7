/*
 * Aborts if an accepted configuration's source name, joined to the cache directory, would land
 * outside it.
 */
#include "game/ads/cross_promotion/ad_link_config.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const auto config = game::ParseAdLinkConfig({data, size});
  if (config && (engine::Path("cache") / config->sourceName).parent_path() != "cache") std::abort();
  return 0;
}
