#pragma once

#include "game/prelude.h"

namespace game {

/// Reports the arrival of a reminder, and a tap on one, to analytics.
class AndroidCallback final : public Component {
 public:
  static inline Handle<AndroidCallback> instance;

  void OnPushMsgClick(const std::string& eventId);
  void OnPushMsgReceive(const std::string& eventId);

 private:
  void OnStart() override;
};

}  // namespace game
