#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace playtest {

// Collects the errors and missing things reported while it lives, unless a newer one does.
class ProblemLog {
 public:
  std::vector<std::string> take() { return std::exchange(problems_, {}); }

 private:
  std::vector<std::string> problems_;
  engine::ProblemListener listener_{[this](const std::string& problem) { problems_.push_back(problem); }};
};

}  // namespace playtest
