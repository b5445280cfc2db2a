/*
 * Makes two separate checks on a request, each giving nullopt to let it pass or the finished
 * refusal to send. One judges the Origin and Host headers against the port, the other compares a
 * header with the token, which is fixed at construction.
 */
#include "tools/services/control_access.h"

#include <cstdint>
#include <random>

namespace calmora::services {

namespace {

std::string randomToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Eight 32-bit words of eight hex digits each, low nibble first, make 64 characters.
  for (int i = 0; i < 8; ++i) {
    std::uint32_t word = device();
    for (int nibble = 0; nibble < 8; ++nibble, word >>= 4) out.push_back(kHex[word & 0xf]);
  }
  return out;
}

// Compares every byte whatever the first difference, so timing tells nothing of the token.
bool sameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

bool ownHost(std::string_view host, int port) {
  std::string p = ":" + std::to_string(port);
  for (std::string_view name : {"127.0.0.1", "localhost"}) {
    if (host == std::string(name) + p) return true;
    if (port == 80 && host == name) return true;
  }
  return false;
}

}  // namespace

ControlAccess::ControlAccess(std::string token) : token_(token.empty() ? randomToken() : std::move(token)) {}

std::optional<EmulatorResponse> ControlAccess::foreignCaller(const EmulatorRequest& request, int port) const {
  std::string origin = request.header("Origin");
  constexpr std::string_view kScheme = "http://";
  // An Origin of "null" or one with https lacks the prefix and is refused before its host is
  // looked at.
  if (!origin.empty() && (!origin.starts_with(kScheme) || !ownHost(std::string_view(origin).substr(kScheme.size()), port)))
    return EmulatorResponse::error(403, "requests from other web pages are refused");
  std::string host = request.header("Host");
  if (!host.empty() && !ownHost(host, port)) return EmulatorResponse::error(403, "not this emulator's address");
  return std::nullopt;
}

std::optional<EmulatorResponse> ControlAccess::missingToken(const EmulatorRequest& request) const {
  // A missing header reads as empty and cannot match, since the constructor replaces an empty
  // token.
  if (sameSecret(request.header(kTokenHeader), token_)) return std::nullopt;
  return EmulatorResponse::error(401, "a change needs the token of the dashboard link in the log");
}

}  // namespace calmora::services
