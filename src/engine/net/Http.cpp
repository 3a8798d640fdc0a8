/*
 * Carries out requests on one libcurl multi handle without blocking. Each public call prepares a
 * Transfer, sets it up and starts it, and the caller gets a reply that it shares with the
 * transfer. Poll has to be called repeatedly: it moves the data along and completes the replies.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <map>

#include "engine/core/PerRun.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

/// The transfers under way. libcurl is not started until there is one.
class Client {
 public:
  Client() = default;
  Client(const Client&) = delete;
  // Easy handles must leave the multi handle before their transfers clean them up, and the multi
  // handle goes last. Replies still under way stay undone.
  ~Client() {
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  std::unique_ptr<Transfer> Prepare(const std::string& address) const {
    return std::make_unique<Transfer>(address, timeLimitSeconds);
  }

  Http::Reply Start(std::unique_ptr<Transfer> transfer) {
    if (!multi_) multi_ = curl_multi_init();
    Http::Reply reply = transfer->Reply();
    CURL* handle = transfer->Handle();
    if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
      transfers_[handle] = std::move(transfer);
    } else {
      // The reply is completed at once with an error, so nobody waits for a transfer that Poll
      // will never see.
      transfer->Finish(CURLE_FAILED_INIT);
    }
    return reply;
  }

  void Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The extracted node keeps the transfer alive to the end of this pass. The result is read
      // before the handle is removed, because removal invalidates the message.
      const auto finished = transfers_.extract(message->easy_handle);
      finished.mapped()->Finish(message->data.result);
      curl_multi_remove_handle(multi_, finished.key());
    }
  }

  float timeLimitSeconds = 15;

 private:
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

Http::Reply Http::Get(const std::string& address) {
  auto transfer = PerRun<Client>().Prepare(address);
  transfer->FollowRedirects();
  return PerRun<Client>().Start(std::move(transfer));
}

Http::Reply Http::Post(const std::string& address, std::string body, const Pairs& headers) {
  auto transfer = PerRun<Client>().Prepare(address);
  if (!transfer->SetBody(std::move(body), headers)) return transfer->Reply();
  return PerRun<Client>().Start(std::move(transfer));
}

Http::Reply Http::PostForm(const std::string& address, const Pairs& fields) {
  auto transfer = PerRun<Client>().Prepare(address);
  transfer->SetForm(fields);
  return PerRun<Client>().Start(std::move(transfer));
}

void Http::SetTimeLimit(float seconds) { PerRun<Client>().timeLimitSeconds = seconds; }

void Http::Poll() { PerRun<Client>().Poll(); }

}  // namespace engine
