#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

// A notification with any number of listeners. A listener that is destroyed leaves by itself.
template <class... Args>
class Event {
 public:
  // Replaces what `listener` subscribed before.
  void subscribe(const Entity* listener, std::function<void(Args...)> handler) {
    unsubscribe(listener);
    entries_.push_back({listener->handle(), std::move(handler)});
  }

  void unsubscribe(const Entity* listener) {
    std::erase_if(entries_, [&](const Entry& entry) {
      return !entry.listener.resolve() || entry.listener == listener->handle();
    });
  }

  void raise(Args... args) const {
    for (const Entry& entry : std::vector(entries_)) {
      if (entry.listener.resolve()) guarded([&] { entry.handler(args...); });
    }
  }

 private:
  struct Entry {
    Handle listener;
    std::function<void(Args...)> handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
