#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
namespace Detail {

/// The bookkeeping that every `Event` shares, whatever its arguments.
class HandlerList {
 public:
  /// The bytes of a pointer to a method; all zero for a lambda.
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Handler {
    Ref<const Tracked> Owner;
    MethodKey Method;
    std::shared_ptr<const void> Function;
  };
  using Snapshot = std::shared_ptr<const std::vector<Handler>>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }

  void Add(const Tracked* owner, const MethodKey& method, std::shared_ptr<const void> function);
  /// With no method, removes all of the owner's handlers.
  void Remove(const Tracked* owner, const MethodKey* method);
  Snapshot Handlers() const { return _handlers; }

 private:
  Snapshot _handlers;  // replaced, never changed, so that a raise in progress keeps its own list
};

}  // namespace Detail

/// Calls its handlers in the order they were added. What a handler adds or removes counts from the next raise, and
/// the handlers of a dead owner are never called.
template <class... Args>
class Event {
 public:
  /// Adding the same method of the same owner again changes nothing. A method may leave out the event's arguments
  /// altogether, and its result (a `Task`, say) is dropped.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    _list.Add(owner, Detail::HandlerList::KeyOf(method),
              std::make_shared<Function>([owner, method]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                  (owner->*method)(args...);
                } else {
                  (owner->*method)();
                }
              }));
  }

  /// A lambda stays until its owner dies or calls `RemoveAll`.
  void Add(const Tracked* owner, std::function<void(Args...)> handler) {
    _list.Add(owner, {}, std::make_shared<Function>(std::move(handler)));
  }

  /// Raises `other`, a member of `owner`, whenever this event is raised: how a view relays a click.
  void Relay(const Tracked* owner, Event& other) {
    Add(owner, [&other](Args... args) { other.Raise(args...); });
  }

  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    const auto key = Detail::HandlerList::KeyOf(method);
    _list.Remove(owner, &key);
  }

  void RemoveAll(const Tracked* owner) { _list.Remove(owner, nullptr); }

  void Raise(Args... args) const {
    const auto handlers = _list.Handlers();
    if (!handlers) return;
    for (const auto& handler : *handlers) {
      if (handler.Owner) (*static_cast<const Function*>(handler.Function.get()))(args...);
    }
  }

 private:
  using Function = std::function<void(Args...)>;

  Detail::HandlerList _list;
};

}  // namespace Engine
