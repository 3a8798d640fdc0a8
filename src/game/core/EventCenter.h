#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/core/EventTypeEnum.h"

namespace game {

namespace detail {

/// An argument's type as the bus sees it: a string literal is a string.
template <class T>
using EventArgument =
    std::conditional_t<std::is_convertible_v<T, const char*> && !std::is_null_pointer_v<std::decay_t<T>>,
                       std::string, std::decay_t<T>>;

}  // namespace detail

/// A method of an object, as a listener. Two are equal when they name the same method of the same object.
class CallBack {
 public:
  template <class Target, class Class, class... Parameters>
  CallBack(Target* target, void (Class::*method)(Parameters...))
      : signature_(&typeid(void(detail::EventArgument<Parameters>...))),
        target_(static_cast<Class*>(target)) {
    method_.assign(reinterpret_cast<const char*>(&method), sizeof method);
    call_ = [target, method](const void* const* arguments) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        (target->*method)(*static_cast<const detail::EventArgument<Parameters>*>(arguments[I])...);
      }(std::index_sequence_for<Parameters...>());
    };
  }

  bool operator==(const CallBack& other) const {
    return target_ == other.target_ && method_ == other.method_;
  }

 private:
  friend class EventCenter;

  const std::type_info* signature_;
  const void* target_;
  std::string method_;
  std::function<void(const void* const*)> call_;
};

/// The event bus. Arguments must have exactly the listeners' types (a float is not an int); any mismatch
/// throws.
class EventCenter {
 public:
  static void AddListener(EventTypeEnum eventType, const CallBack& callBack);
  /// Takes out the last equal listener. Throws when the event has none at all.
  static void RemoveListener(EventTypeEnum eventType, const CallBack& callBack);

  /// Calls the listeners that the event has now, in the order they were added. A listener's error is
  /// reported and counted, and the next listener runs; arguments of the wrong types throw.
  template <class... Arguments>
  static void Broadcast(EventTypeEnum eventType, const Arguments&... arguments) {
    [eventType](const detail::EventArgument<const Arguments&>&... values) {
      const void* const pointers[] = {&values..., nullptr};
      Send(eventType, typeid(void(detail::EventArgument<const Arguments&>...)), pointers);
    }(arguments...);
  }

 private:
  static void Send(EventTypeEnum eventType, const std::type_info& signature, const void* const* arguments);
};

/// A component's listeners, which leave the bus when it is destroyed.
///
///     events.Listen(EventTypeEnum::ShowGold, {this, &UIMainPanel::FreshGold});
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  ~Subscriptions();

  void Listen(EventTypeEnum eventType, const CallBack& callBack);

 private:
  std::vector<std::pair<EventTypeEnum, CallBack>> listeners_;
};

}  // namespace game
