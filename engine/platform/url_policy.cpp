/*
 * Checks an address step by step and returns the reason for the first failure, or an empty string
 * when it passes. General tests come first and those that depend on the scheme last. Schemes are
 * compared in lower case, so "HTTP:" matches "http".
 */
#include "engine/platform/url_policy.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

constexpr std::size_t kMaxUrlBytes = 4096;

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

UrlPolicy::UrlPolicy() : schemes_{"http", "https"} {}

void UrlPolicy::allowScheme(std::string_view scheme) {
  std::string s = lower(scheme);
  // Adding "Market" after "market" leaves a single entry.
  if (std::find(schemes_.begin(), schemes_.end(), s) == schemes_.end()) schemes_.push_back(std::move(s));
}

std::string UrlPolicy::check(std::string_view url) const {
  if (url.empty()) return "empty address";
  if (url.size() > kMaxUrlBytes) return "address too long";
  // Spaces, control bytes and raw non-ASCII have no place in a well-formed address.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return "address has characters that must be escaped";
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "address has no scheme";
  std::string_view scheme = url.substr(0, colon);
  // The colon is past position 0 here, so scheme[0] exists.
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return "malformed scheme";
  for (unsigned char c : scheme)
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "malformed scheme";
  std::string s = lower(scheme);
  if (std::find(schemes_.begin(), schemes_.end(), s) == schemes_.end()) return "scheme \"" + s + "\" is not allowed";
  std::string_view rest = url.substr(colon + 1);
  if (s == "http" || s == "https") {
    if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/') return "address has no host";
  } else if (rest.empty()) {
    return "address is only a scheme";
  }
  return {};
}

}  // namespace eng
