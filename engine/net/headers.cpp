/*
 * Searches, edits, checks and prints header lists, with names compared without regard to case. Log
 * text passes through redactHeaders(), which works on a copy, so the headers to be sent keep their
 * real values.
 */
#include "engine/net/headers.h"

#include <algorithm>
#include <cctype>

namespace eng::net {
namespace {

constexpr std::string_view kRedacted = "<redacted>";

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && headerNameEquals(s.substr(0, prefix.size()), prefix);
}

bool isSecretHeader(std::string_view name) {
  for (std::string_view secret : {"Authorization", "Proxy-Authorization", "Cookie", "Set-Cookie", "X-Api-Key"})
    if (headerNameEquals(name, secret)) return true;
  return false;
}

}  // namespace

bool headerNameEquals(std::string_view a, std::string_view b) {
  // The size check must come first: std::equal reads as many characters from b as a has. The
  // unsigned char parameters keep bytes above 0x7f in the range std::tolower accepts.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::optional<std::string> findHeader(const Headers& headers, std::string_view name) {
  for (const auto& [k, v] : headers)
    if (headerNameEquals(k, name)) return v;
  return std::nullopt;
}

// Changes the first match alone and keeps its spelling: setting "content-type" on a list with
// "Content-Type" replaces just the value. Later duplicates stay.
void setHeader(Headers& headers, std::string_view name, std::string_view value) {
  for (auto& [k, v] : headers) {
    if (headerNameEquals(k, name)) {
      v = std::string(value);
      return;
    }
  }
  headers.emplace_back(std::string(name), std::string(value));
}

Headers redactHeaders(const Headers& headers) {
  Headers out = headers;
  for (auto& [k, v] : out) {
    std::string_view trimmed = v;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    // The value is tested as well as the name, so "  bearer abc" is hidden under any header name.
    if (isSecretHeader(k) || startsWithNoCase(trimmed, "Bearer ")) v = std::string(kRedacted);
  }
  return out;
}

std::string formatHeadersForLog(const Headers& headers) {
  std::string out;
  for (const auto& [k, v] : redactHeaders(headers)) {
    if (!out.empty()) out += ", ";
    out += k;
    out += ": ";
    out += v;
  }
  return out;
}

bool isValidHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  // Rejects control characters, spaces, colons and non-ASCII bytes, so "X Id" fails. Values are
  // freer and may be empty.
  for (unsigned char c : name)
    if (c <= 0x20 || c == ':' || c >= 0x7f) return false;
  for (unsigned char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

}  // namespace eng::net
