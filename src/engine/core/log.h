#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A failure that ends the callback or routine it happens in, and nothing more.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

void logInfo(std::string_view text);
void logError(std::string_view text);  // logged as "Error : text"

// Something named by code or content is not there. Play tolerates it; the test tools do not. `where` is the
// file and line that asked for it, if any.
void reportMissing(std::string_view kind, std::string_view name, std::string_view where = {});

// Runs `step`, logging a failure instead of passing it on. Returns whether it succeeded.
template <class Step>
bool guarded(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    logError(failure.what());
    return false;
  }
}

// While one lives, it is handed every error and missing thing in place of the log.
class ProblemListener {
 public:
  explicit ProblemListener(std::function<void(const std::string&)> onProblem);
  ~ProblemListener();
  ProblemListener(const ProblemListener&) = delete;
  ProblemListener& operator=(const ProblemListener&) = delete;

 private:
  std::function<void(const std::string&)> previous_;
};

// Leaves only problems in the log.
void silenceInfoLog();

}  // namespace engine
