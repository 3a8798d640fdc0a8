/*
 * Sends real requests to a server inside the test process and checks the replies. Each test sets
 * its handlers before Serving starts the server, then Await runs frames until a reply is done.
 * Besides plain transfers, the tests cover failures, time limits and certificates.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "support/EngineTest.h"
#include "support/Serving.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public EngineTest {
 protected:
  // One request per connection, so that no idle connection keeps a server thread busy.
  HttpTest() { server.set_keep_alive_max_count(1); }

  HttpReply Await(const Http::Reply& reply) {
    // Has no limit of its own and relies on each request finishing or timing out. The short sleep
    // gives the transfer real time between frames.
    while (!reply->done) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *reply;
  }

  httplib::Server server;
};

TEST_F(HttpTest, GetsAndPostsReachTheServerEvenWithAProxySet) {
  server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/time"); });
  server.Get("/time", [](const Request&, Response& out) { out.set_content("noon", "text/plain"); });
  server.Post("/echo", [](const Request& in, Response& out) {
    out.set_content(in.get_header_value("Content-Type") + in.body, "text/plain");
  });
  server.Post("/form", [](const Request&, Response& out, const httplib::ContentReader& read) {
    std::string seen;
    // The comma makes each callback return true, which tells the reader to go on.
    read([&](const httplib::MultipartFormData& part) { return seen += "|" + part.name + "=", true; },
         [&](const char* bytes, size_t count) { return seen.append(bytes, count), true; });
    out.set_content(seen, "text/plain");
  });
  const Serving serving(server);
  // Nothing is expected to listen on port 1, so a request that obeyed the proxy setting would
  // fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);

  // The explicit length keeps the zero byte, at which a plain C string would end. The two Chinese
  // characters take three bytes each, which makes 12 in all.
  const std::string body("{\"关卡\":\0}", 12);
  const auto get = Http::Get(serving.Address("/moved"));
  const auto post = Http::Post(serving.Address("/echo"), body, {{"Content-Type", "application/json"}});
  // The separator, the line break and the empty value must all arrive unchanged.
  const auto form =
      Http::PostForm(serving.Address("/form"), {{"uid", "7"}, {"ad", "a&b\r\nc"}, {"none", ""}});
  EXPECT_EQ(Await(get).body, "noon");
  EXPECT_TRUE(get->Succeeded());
  EXPECT_EQ(Await(post).body, "application/json" + body);
  EXPECT_EQ(Await(form).body, "|uid=7|ad=a&b\r\nc|none=");
  unsetenv("http_proxy");
}

TEST_F(HttpTest, FailuresAreNeverSuccesses) {
  server.Get("/broken", [](const Request&, Response& out) { out.status = 500; });
  server.Get("/huge",
             [](const Request&, Response& out) { out.set_content(std::string(3 << 20, 'x'), "a/b"); });
  server.Get("/garbage", [](const Request&, Response& out) { out.status = -1234567; });
  server.Get("/file", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
  const Serving serving(server);

  const HttpReply broken = Await(Http::Get(serving.Address("/broken")));
  // An error status from the server is still a full reply and keeps its number, but is no success.
  EXPECT_EQ(broken.status, 500);
  EXPECT_FALSE(broken.Succeeded());
  for (const std::string& address :
       {serving.Address("/huge"), serving.Address("/garbage"), serving.Address("/file"),
        std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd"), std::string()}) {
    const HttpReply reply = Await(Http::Get(address));
    // Where no acceptable reply exists, the status is 0, the body empty and the error filled. This
    // covers a 3 MiB body, a nonsensical status, a redirect to a local file, a closed port, and
    // file and empty addresses.
    EXPECT_TRUE(reply.status == 0 && reply.body.empty() && !reply.error.empty()) << address;
  }
  // A line break in a header value would start a second header, "C: d", so the request is refused.
  EXPECT_THAT(Await(Http::Post(serving.Address("/"), "", {{"A", "b\r\nC: d"}})).error,
              HasSubstr("line break"));
}

TEST_F(HttpTest, AHangingServerHoldsUpNoFrameAndTimesOut) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future();
  server.Get("/", [&](const Request&, Response&) { released.wait(); });
  const Serving serving(server);

  const auto patient = Http::Get(serving.Address("/"));
  // The limit applies to requests made after it, so the first one goes on waiting while the second
  // gives up after 0.1 seconds.
  Http::SetTimeLimit(0.1f);
  EXPECT_THAT(Await(Http::Get(serving.Address("/"))).error, HasSubstr("Timeout"));
  EXPECT_FALSE(patient->done);
  // Lets the blocked handlers return; the server could not finish its work while they wait.
  release.set_value();
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1,
                             0);
  // Issuer and subject are the same name, and the key below signs its own certificate, so no known
  // authority vouches for it.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago until an hour from now, so that the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, because the signature covers the name, dates and key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer secure(certificate.get(), key.get());
  ASSERT_TRUE(secure.is_valid());
  const Serving serving(secure);

  EXPECT_THAT(Await(Http::Get(serving.Address("/", "https"))).error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace engine
