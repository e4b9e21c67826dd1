#pragma once

#include <stdexcept>

#include "backend/request/PelkClientRequestBase.h"
#include "platform/json/Json.h"

namespace tarsel {

/// One call to the backend: fill `API->input`, then `Request`. A POST carries the input as signed
/// JSON. The exchange goes on, and calls back, even when this object is gone.
template <class APIOperation, class APIInput, class APIOutput>
class PelkClientRequest : public PelkClientRequestBase {
 public:
  using Records = PelkAPI<APIOperation, APIInput, APIOutput>;

  std::unique_ptr<Records> API = std::make_unique<Records>();
  RequestSuccess<APIOutput> OnSuccessHandler;

  /// An empty callback keeps the stored one. Throws without records or a client name.
  void Request(RequestSuccess<APIOutput> onSuccess = {}, RequestFail onFail = {}) {
    if (!API) throw std::logic_error("PelkNewwork: PelkAPI is a must before sending request");
    RequireClientName();
    if (onSuccess) OnSuccessHandler = std::move(onSuccess);
    if (onFail) OnFailHandler = std::move(onFail);
    Send();
  }

 private:
  const PelkAPIOperation& Operation() const override { return API->operation; }
  std::string Body() const override { return ToJson(API->input); }

  ReplyReader MakeReplyReader() const override {
    if (!OnSuccessHandler) return {};
    return [onSuccess = OnSuccessHandler](const std::string& text) {
      const auto reply = text.empty() ? std::nullopt : FromJson<std::optional<APIOutput>>(text);
      return [onSuccess, reply] { onSuccess(reply); };
    };
  }
};

}  // namespace tarsel
