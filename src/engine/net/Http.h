#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

/// The outcome of a request, filled in by the frame loop.
struct HttpReply {
  bool done = false;
  /// 0 when no answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool Succeeded() const { return done && error.empty() && status >= 200 && status < 300; }
};

/// Requests over http and https that never hold up a frame, nor quitting. Each has a time-out and a bound on
/// its reply, and checks certificates. It runs to its end whether or not the reply is kept.
class Http {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  using Reply = std::shared_ptr<const HttpReply>;

  static Reply Get(const std::string& address);
  static Reply Post(const std::string& address, std::string body, const Pairs& headers);
  /// A multipart form, with the fields in this order.
  static Reply PostForm(const std::string& address, const Pairs& fields);

  /// For the requests that follow, in real time. It is 15 seconds at first.
  static void SetTimeLimit(float seconds);

 private:
  friend class Application;

  static void Poll();
};

inline Wait UntilDone(const Http::Reply& reply) {
  return Until([reply] { return reply->done; });
}

}  // namespace engine
