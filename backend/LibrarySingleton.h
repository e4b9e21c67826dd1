#pragma once

#include "core/Singleton.h"

namespace tarsel {

namespace PelkVopaNetwork::Utils {

/// A singleton base with a start hook, for code built on the backend client.
template <class T>
class Singleton : public tarsel::Singleton<T> {
 public:
  virtual void OnStart() {}
};

}  // namespace PelkVopaNetwork::Utils

namespace PelkClient::Utils {
using PelkVopaNetwork::Utils::Singleton;
}

}  // namespace tarsel
