#pragma once

#include <span>
#include <stop_token>
#include <vector>

namespace platform {

/// The hops at which a listener's foot would fall, following changes of tempo. `novelty` has about
/// a hundred hops to the second. Gives none when asked to stop.
std::vector<int> TrackBeats(std::span<const float> novelty, const std::stop_token& stop);

}  // namespace platform
