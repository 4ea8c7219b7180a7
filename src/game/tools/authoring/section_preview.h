#pragma once

#include "game/prelude.h"
#include "game/tools/authoring/authored_section.h"

namespace game {

/// Plays an authored section as a stage of its own, once the game has started, and ends the program
/// when the player leaves it. The stage clock starts at 0 at the window's start. It changes the
/// profile, so it is for a throwaway one.
class SectionPreview final : public Component {
 public:
  /// The order has its end filled in, and is known to build. The song starts at `songStart` on the
  /// window's clock; without a song the section plays in silence.
  SectionPreview(SectionOrder order, Path song, float songStart);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Task Run();
  Result<> LoadStage();
  void EndAtWindowEnd() const;

  SectionOrder order_;
  Path song_;
  float songStart_;
};

}  // namespace game
