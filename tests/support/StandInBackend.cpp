/*
 * Answers the game's HTTP requests on a loopback port, checking the headers and signature of each,
 * recording it and sending back whichever reply is set at that moment. The test and the handler
 * threads share the reply, the request list and the load figures under the Server's mutex. The
 * constructor starts the server before it overrides the configuration, because Url() needs the
 * bound port.
 */
#include "tests/support/StandInBackend.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "backend/request/NetworkExtensions.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

using namespace std::chrono_literals;

// Worked out apart from the game's own signing.
std::string SignatureOf(const std::string& body) {
  const std::string salted = body + StandInBackend::kSalt;
  unsigned char digest[16];
  EVP_Digest(salted.data(), salted.size(), digest, nullptr, EVP_md5(), nullptr);
  // Each of the 16 digest bytes becomes two lowercase hex digits, so a byte of 10 is written as
  // 0a.
  return fmt::format("?accesskey={:02x}", fmt::join(digest, ""));
}

StandInBackend::Request Checked(const httplib::Request& request) {
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(request.get_header_value("Client-Version"), Host::Current().AppVersion());
  std::string route = request.target;
  // A POST must have the signature as its whole query, so any further parameter fails the test as
  // well. Other requests are not checked for one and keep their query in the recorded line.
  if (request.method == "POST") {
    route = route.substr(0, route.find('?'));
    EXPECT_EQ(request.target, route + SignatureOf(request.body));
  }
  return {request.method + " " + route, request.body, request.get_header_value("Client-Name")};
}

}  // namespace

class StandInBackend::Server {
 public:
  Server() {
    const auto handler = std::bind_front(&Server::Handle, this);
    http_.Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
    // An idle connection would hold up the stop.
    http_.set_keep_alive_max_count(1);
    port = http_.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("no free port");
    // The port is bound by now, and the wait after this lets neither a request nor the
    // destructor's stop() come before the server is running.
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~Server() {
    http_.stop();
    thread_.join();
  }

  int port = 0;
  std::mutex mutex;  // guards the three below, and the load
  Reply reply;
  std::vector<Request> requests;
  int peakLoad = 0;

 private:
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(Checked(request));
    peakLoad = std::max(peakLoad, ++load_);
    const Reply answer = reply;
    // Released during the delay, or the requests would wait for the lock one by one and peakLoad
    // could not pass 1. Three overlapping requests raise load_ to 3 and then bring it back to 0,
    // while peakLoad stays 3.
    lock.unlock();
    std::this_thread::sleep_for(answer.delay);
    response.status = answer.status;
    response.body = answer.body;
    lock.lock();
    --load_;
  }

  httplib::Server http_;
  std::thread thread_;
  int load_ = 0;
};

StandInBackend::StandInBackend() {
  setenv("no_proxy", "127.0.0.1", 1);
  server_ = std::make_unique<Server>();
  NetworkExtensions::SAND_HASH = kSalt;
  // Doubled braces come out as single ones, and {0} puts the same address into both domains.
  Resources::Override(
      "Configs/Ul_AppConfig",
      fmt::format(R"({{"ClientName":"Test","DevDomain":"{0}","ProductionDomain":"{0}"}})", Url()));
}

// Defined here because the unique_ptr needs the complete Server to delete it.
StandInBackend::~StandInBackend() = default;

std::string StandInBackend::Url() const {
  return fmt::format("http://127.0.0.1:{}", server_->port);
}

void StandInBackend::Answer(Reply reply) {
  const std::lock_guard lock(server_->mutex);
  server_->reply = std::move(reply);
}

std::vector<StandInBackend::Request> StandInBackend::Requests() const {
  const std::lock_guard lock(server_->mutex);
  return server_->requests;
}

int StandInBackend::PeakLoad() const {
  const std::lock_guard lock(server_->mutex);
  return server_->peakLoad;
}

void AwaitNetwork(Driver& driver, const std::function<bool()>& condition) {
  // Measured in real time, since the sockets do not follow the game's frames. A condition that
  // already holds returns without running a frame.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing arrived");
    driver.Frames();
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace tarsel
