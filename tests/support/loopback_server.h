/*
 * Listens on a loopback port from construction on, so a client's connection waits in the backlog
 * until receiveUpTo() accepts it, reads one request and hangs up without a reply.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

// A web server on the loopback interface that answers nothing until it is asked what it got.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "*", true);
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    // The port is still 0 here, so the system picks a free one at bind; getsockname writes it back
    // into address_, where url() reads it.
    EXPECT_TRUE(bind(socket_, address, size) == 0 && listen(socket_, 1) == 0 &&
                getsockname(socket_, address, &size) == 0);
  }
  ~LoopbackServer() { close(socket_); }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/comments", ntohs(address_.sin_port)); }

  std::string receiveUpTo(std::string_view ending) const {
    // Waits at most five seconds for a caller; with none, the result is empty.
    if (pollfd caller{socket_, POLLIN}; poll(&caller, 1, 5000) != 1) return "";
    const int connection = accept(socket_, nullptr, nullptr);
    std::string request;
    // Read a letter at a time, so that it stops right at the ending and does not block waiting for
    // more.
    for (char letter; !request.ends_with(ending) && read(connection, &letter, 1) == 1;) request += letter;
    close(connection);
    return request;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};
