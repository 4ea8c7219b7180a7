#pragma once

#include <atomic>

#include "game/prelude.h"
#include "game/stage/snake/snake_geometry.h"

namespace game {

class SnakeStageController;

/// Builds a snake section: its geometry on a worker, then its objects over a few frames.
class SnakeStageCreater final : public Component {
 public:
  /// Shared by the worker, the creator and whoever waits for the section.
  struct Data : SnakeGeometry {
    /// The worker sets this last.
    std::atomic<bool> computeFinish = false;
    /// The section cannot be played.
    bool failed = false;
    /// The creator is done, with `ssc` or without.
    bool finish = false;
    Handle<SnakeStageController> ssc;
  };

  static void GenerateAsyn(std::shared_ptr<Data> data, SectionPlan plan, TimePoints list);
  /// The worker's part.
  static void ComputeData(Data& data, int angle, float moveSpeed, const SectionPlan& plan,
                          TimePoints list);
  static void CreatePathMesh(Data& data, Object& root);
  static void CreateLineMesh(Data& data, Object& root);
  static std::shared_ptr<Material> matPath();
  static std::shared_ptr<Material> matLine();

 private:
  Task TaskGenerate(std::shared_ptr<Data> data, SectionPlan plan, TimePoints list);

  Job worker_;
};

}  // namespace game
