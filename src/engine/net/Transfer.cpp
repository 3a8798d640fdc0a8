/*
 * Wraps one libcurl easy handle together with everything it points to. The constructor sets the
 * limits and the callback, the setters add redirects, a body or a form before the start, Receive
 * gathers the answer, and Finish or Fail writes the shared reply. That reply may outlive the
 * transfer.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cmath>

namespace engine {
namespace {

constexpr size_t kMostReplyBytes = 1 << 20;
constexpr long kMostRedirects = 4;

/// Loopback, and whatever the user exempts: giving libcurl a list makes it overlook theirs.
std::string HostsWithoutProxy() {
  const char* exempt = getenv("no_proxy");
  if (!exempt) exempt = getenv("NO_PROXY");
  const std::string users = exempt ? exempt : "";
  // libcurl takes an asterisk to mean every host only when it stands alone, so it must not be
  // joined to the list.
  return users == "*" ? users : "localhost,127.0.0.0/8,::1," + users;
}

}  // namespace

Transfer::Transfer(const std::string& address, float timeLimitSeconds) : handle_(curl_easy_init()) {
  curl_easy_setopt(handle_, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  // Zero would mean no time-out at all to libcurl, so a limit that rounds to 0 ms becomes 1.
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeLimitSeconds * 1000)));
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a time-out, or quitting, waits for a name server that does not answer.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  // Parsing the whole bundle of authorities takes several frames; their folder is read only as needed.
  if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(handle_, CURLOPT_CAINFO, nullptr);
}

Transfer::~Transfer() {
  // The easy handle goes first, since it still refers to the form and the headers.
  curl_easy_cleanup(handle_);
  curl_mime_free(form_);
  curl_slist_free_all(headers_);
}

void Transfer::FollowRedirects() {
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
}

bool Transfer::SetBody(std::string body, const Http::Pairs& headers) {
  for (const auto& [name, value] : headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != std::string::npos) {
      Fail("a header holds a line break");
      return false;
    }
    headers_ = curl_slist_append(headers_, line.c_str());
  }
  // libcurl does not copy the body, so it has to live in a member until the transfer ends. Its
  // size is given explicitly, which lets it hold zero bytes.
  sent_ = std::move(body);
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent_.size()));
  curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, sent_.data());
  return true;
}

void Transfer::SetForm(const Http::Pairs& fields) {
  form_ = curl_mime_init(handle_);
  for (const auto& [name, value] : fields) {
    curl_mimepart* part = curl_mime_addpart(form_);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  curl_easy_setopt(handle_, CURLOPT_MIMEPOST, form_);
}

size_t Transfer::Receive(const char* bytes, size_t, size_t count, Transfer* transfer) {
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish
  // reports as too long. A reply of exactly 1,048,576 bytes still fits.
  if (transfer->received_.size() + count > kMostReplyBytes) return 0;
  transfer->received_.append(bytes, count);
  return count;
}

void Transfer::Finish(int result) {
  if (result == CURLE_WRITE_ERROR) return Fail("the reply is too long");
  if (result != CURLE_OK) return Fail(curl_easy_strerror(static_cast<CURLcode>(result)));
  // Any HTTP status counts as an answer: a 404 leaves `error` empty and its body readable, yet
  // Succeeded() is false.
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  *reply_ = {.done = true, .status = static_cast<int>(status), .body = std::move(received_)};
}

void Transfer::Fail(std::string reason) { *reply_ = {.done = true, .error = std::move(reason)}; }

}  // namespace engine
