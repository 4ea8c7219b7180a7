/*
 * Keeps one shared list of listener wrappers per event name. Removal only clears an entry's owner;
 * the dead entry stays in its list until the next Add for that name sweeps it out. Walk holds on
 * to the list it found, so listeners may add or remove others during a raise.
 */
#include "game/core/events/event_handler.h"

#include <ranges>

namespace game {

void EventHandler::Add(const Channel& channel, Entry entry) {
  entry->scope = channel.scope;
  // A scope whose object has gone also reads as empty, so this flag keeps such a listener from
  // passing for a global one.
  entry->global = !channel.scope;

  // A raise keeps the list that it began with, so a list in use is replaced and not changed.
  auto& list = Table()[channel.name];
  // The count is 0 for a new name and above 1 while a walk holds the list.
  if (list.use_count() != 1) {
    list = list ? std::make_shared<Entries>(*list) : std::make_shared<Entries>();
  }
  // The wrappers of listeners that have gone are kept for new ones, unless a raise still holds
  // them.
  for (auto other = list->begin(); other != list->end();) {
    if (Living(**other)) {
      ++other;
      continue;
    }
    Entry gone = std::move(*other);
    other = list->erase(other);
    if (gone.use_count() == 1) gone->ReturnInvokable(std::move(gone));
  }
  list->push_back(std::move(entry));
}

void EventHandler::Remove(const Channel& channel, Lifetime owner, const MethodId& method) {
  const auto list = Table().find(channel.name);
  if (list == Table().end()) return;
  for (const Entry& entry : *list->second) {
    if (entry->owner == owner && Hears(*entry, channel) && (!method || entry->method == method)) {
      // Copied lists share the entry, so a raise under way skips it too.
      entry->owner = {};
      return;
    }
  }
}

void EventHandler::Walk(const Channel& channel,
                        const std::function<void(InvokableActionBase&)>& call) {
  const auto found = Table().find(channel.name);
  if (found == Table().end()) return;
  const std::shared_ptr<const Entries> list = found->second;
  for (const auto& entry : std::views::reverse(*list)) {
    if (Hears(*entry, channel)) Guarded([&] { call(*entry); });
  }
}

int EventHandler::ListenerCount() {
  int count = 0;
  for (const auto& [name, list] : Table()) {
    for (const Entry& entry : *list) count += Living(*entry);
  }
  return count;
}

bool EventHandler::Living(const InvokableActionBase& entry) {
  return entry.owner.Alive() && (entry.global || entry.scope);
}

bool EventHandler::Hears(const InvokableActionBase& entry, const Channel& channel) {
  return Living(entry) && entry.scope == channel.scope;
}

std::unordered_map<std::string_view, std::shared_ptr<EventHandler::Entries>>&
EventHandler::Table() {
  static std::unordered_map<std::string_view, std::shared_ptr<Entries>> table;
  return table;
}

}  // namespace game
