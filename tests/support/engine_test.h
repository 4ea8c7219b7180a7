#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace support {

/// A test that makes objects: it leaves the world empty again.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { engine::Loop::Shutdown(); }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::Loop::Step(1 / 60.0);
  }
};

}  // namespace support
