#pragma once

#include <memory>
#include <string>

#include "support/child_process.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace support {

/// The desktop's real-time service as a player's desktop runs it, on a system bus of its own:
/// polkit decides whom it grants a priority to, and with no login manager here a rule of the
/// test's own stands in for the user's session, granting or refusing. Everything it starts stops
/// with it, and the rule goes, however the test ends short of a crash; one left by a crash is
/// removed by the next.
class RealTimeService {
 public:
  enum class Polkit { Grants, Refuses };
  /// With `running` false the bus and polkit are there and the service is not.
  RealTimeService(const OrdinaryUser& user, Polkit polkit, bool running = true);
  RealTimeService(const RealTimeService&) = delete;
  ~RealTimeService();

  /// The system bus's address, for DBUS_SYSTEM_BUS_ADDRESS.
  const std::string& Address() const { return address_; }
  /// Stops the service where it stands, so that it answers nothing until it is destroyed.
  void Stall();
  /// What the bus, polkit and the service have logged.
  std::string Output() const;

 private:
  /// Waits until `name` is owned on the bus.
  void Await(const std::string& name, const ChildProcess& owner) const;

  /// The polkit rule, which goes with this even when the constructor fails.
  struct Rule {
    std::filesystem::path path;
    Rule() = default;
    Rule(const Rule&) = delete;
    ~Rule();
  };

  TempFolder folder_;
  std::string address_;
  Rule rule_;
  std::unique_ptr<ChildProcess> bus_;
  std::unique_ptr<ChildProcess> polkit_;
  std::unique_ptr<ChildProcess> service_;
  bool stalled_ = false;
};

}  // namespace support
