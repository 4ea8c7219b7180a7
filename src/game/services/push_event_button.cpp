/*
 * Sends analytics events to three services. Every form of PushEvent ends in the overload that
 * takes a modifiable map, which adds the user type and delivers to each service in turn. A service
 * that is not ready yet has its events put in its own queue. The other helpers assemble names and
 * parameters, and as a component the class sends one event per click.
 */
#include "game/services/push_event_button.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/cloud_services_setup.h"
#include "game/services/sdk_setup.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Services;

std::string UserType() { return Game().GetUserInfo(); }

// The flag and the queue must belong to the same service as the sdk.
void Deliver(platform::Sdk& sdk, bool ready, EventQueue& queue, const std::string& name,
             const EventParams& params) {
  ready ? sdk.Send(name, params) : queue.Add(name, params);
}

void LogEvent(const std::string& name, const EventParams& params) {
  Log::Warning("[PushEvent] {}", name);
  for (const auto& [key, value] : params) Log::Warning("[PushEvent] Param -> {}:{}", key, value);
}

// The user type is left out here because PushEvent adds it.
EventParams ClipParams(int stageID, const std::string& trigger) {
  return {{"stageID", std::to_string(stageID)},
          {"p", trigger},
          {"lan", Services::Current().device->Language()},
          {"net", PushEventButton::GetNetState()}};
}

}  // namespace

// Index 1 of "A, B,C" drops "A," and trims " B" to "B". Past the last comma, find gives npos and
// npos + 1 is 0, so nothing more is removed and a too large index yields the last name.
std::string EventNames::NameAt(std::string_view commaSeparated, int index) {
  for (; index > 0; --index) commaSeparated.remove_prefix(commaSeparated.find(',') + 1);
  return std::string(Trim(commaSeparated.substr(0, commaSeparated.find(','))));
}

void PushEventButton::PushEvent(const EventName& eventStr, const EventParams& dict) {
  // The copy keeps the caller's map unchanged and, being modifiable, selects the other overload;
  // passing dict itself would call this one again without end.
  EventParams own = dict;
  PushEvent(eventStr, own);
}

void PushEventButton::PushEvent(const EventName& eventStr, EventParams& dict) {
  // A user type that the caller has set is kept.
  if (!dict.contains("u")) dict["u"] = UserType();
  const Services& services = Services::Current();
  const std::string& name = eventStr.text;
  // An exception from the logging or from either of these two deliveries is logged here, so the
  // cloud delivery below still takes place.
  try {
    if (Facade::PushEventLogEnabled()) LogEvent(name, dict);
    Deliver(*services.analytics, AnalyticsSdkSetup::init, AnalyticsSdkSetup::queue, name, dict);
    Deliver(*services.attribution, AttributionSetup::inited, AttributionSetup::queue, name, dict);
  } catch (const std::exception& error) {
    Log::Info("[PushEvent] PushEventError:{}", error.what());
  }
  Deliver(*services.cloudAnalytics, CloudServicesSetup::init, CloudServicesSetup::queue, name,
          dict);
}

void PushEventButton::PushEvent(const std::string& p, const std::string& a, const std::string& ad,
                                const EventName& type) {
  PushEvent(type, {{"p", p}, {"a", a}, {"u", UserType()}, {"ad", ad}});
}

void PushEventButton::PushEvent4AD(AdButton button, std::string addStr4Button,
                                   const std::string& result) {
  const EventParams base{{"u", UserType()}, {"r", result}};
  EventParams own = base;
  // For this button the addition travels as "sid" and is emptied, so the event name stays bare.
  // For the others it is appended to the name.
  if (button == AdButton::AD_UNLOCK_STAGE) own["sid"] = std::exchange(addStr4Button, {});
  const std::string name = Name(button) + addStr4Button;
  PushEvent(name, own);
  // This button reports its own event and skips the two general ones.
  if (button == AdButton::ADInsert207) return;

  // Starting from base, not own, keeps "sid" out of the general event.
  EventParams anyAd = base;
  anyAd["p"] = name;
  PushEvent(PushEventType::AD, anyAd);
  PushEvent(PushEventType::AD_buttonclick, {{"p", name}});
}

void PushEventButton::PushEventClipRequest(int stageID, const std::string& trigger) {
  PushEvent(PushEventType::ClipRequest, ClipParams(stageID, trigger));
}

void PushEventButton::PushEventClipRequsetSuccess(int stageID, const std::string& trigger,
                                                  int time) {
  EventParams params = ClipParams(stageID, trigger);
  params["time"] = std::to_string(time);
  PushEvent(PushEventType::ClipRequsetSuccess, params);
}

void PushEventButton::PushEventClipRequsetFailed(int stageID, const std::string& trigger,
                                                 const std::string& msg, int time) {
  EventParams params = ClipParams(stageID, trigger);
  params["time"] = std::to_string(time);
  params["info"] = msg;
  PushEvent(PushEventType::ClipRequestFailed, params);
}

// Going from level 3 to 4 sends "l" as 4 and "o2n" as "3-4".
void PushEventButton::PushUserLevel(int old, int lv) {
  PushEvent("Level",
            {{"u", UserType()}, {"l", std::to_string(lv)}, {"o2n", fmt::format("{}-{}", old, lv)}});
}

void PushEventButton::PushEvent4TopPlayButton(int stageID) {
  PushEvent("TopPlay", {{"u", UserType()}, {"p", std::to_string(stageID)}});
}

void PushEventButton::PushOpenGameEvent(const std::string& opentype) {
  // Integer division reports the balance in whole hundreds: 250 gives 2, and 99 gives 0.
  const int hundreds = Profile().Diamond() / 100;
  PushEvent("Open", {{"o", opentype}, {"u", UserType()}, {"d", std::to_string(hundreds)}});
}

std::string PushEventButton::GetNetState() {
  switch (Services::Current().network->Reach()) {
    case platform::Reachability::None: return "NULL";
    case platform::Reachability::Carrier: return "3g/4g";
    case platform::Reachability::LocalArea: return "wifi";
  }
  // Reached when the service returns a value outside the three cases.
  return "ERROR";
}

void PushEventButton::PushEvent() {
  EventParams params;
  if (!panel.empty()) params["p"] = panel;
  params["a"] = "1";
  params["u"] = UserType();
  // The number and the addition are joined without a separator: ad501 with "x" gives "501x".
  params["ad"] = std::to_string(static_cast<int>(ad)) + adAdd;
  PushEvent(eventType == PushEventType::AD ? "ADClick" : Name(eventType), params);
}

void PushEventButton::OnStart() {
  // An owner without a Control gets no handler, and PushEvent can still be called directly.
  if (Control* button = Owner().Get<Control>()) button->onClick.Add(*this, [this] { PushEvent(); });
}

}  // namespace game
