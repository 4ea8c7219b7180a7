#pragma once

namespace engine {

/// Lowers the priority of every thread of the process but the calling one. Called once the window's
/// GL context is made and before any other thread of ours starts, it reaches the graphics driver's
/// own threads: software GL's rasteriser and its queues.
void LowerDriverThreads();

}  // namespace engine
