/*
 * Checks the path of a request from sending to its single callback, through replies, broken
 * connections, timeouts and absent settings, and that the log hides secrets. Outcome does the
 * common work: it points the client at an address, sends a time request and steps frames until a
 * callback has written its text. MutePort and the self-signed server play peers that never answer
 * or cannot be verified.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <unistd.h>
#include <thread>

#include "backend/Client.h"
#include "backend/request/NetworkExtensions.h"
#include "backend/request/PelkClientRequest.h"
#include "backend/request/SecretMask.h"
#include "platform/net/HttpClient.h"
#include "support/GameTest.h"
#include "support/StandInBackend.h"

namespace tarsel {
namespace {

using testing::StartsWith;
using TimeRequest = PelkClientRequest<SyncTimeAPIOperation, SyncTimeAPIInput, SyncTimeAPIOutput>;

// A port that refuses connections, or after `Listen` takes them and never says a word.
class MutePort {
 public:
  MutePort() {
    auto* generic = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    EXPECT_EQ(bind(socket_, generic, size), 0);
    // The address asked for port 0, so the system picked one; this writes the real port back for
    // Url.
    getsockname(socket_, generic, &size);
  }
  ~MutePort() { close(socket_); }

  // The system completes connections for a listening socket by itself, so a client connects
  // although nobody accepts it.
  void Listen() const { listen(socket_, 8); }
  std::string Url(const char* scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, ntohs(address_.sin_port));
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

std::unique_ptr<httplib::SSLServer> SelfSignedServer() {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the certificate's own subject. Signing has to come last, since the signature
  // covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class RequestPipelineTest : public GameTest {
 protected:
  RequestPipelineTest() { OpenStore(); }

  static void PointAt(const std::string& url) {
    PelkAPIBaseHelper::ConfigAPIBaseInfo({url, url, "Android_Test"});
  }

  // How a request to `url` ends: its reply as JSON, or its error.
  std::string Outcome(const std::string& url, bool abort = false) {
    PointAt(url);
    std::string outcome;
    TimeRequest request;
    // Appending rather than assigning makes a second callback visible as doubled text.
    request.Request([&](const auto& reply) { outcome += ToJson(reply); },
                    [&](const NetworkError& error) { outcome += error.ToString(); });
    EXPECT_EQ(outcome, "") << "called back before the next frame";
    if (abort) {
      AwaitNetwork(*this, [&] { return !backend.Requests().empty(); });
      request.Abort();
    }
    AwaitNetwork(*this, [&] { return !outcome.empty(); });
    // An abort after the end must stay silent; the two frames give a late callback time to show.
    request.Abort();
    Frames(2);
    return outcome;
  }

  StandInBackend backend;
};

TEST_F(RequestPipelineTest, RepliesEndInExactlyOneCallback) {
  // Unknown members are ignored and missing ones get defaults, but a null integer is refused. 204
  // and 304 end as a null reply, while 302 is not followed and counts as an error.
  const std::pair<StandInBackend::Reply, const char*> cases[] = {
      {{R"({"utc_time":5,"extra":[1]})"}, R"({"utc_time":5})"},
      {{"{}"}, R"({"utc_time":0})"},
      {{"", 204}, "null"},
      {{"", 304}, "null"},
      {{"{}", 404}, "Req State:Error, Code:404, msg:Not Found"},
      {{"{}", 302}, "Req State:Error, Code:302, msg:Found"},
      {{"<html>"}, "Req State:Error, Code:200, msg:Unreadable Reply! invalid JSON at byte 1"},
      {{R"({"utc_time":null})", 201},
       "Req State:Error, Code:201, msg:Unreadable Reply! utc_time: expected an integer"},
  };
  for (const auto& [reply, outcome] : cases) {
    backend.Answer(reply);
    EXPECT_EQ(Outcome(backend.Url()), outcome);
  }
  EXPECT_TRUE(Logged("Request Finished But Fail " + backend.Url() +
                     "/tbc/sync_time/no_user_id 404-Not Found"));
  EXPECT_TRUE(Logged("[PelkClientRe]Parse Response Json Data Error : "));
  EXPECT_FALSE(Logged("Request Did"));
}

TEST_F(RequestPipelineTest, BrokenConnectionsBecomeNetworkErrors) {
  backend.Answer({.delay = 1s});
  EXPECT_EQ(Outcome(backend.Url(), true), "Req State:Aborted, Code:0, msg:Request Aborted!");
  const MutePort port;
  EXPECT_THAT(Outcome(port.Url("http")),
              StartsWith("Req State:Error, Code:0, msg:Request Error! "));
  // The # turns the appended route into a fragment, so the scheme alone decides the outcome.
  EXPECT_THAT(Outcome("file:///etc/hostname#"), testing::HasSubstr("Unsupported protocol"));

  HttpClient& client = HttpClient::Instance();
  EXPECT_EQ(client.connectTimeout, 10s);
  EXPECT_EQ(client.requestTimeout, 15s);
  client.connectTimeout = 400ms;
  client.requestTimeout = 600ms;
  port.Listen();
  // The mute port takes the connection but never answers the TLS handshake, which still counts as
  // connecting and ends at 400 ms. With plain http the connection stands at once, so the 600 ms
  // limit strikes, as it does for the backend's reply after 1 s.
  EXPECT_EQ(Outcome(port.Url("https")),
            "Req State:ConnectionTimedOut, Code:0, msg:Connection Timed Out!");
  for (const std::string& url : {port.Url("http"), backend.Url()}) {
    EXPECT_EQ(Outcome(url), "Req State:TimedOut, Code:0, msg:Request Timed Out!");
  }
}

TEST_F(RequestPipelineTest, AnUntrustedCertificateIsRefused) {
  const auto server = SelfSignedServer();
  const int port = server->bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread thread([&] { server->listen_after_bind(); });
  EXPECT_THAT(Outcome(fmt::format("https://127.0.0.1:{}", port)), testing::HasSubstr("cert"));
  // Must come before the end of the test, where the thread is joined and would otherwise wait for
  // a server still listening.
  server->stop();
}

TEST_F(RequestPipelineTest, UsesAtMostSixConnections) {
  PointAt(backend.Url());
  backend.Answer({.delay = 500ms});
  int answered = 0;
  for (int i = 0; i < 8; ++i) Client::SyncTime([&](const auto&) { ++answered; });
  AwaitNetwork(*this, [&] { return answered == 8; });
  EXPECT_EQ(backend.PeakLoad(), 6);
}

TEST_F(RequestPipelineTest, WithoutItsSettingsNothingIsSent) {
  EXPECT_THAT([] { Client::CheckIn(); }, testing::ThrowsMessage<std::logic_error>(
                                             "PelkNewwork: Client Name must be configured"));
  // A refused call keeps the callbacks that were stored before it.
  TimeRequest request;
  std::string failedWith;
  request.OnFailHandler = [&](const NetworkError&) { failedWith = "stored"; };
  // It throws before replacing the stored handler, which the bare Request below then uses.
  EXPECT_THROW(request.Request({}, [&](const NetworkError&) { failedWith = "refused"; }),
               std::logic_error);
  PointAt("");
  request.Request();
  Frames(2);
  EXPECT_EQ(failedWith, "stored");

  const char* offline = "Req State:Error, Code:0, msg:Request Error! No backend is configured";
  EXPECT_EQ(Outcome(""), offline);
  // The address is valid this time, so the emptied SAND_HASH alone keeps the request from being
  // sent.
  NetworkExtensions::SAND_HASH.clear();
  EXPECT_EQ(Outcome(backend.Url()), offline);
  EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(RequestPipelineTest, NoLogLineHoldsASecret) {
  host.developmentBuild = true;
  PelkAPIBaseHelper::ConfigAPIBaseInfo({backend.Url(), "", "Android_Test"});
  int ended = 0;
  const auto count = [&](const auto&) { ++ended; };
  // A readable reply, a broken one and a failure reach different log lines. Each gets two
  // requests, which makes the fifth the GET that fails.
  for (const StandInBackend::Reply& reply :
       {StandInBackend::Reply{R"({"user":{"device_token":"hush"}})"},
        {R"({"claim_code":"hush)"},
        {"", 500}}) {
    backend.Answer(reply);
    ended = 0;
    Client::QueryUserFullData("name", "sns", "hush", count, count);
    Client::PureBindSnsAccount("sns", "hush", count, count);
    AwaitNetwork(*this, [&] { return ended == 2; });
  }
  PelkUserInfoCache::Instance().setUser(R"({"device_token":"hush"})");

  // Without these lines in the log, the missing secret would prove nothing.
  for (const char* line : {"Request Did Send(1 Get)", "Request Did Succeed(2 Post)",
                           "Request Did Fail(5 Get)", "Parse Response", "Did Set User"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  EXPECT_FALSE(Logged("hush"));
  EXPECT_FALSE(Logged(StandInBackend::kSalt));
}

TEST(SecretMaskTest, MasksValuesAndNothingElse) {
  // An escaped quote does not end a value, even in JSON nested in a string. Numbers and whole
  // arrays are replaced, null stays, and a key must match in full, so tokens is left alone.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"token" : "a\"b\\","n":1})", R"({"token" : "***","n":1})"},
      {R"({"claim_code":123,"token":null})", R"({"claim_code":***,"token":null})"},
      {R"({"x":"{\"client_secret\":\"a\\\"b\",\"y\":1}"})",
       R"({"x":"{\"client_secret\":\"***\",\"y\":1}"})"},
      {R"({"token":["a","b"]})", R"({"token":***)"},
      {"/u?auth_token=a%26b&name=token", "/u?auth_token=***&name=token"},
      {R"({"tokens":"a","name":"token"})", R"({"tokens":"a","name":"token"})"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

}  // namespace
}  // namespace tarsel
