#pragma once

#include "game/prelude.h"

namespace game {

class MonoTimer;
class PlayerData;

/// Gives spent hearts back, one every two minutes of the wall clock, also while the game is closed.
class EnergyReply final : public Component {
 public:
  static constexpr int replyInterval = 120;

  /// Resumes from the stored step. Called once, when the item bar exists.
  void Init();
  /// Starts a new step now.
  void StartReply();
  /// Goes on with the stored step, unless it is running.
  void ContinueReply();
  void StopReply();

  /// The countdown, as "mm:ss".
  const std::string& GetRemainTime() const { return cacheRemainStr; }
  const std::string& UpdateRemainTime(TimeSpan left);

 private:
  void Update() override;
  void OnStepEnd(DateTime end);
  void OnTick(TimeSpan left);

  static inline Handle<MonoTimer> timer;
  Handle<PlayerData> playerData;
  TimeSpan interval = TimeSpan::FromSeconds(replyInterval);
  /// When the running step began.
  DateTime finishTime;
  std::string cacheRemainStr = "00:00";
  bool heartsCounted_ = true;
};

}  // namespace game
