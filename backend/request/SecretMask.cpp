/*
 * Copies a text while replacing the values of secret names with a mask. `MaskSecrets` cuts the
 * text into runs of name characters, and for a secret run `ValueAfter` finds where the value
 * begins and ends. It works on characters and not on parsed JSON, so broken or nested JSON and
 * query strings take the same path. Where the end of a value is unclear, the rest of the text is
 * masked.
 */
#include "backend/request/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace tarsel {
namespace {

// Compared with a whole run, case included: "my_token" is not masked by "token". An entry may hold
// only letters, digits and "_", or it can never match.
constexpr std::array<std::string_view, 5> kSecretNames{"auth_token", "device_token", "token",
                                                       "client_secret", "claim_code"};
constexpr std::string_view kMask = "***";

struct Span {
  size_t begin;
  size_t end;
};

// The cast is needed because `isalnum` is undefined for negative values other than EOF.
bool IsNameCharacter(char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); }

size_t SkipAll(std::string_view text, size_t from, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, from), text.size());
}

size_t SkipTo(std::string_view text, size_t from, std::string_view characters) {
  return std::min(text.find_first_of(characters, from), text.size());
}

// Each level of quoting doubles the backslashes, and those before the opening quote tell the level.
Span QuotedValue(std::string_view text, size_t quote, size_t escapes) {
  size_t backslashes = 0;
  for (size_t i = quote + 1; i < text.size(); ++i) {
    // With `escapes` 0 an even count closes, so \" does not. With 1 the count modulo 4 must be 1:
    // \" closes, while \\\" is a quote inside the value.
    const bool closes = text[i] == text[quote] && backslashes % (2 * escapes + 2) == escapes;
    // Ends before the closing quote's own backslashes, which stay in the output.
    if (closes) return {quote + 1, i - escapes};
    backslashes = text[i] == '\\' ? backslashes + 1 : 0;
  }
  return {quote + 1, text.size()};
}

std::optional<Span> ValueAfter(std::string_view text, size_t nameEnd) {
  // Steps over the name's closing quote, escaped or not.
  const size_t separator = SkipAll(text, nameEnd, "\\\"' \t\r\n");
  if (separator == text.size() || (text[separator] != ':' && text[separator] != '=')) return {};

  const size_t begin = SkipAll(text, separator + 1, text[separator] == ':' ? " \t\r\n" : "");
  const size_t first = SkipAll(text, begin, "\\");
  // A null followed directly by "," or "}" stays readable, as it gives nothing away.
  if (first == text.size() || text.substr(begin).starts_with("null,") ||
      text.substr(begin).starts_with("null}")) {
    return {};
  }
  if (text[first] == '"' || text[first] == '\'') return QuotedValue(text, first, first - begin);
  // The matching bracket is not sought; everything to the end is masked.
  if (text[first] == '{' || text[first] == '[') return Span{begin, text.size()};
  // For "auth_token=abc&name=x" this ends at the "&", which gives "auth_token=***&name=x".
  return Span{begin, SkipTo(text, begin, "&,}\\\" \r\n")};
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  std::string masked;
  for (size_t at = 0; at < text.size();) {
    size_t end = at;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    const bool isSecret = std::ranges::count(kSecretNames, text.substr(at, end - at)) > 0;
    if (const auto value = isSecret ? ValueAfter(text, end) : std::nullopt) {
      masked.append(text.substr(at, value->begin - at)).append(kMask);
      at = value->end;
    } else {
      // At a character outside names the run is empty; taking at least one character keeps the
      // loop moving.
      end = std::max(end, at + 1);
      masked.append(text.substr(at, end - at));
      at = end;
    }
  }
  return masked;
}

}  // namespace tarsel
