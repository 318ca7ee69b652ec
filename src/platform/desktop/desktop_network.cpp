#include "platform/desktop/desktop_network.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 8;

std::string escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string encode(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", escape(name), escape(value));
  }
  return body;
}

std::size_t discardAnswer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void post(const std::string& url, const std::string& body) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, discardAnswer);
  if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK) {
    engine::logInfo(fmt::format("The feedback did not reach {}: {}", url, curl_easy_strerror(result)));
  }
}

}  // namespace

DesktopNetwork::DesktopNetwork(const Settings& settings)
    : online_(!settings.offline), feedbackUrl_(settings.feedbackUrl) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

DesktopNetwork::~DesktopNetwork() {
  posts_.clear();
  curl_global_cleanup();
}

void DesktopNetwork::sendFeedback(const Form& form) {
  if (!online_ || feedbackUrl_.empty()) {
    engine::logInfo(fmt::format("The feedback was not sent: {}", online_ ? "no feedback-url" : "offline"));
    return;
  }
  posts_.push_back(std::async(std::launch::async, post, feedbackUrl_, encode(form)));
}

}  // namespace platform
