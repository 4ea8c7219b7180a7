#pragma once

#include <bit>

#include "game/prelude.h"

#include "game/core/events/event_const.h"

namespace game {

/// A listener that can hear an event raised with `Args`: a method of `Owner`, or any callable.
template <class Listener, class Owner, class... Args>
concept ListenerOf =
    (std::is_member_function_pointer_v<Listener> ? std::is_invocable_v<Listener, Owner&, Args&...>
                                                 : std::is_invocable_v<Listener&, Args&...>);

/// The event bus. A raise calls the last registered listener first; a listener ends with its owner.
///
///     EventHandler::RegisterEvent(EventConst::OnGotCup, *this, &Hud::OnGotCup);
///     EventHandler::ExecuteEvent(EventConst::OnGotCup, 2, true);
///
/// A listener is a method of the owner or any callable. With an object in front of the event, it
/// hears only raises on that object.
class EventHandler {
 public:
  template <class... Args, class Owner, ListenerOf<Owner, Args...> Listener>
  static void RegisterEvent(Event<Args...> event, Owner& owner, Listener listener) {
    Add({{}, event.name}, Wrap<Args...>(owner, std::move(listener)));
  }
  template <class... Args, class Owner, ListenerOf<Owner, Args...> Listener>
  static void RegisterEvent(const Object& object, Event<Args...> event, Owner& owner,
                            Listener listener) {
    Add({object, event.name}, Wrap<Args...>(owner, std::move(listener)));
  }

  /// Removes the owner's earliest listener of the event; with `method`, its earliest of that one.
  template <class... Args, class Method = std::nullptr_t>
  static void UnregisterEvent(Event<Args...> event, const Tracked& owner, Method method = {}) {
    Remove({{}, event.name}, owner.Life(), Identify(method));
  }
  template <class... Args, class Method = std::nullptr_t>
  static void UnregisterEvent(const Object& object, Event<Args...> event, const Tracked& owner,
                              Method method = {}) {
    Remove({object, event.name}, owner.Life(), Identify(method));
  }

  template <class... Args>
  static void ExecuteEvent(Event<Args...> event, std::type_identity_t<Args>... args) {
    Raise<Args...>({{}, event.name}, args...);
  }
  template <class... Args>
  static void ExecuteEvent(const Object& object, Event<Args...> event,
                           std::type_identity_t<Args>... args) {
    Raise<Args...>({object, event.name}, args...);
  }

  /// The living listeners of all events.
  static int ListenerCount();

 private:
  /// The bytes of a pointer to a method; none for any other callable.
  using MethodId = std::optional<std::array<char, sizeof(void (Tracked::*)())>>;

  struct Channel {
    Handle<const Object> scope;
    std::string_view name;
  };

  struct InvokableActionBase {
    virtual ~InvokableActionBase() = default;
    /// Keeps the wrapper for the next listener of its arguments. Only the last holder calls it.
    virtual void ReturnInvokable(std::shared_ptr<InvokableActionBase> self) = 0;

    Lifetime owner;
    MethodId method;
    Handle<const Object> scope;
    bool global = true;
  };

  template <class... Args>
  struct InvokableAction final : InvokableActionBase {
    /// A method is called through `thunk`, so that a wrapper can take another one without
    /// allocating; any other callable is kept in `m_Action`.
    using Thunk = void (*)(void* target, const MethodId& method, Args&... args);

    void ReturnInvokable(std::shared_ptr<InvokableActionBase> self) override {
      // The old listener is let go when the wrapper is taken again, outside the table's walk.
      Free().push_back(std::static_pointer_cast<InvokableAction>(std::move(self)));
    }
    void Invoke(Args&... args) { thunk ? thunk(target, method, args...) : m_Action(args...); }

    static std::shared_ptr<InvokableAction> GetInvokable() {
      auto& free = Free();
      if (free.empty()) return std::make_shared<InvokableAction>();
      auto wrapper = std::move(free.back());
      free.pop_back();
      return wrapper;
    }

    std::function<void(Args...)> m_Action;
    void* target = nullptr;
    Thunk thunk = nullptr;

   private:
    static std::vector<std::shared_ptr<InvokableAction>>& Free() {
      static std::vector<std::shared_ptr<InvokableAction>> free;
      return free;
    }
  };

  using Entry = std::shared_ptr<InvokableActionBase>;
  using Entries = std::vector<Entry>;

  template <class Listener>
  static MethodId Identify(const Listener& listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return std::bit_cast<MethodId::value_type>(listener);
    } else {
      return std::nullopt;
    }
  }

  template <class... Args, class Owner, class Listener>
  static Entry Wrap(Owner& owner, Listener listener) {
    auto entry = InvokableAction<Args...>::GetInvokable();
    entry->owner = owner.Life();
    entry->method = Identify(listener);
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      entry->m_Action = nullptr;
      entry->target = const_cast<std::remove_const_t<Owner>*>(&owner);
      entry->thunk = [](void* target, const MethodId& method, Args&... args) {
        (static_cast<Owner*>(target)->*std::bit_cast<Listener>(*method))(args...);
      };
    } else {
      entry->target = nullptr;
      entry->thunk = nullptr;
      entry->m_Action = std::move(listener);
    }
    return entry;
  }

  template <class... Args>
  static void Raise(const Channel& channel, Args&... args) {
    auto arguments = std::forward_as_tuple(args...);
    Walk(channel, [&arguments](InvokableActionBase& entry) {
      auto& wrapper = dynamic_cast<InvokableAction<Args...>&>(entry);
      std::apply([&wrapper](auto&... each) { wrapper.Invoke(each...); }, arguments);
    });
  }

  static void Add(const Channel& channel, Entry entry);
  static void Remove(const Channel& channel, Lifetime owner, const MethodId& method);
  static void Walk(const Channel& channel, const std::function<void(InvokableActionBase&)>& call);
  static bool Living(const InvokableActionBase& entry);
  static bool Hears(const InvokableActionBase& entry, const Channel& channel);
  static std::unordered_map<std::string_view, std::shared_ptr<Entries>>& Table();
};

}  // namespace game
