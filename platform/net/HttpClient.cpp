/*
 * Runs HTTP exchanges through one curl multi handle that is advanced once per Poll. Send wraps a
 * request in a Transfer, which sets up a curl handle and joins the multi handle. Poll, registered
 * as a frame service, lets curl work, passes its results to Finish and then hands ended requests
 * to their callbacks. The state inside the shared HttpRequest drives all of this: whoever first
 * moves it away from Running, be it curl, a failed start or Abort, decides the outcome.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace tarsel {
namespace {

using State = HttpRequest::State;

// A longer body ends the exchange with an error; exactly 16 MiB still passes.
constexpr size_t kMaxBodyBytes = 16 << 20;

// "HTTP/1.1 404 Not Found\r\n" gives "Not Found".
std::string ReasonPhrase(std::string_view statusLine) {
  statusLine = statusLine.substr(0, statusLine.find_first_of("\r\n"));
  // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the phrase starts at 13. Without
  // any space, npos + 1 wraps to 0, the second search fails too and the result is empty.
  const size_t afterStatus = statusLine.find(' ', statusLine.find(' ') + 1);
  return afterStatus == statusLine.npos ? "" : std::string(statusLine.substr(afterStatus + 1));
}

CURLM* OpenMulti() {
  CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("the HTTP client cannot start");
  return multi;
}

}  // namespace

/// A request and the curl handle that carries it.
class HttpClient::Transfer {
 public:
  explicit Transfer(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}
  // Curl keeps a pointer to this object for OnConnected, so it must stay at one address.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (!easy_) return;
    // The order matters: the handle leaves the multi handle before it is closed, and the header
    // list, which curl uses without copying, is freed last.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  const HttpRequest& Request() const { return *request_; }
  // Abort only changes the state, from outside; the curl handle is closed when EndTransfers next
  // drops the transfer.
  bool HasEnded() const { return request_->state != State::Running; }
  bool Uses(const CURL* easy) const { return easy_ == easy; }

  void Start(const HttpClient& client) {
    multi_ = client.multi_;
    easy_ = curl_easy_init();
    // Failures here are recorded, not thrown, so the request still gets its onEnd from the next
    // Poll.
    if (!easy_) return Finish(CURLE_FAILED_INIT);
    if (!SetHeaders()) return Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    SetOptions(client);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  void Finish(CURLcode result) {
    // The first outcome stands: a result that arrives after Abort is ignored.
    if (HasEnded()) return;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
      request_->response.status = static_cast<int>(status);
      request_->state = State::Finished;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      // Curl reports both timeouts with one code. OnConnected runs just before the request is
      // sent, so its flag tells them apart.
      request_->state = connected_ ? State::TimedOut : State::ConnectionTimedOut;
    } else {
      request_->error = curl_easy_strerror(result);
      request_->state = State::Error;
    }
  }

 private:
  bool SetHeaders() {
    // Without this a long body first waits for the server's permission.
    headers_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request_->headers) {
      // Curl sends a header without a value only when it is written as "Name;", since "Name:"
      // would remove the header instead.
      const std::string line = fmt::format("{}{}{}", name, value.empty() ? ";" : ": ", value);
      // A line break would start another header, so the whole request is refused.
      if (line.find_first_of("\r\n") != line.npos) return false;
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    return true;
  }

  void SetOptions(const HttpClient& client) {
    curl_easy_setopt(easy_, CURLOPT_URL, request_->uri.c_str());
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Later versions have no status message.
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(client.connectTimeout.count()));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(client.requestTimeout.count()));
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, &request_->response);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &request_->response);
    if (request_->method == HttpRequest::Method::Post) {
      // The explicit size lets the body contain zero bytes. Curl does not copy the body, so it
      // must stay unchanged until the exchange ends.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_->body.size()));
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_->body.data());
    }
  }

  static int OnConnected(void* transfer, char*, char*, int, int) {
    static_cast<Transfer*>(transfer)->connected_ = true;
    return CURL_PREREQFUNC_OK;
  }

  static size_t OnHeader(char* data, size_t, size_t size, void* response) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      // Runs for each status line, so after an interim response the last one wins.
      static_cast<HttpResponse*>(response)->statusMessage = ReasonPhrase(line);
    }
    return size;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    if (body.size() + size > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
  }

  std::shared_ptr<HttpRequest> request_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  bool connected_ = false;
};

HttpClient& HttpClient::Instance() {
  static HttpClient* const instance = new HttpClient();
  return *instance;
}

HttpClient::HttpClient() {
  // Capturing this is sound because the only instance is never destroyed.
  Runtime::AddFrameService([this] { Poll(); });
}

void HttpClient::Send(std::shared_ptr<HttpRequest> request) {
  const auto transfer = std::make_shared<Transfer>(std::move(request));
  if (!transfer->HasEnded()) {
    // Opened by the first request that needs the network. If that throws, the request is not
    // queued and the next Send tries again.
    if (!multi_) multi_ = OpenMulti();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS,
                      static_cast<long>(maxConnectionsPerServer));
    transfer->Start(*this);
  }
  // Requests that ended before or during Start are queued as well, so onEnd runs from Poll and not
  // inside Send.
  transfers_.push_back(transfer);
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  // Aborted transfers go first, so that they send nothing more.
  EndTransfers();
  if (multi_) AdvanceTransfers();
  EndTransfers();
}

void HttpClient::AdvanceTransfers() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (const auto& transfer : transfers_) {
      // Finish leaves the handle in place, which keeps the message valid; curl may discard it once
      // the handle is removed.
      if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
    }
  }
}

void HttpClient::EndTransfers() {
  // Taken out first: a callback may send the next request.
  std::vector<std::shared_ptr<Transfer>> ended;
  // The copies in ended keep each transfer and its request alive through the callbacks, which run
  // in the order of sending. The curl handles are closed when the vector goes out of scope.
  std::erase_if(transfers_, [&ended](const auto& transfer) {
    if (transfer->HasEnded()) ended.push_back(transfer);
    return transfer->HasEnded();
  });
  for (const auto& transfer : ended) {
    const HttpRequest& request = transfer->Request();
    if (request.onEnd) Guarded([&request] { request.onEnd(request); });
  }
}

}  // namespace tarsel
