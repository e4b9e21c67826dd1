/*
 * Keeps track of the current host and screens links before a platform opens them.
 */
#include "platform/host/Host.h"

#include <algorithm>
#include <stdexcept>

namespace tarsel {
namespace {
Host* current = nullptr;
}

Host::Host() { current = this; }

Host::~Host() {
  // A host created later may have taken over, and must stay current.
  if (current == this) current = nullptr;
}

Host& Host::Current() {
  if (!current) throw std::logic_error("no host is running");
  return *current;
}

std::string Host::AppVersion() const { return TARSEL_VERSION; }

bool Host::OpenUrl(const std::string& url) {
  const bool isWebLink = url.starts_with("http://") || url.starts_with("https://");
  // Refuses spaces and control characters below them; unsigned bytes let UTF-8 pass.
  const bool isPlain = std::ranges::all_of(url, [](unsigned char c) { return c > ' '; });
  return isWebLink && isPlain && OpenWebLink(url);
}

}  // namespace tarsel
