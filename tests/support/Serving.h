#pragma once

#include <httplib.h>

#include <csignal>
#include <string>
#include <thread>

/// Serves on a free loopback port while it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&] { server.listen_after_bind(); }) {
    // The server does not guard against clients that hang up.
    signal(SIGPIPE, SIG_IGN);
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() {
    server_.stop();
    thread_.join();
  }

  std::string Address(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_;
  std::thread thread_;
};
