#pragma once

#include <functional>
#include <vector>

namespace engine {

// The handlers of a widget's event, called in the order they were added.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t listenerCount() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    // Handlers may add or remove handlers while they run; this call sees the list as it was.
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
