#pragma once

#include "backend/request/NetworkError.h"
#include "backend/request/SecretMask.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace tarsel {

/// A success callback that logs `prefix` and the reply as JSON.
inline auto LogReply(const char* prefix) {
  return [prefix](const auto& reply) { Log::Info("{}{}", prefix, MaskSecrets(ToJson(reply))); };
}

inline void LogFailure(const NetworkError& error) {
  Log::Info("=======Failed: {}", MaskSecrets(error.ToString()));
}

}  // namespace tarsel
