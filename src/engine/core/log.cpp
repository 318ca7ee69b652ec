/*
 * Hands errors and missing things to the current listener, or to the stderr logger if there is
 * none; plain information goes straight to the logger.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace engine {
namespace {

std::function<void(const std::string&)> listener;

spdlog::logger& logger() {
  // Made once, on first use, since spdlog refuses a second logger of the same name.
  static const auto instance = spdlog::stderr_color_mt("grimsprawl");
  return *instance;
}

void reportProblem(spdlog::level::level_enum level, const std::string& text) {
  if (listener) {
    listener(text);
  } else {
    logger().log(level, text);
  }
}

}  // namespace

void logInfo(std::string_view text) { logger().info(text); }

void logError(std::string_view text) { reportProblem(spdlog::level::err, fmt::format("Error : {}", text)); }

void reportMissing(std::string_view kind, std::string_view name, std::string_view where) {
  const std::string text = fmt::format("Missing {} \"{}\"", kind, name);
  reportProblem(spdlog::level::warn, where.empty() ? text : fmt::format("{} ({})", text, where));
}

// Listeners nest: each puts back the one it replaced, so they must be destroyed in the reverse
// order of their making.
ProblemListener::ProblemListener(std::function<void(const std::string&)> onProblem)
    : previous_(std::exchange(listener, std::move(onProblem))) {}

ProblemListener::~ProblemListener() { listener = std::move(previous_); }

void silenceInfoLog() { logger().set_level(spdlog::level::warn); }

}  // namespace engine
