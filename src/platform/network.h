#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

using Form = std::vector<std::pair<std::string, std::string>>;  // names and values, in order

class Network {
 public:
  virtual ~Network() = default;

  virtual bool reachable() const = 0;
  // Posts the form to the configured endpoint and returns at once. Nobody hears of the outcome.
  virtual void sendFeedback(const Form& form) = 0;
};

}  // namespace platform
