#pragma once

#include <memory>
#include <string>

#include "backend/request/NetworkManager.h"
#include "backend/request/PelkAPI.h"

namespace tarsel {

/// The part of `PelkClientRequest` that is the same for all records.
class PelkClientRequestBase {
 public:
  RequestFail OnFailHandler;

  virtual ~PelkClientRequestBase() = default;

  /// Ends the last send, if it is still running, through its failure callback.
  void Abort();

  /// The endpoint for this kind of build.
  static const std::string& apiDomain();
  std::string path() const { return apiDomain() + Operation().route; }

 protected:
  /// Reads a reply's text, throwing JsonError, and gives the call that hands it to the caller.
  using ReplyReader = std::function<std::function<void()>(const std::string&)>;

  PelkClientRequestBase() { configHttpHeader(); }
  /// Throws before anything of the request changes.
  static void RequireClientName();
  void Send();

 private:
  virtual const PelkAPIOperation& Operation() const = 0;
  virtual std::string Body() const = 0;
  /// Empty when nobody wants the reply.
  virtual ReplyReader MakeReplyReader() const = 0;

  static void configHttpHeader();
  std::shared_ptr<HttpRequest> PostRequst() const;
  std::shared_ptr<HttpRequest> GetRequst() const;
  NetworkManager::TextCallback m_BuildRequestSuccessHandler() const;

  std::shared_ptr<HttpRequest> m_InternalRequest;
};

}  // namespace tarsel
