#pragma once

#include "engine/net/Http.h"

struct curl_mime;
struct curl_slist;

namespace engine {

/// One request as libcurl carries it out: a GET, unless it is given something to post.
class Transfer {
 public:
  Transfer(const std::string& address, float timeLimitSeconds);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  void FollowRedirects();
  /// False, with the reply failed, when a header would break out of its line.
  bool SetBody(std::string body, const Http::Pairs& headers);
  void SetForm(const Http::Pairs& fields);

  /// Completes the reply from libcurl's result code.
  void Finish(int result);

  void* Handle() const { return handle_; }
  Http::Reply Reply() const { return reply_; }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, Transfer* transfer);

  void Fail(std::string reason);

  void* handle_;
  curl_slist* headers_ = nullptr;
  curl_mime* form_ = nullptr;
  std::string sent_;
  std::string received_;
  std::shared_ptr<HttpReply> reply_ = std::make_shared<HttpReply>();
};

}  // namespace engine
