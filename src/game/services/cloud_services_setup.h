#pragma once

#include "game/prelude.h"

#include "game/services/event_queue.h"

namespace platform {
class CloudFileStore;
}

namespace game {

/// Starts the cloud backend, and brings the remote configuration into the profile.
class CloudServicesSetup final : public Component {
 public:
  /// The name of the object in which the backend runs.
  static constexpr std::string_view kServicesObject = "CloudServices";
  /// What analytics are told of a download that never began.
  static constexpr const char* kFailedText = "the cloud services failed to start";

  /// Logs an error when there is none.
  static Handle<CloudServicesSetup> Instance();

  /// At most one of the two is ever set.
  static inline bool init = false;
  static inline bool failed = false;
  static inline platform::CloudFileStore* storage = nullptr;
  static inline EventQueue queue;

  /// A stage is being played, and the set-up holds still.
  bool mIsInGame = false;

 private:
  void OnCreate() override;
  void OnUserChanged(const std::string& current);
  Task TaskInit();
  Task FetchComplete();

  static inline Handle<CloudServicesSetup> sInstance;
  std::string user;
};

}  // namespace game
