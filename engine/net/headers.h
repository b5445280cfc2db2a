#pragma once
// HTTP header lists, kept in the order given.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

bool headerNameEquals(std::string_view a, std::string_view b);
// First value for `name` (case-insensitive).
std::optional<std::string> findHeader(const Headers& headers, std::string_view name);
// Replaces the value for `name`, or appends it.
void setHeader(Headers& headers, std::string_view name, std::string_view value);

// Copy safe to log: credentials (Authorization, Proxy-Authorization, Cookie, Set-Cookie and any
// value starting with "Bearer ") are replaced by "<redacted>". All request logging goes through it.
Headers redactHeaders(const Headers& headers);
std::string formatHeadersForLog(const Headers& headers);

// A name or value with CR, LF or NUL would let a caller smuggle extra headers.
bool isValidHeader(std::string_view name, std::string_view value);

}  // namespace eng::net
