#pragma once

// What every game file may take for granted.
#include "engine/engine.h"
#include "kit/kit.h"

namespace game {
using namespace engine;
}
