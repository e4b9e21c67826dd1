#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace tarsel {

/// Reads a packaged JSON asset. One that is missing or malformed is logged and gives null.
template <class Asset>
std::shared_ptr<const Asset> LoadConfigAsset(std::string_view path) {
  try {
    return std::make_shared<const Asset>(LoadConfig<Asset>(path));
  } catch (const std::exception& error) {
    Log::Error("Cannot load a configuration asset: {}", error.what());
    return nullptr;
  }
}

}  // namespace tarsel
