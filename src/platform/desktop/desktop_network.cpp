/*
 * Posts feedback forms from background tasks, so the game does not wait for the server.
 * sendFeedback() encodes the form on the calling thread, then gives the task its own copies of the
 * address and body. The tasks share one Curl object, and a post that fails is only logged.
 */
#include "platform/desktop/desktop_network.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 8;

}  // namespace

// Only the feedback form needs it, and it maps a score of libraries, so it is opened for the first post.
class Curl {
 public:
  // Members are initialised before this body runs, so the library is open and its functions are
  // found by now.
  Curl() { globalInit(CURL_GLOBAL_DEFAULT); }
  ~Curl() { globalCleanup(); }

  std::string escape(const std::string& text) const {
    // The text is allocated by libcurl, so it must go back through curl_free, which is what the
    // member named free holds.
    const std::unique_ptr<char, decltype(free)> escaped(
        easyEscape(nullptr, text.data(), static_cast<int>(text.size())), free);
    return escaped ? escaped.get() : "";
  }

  void post(const std::string& url, const std::string& body) const {
    const std::unique_ptr<CURL, decltype(easyCleanup)> request(easyInit(), easyCleanup);
    setOption(request.get(), CURLOPT_URL, url.c_str());
    setOption(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl keeps only the pointer, so body has to outlive easyPerform().
    setOption(request.get(), CURLOPT_POSTFIELDS, body.c_str());
    setOption(request.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which would be unsafe beside other threads.
    setOption(request.get(), CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above then counts as a failure and gets logged below.
    setOption(request.get(), CURLOPT_FAILONERROR, 1L);
    setOption(request.get(), CURLOPT_WRITEFUNCTION, discardAnswer);
    if (const CURLcode result = easyPerform(request.get()); result != CURLE_OK) {
      engine::logInfo(fmt::format("The feedback did not reach {}: {}", url, easyStrerror(result)));
    }
  }

 private:
  // Claims every byte, since a smaller count would make curl abort the transfer.
  static std::size_t discardAnswer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

  engine::SharedLibrary library_{"libcurl.so.4"};
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, globalInit, curl_global_init);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, globalCleanup, curl_global_cleanup);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, easyEscape, curl_easy_escape);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, free, curl_free);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, easyInit, curl_easy_init);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, easyCleanup, curl_easy_cleanup);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, setOption, curl_easy_setopt);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, easyPerform, curl_easy_perform);
  GRIMSPRAWL_LIBRARY_FUNCTION(library_, easyStrerror, curl_easy_strerror);
};

namespace {

std::string encode(const Curl& curl, const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Both halves are escaped, so a value cannot break the pairs apart: "x&y" becomes "x%26y".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", curl.escape(name), curl.escape(value));
  }
  return body;
}

}  // namespace

DesktopNetwork::DesktopNetwork(const Settings& settings)
    : online_(!settings.offline), feedbackUrl_(settings.feedbackUrl) {}

// Destroying a future made by std::async blocks until its task has ended, so this waits for each
// post.
DesktopNetwork::~DesktopNetwork() { posts_.clear(); }

void DesktopNetwork::sendFeedback(const Form& form) {
  if (!online_ || feedbackUrl_.empty()) {
    engine::logInfo(fmt::format("The feedback was not sent: {}", online_ ? "no feedback-url" : "offline"));
    return;
  }
  if (!curl_) curl_ = std::make_shared<const Curl>();
  // The future must be kept: dropped here, it would hold up the caller until the post was over.
  posts_.push_back(std::async(std::launch::async, [curl = curl_, url = feedbackUrl_,
                                                   body = encode(*curl_, form)] { curl->post(url, body); }));
}

}  // namespace platform
