/*
 * Holds analytics events in order of arrival until Replay hands them to an SDK.
 */
#include "game/services/event_queue.h"

namespace game {

void EventQueue::Add(const std::string& name, const EventParams& params) {
  eventNameList.push_back(name);
  parList.push_back(params);
}

void EventQueue::Replay(platform::Sdk& sdk) {
  // The queue is emptied before sending, so an event added meanwhile is kept for later.
  const EventQueue waiting = std::exchange(*this, {});
  for (size_t i = 0; i < waiting.eventNameList.size(); ++i) {
    sdk.Send(waiting.eventNameList[i], waiting.parList[i]);
  }
}

}  // namespace game
