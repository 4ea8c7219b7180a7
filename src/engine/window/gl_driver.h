#pragma once

namespace engine {

/// Whether the current context's driver draws in software, on the processor. Such drivers accept
/// a swap interval without keeping to it, draw a frame in full before its calls return, and keep
/// a window's rows top first.
bool DrawsInSoftware();

}  // namespace engine
