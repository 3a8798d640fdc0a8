#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Handlers that are called in the order they were added. A handler may change the list; that affects later
/// calls only. A handler that captures `this` must not outlive it.
template <class... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  /// Makes this the only handler.
  void Set(Handler handler) { handlers_ = {std::move(handler)}; }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  void operator()(Arguments... arguments) const {
    for (const Handler& handler : std::vector(handlers_)) handler(arguments...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
