/*
 * Builds backend addresses in two stages: SetOrigins validates and stores candidate origins, and
 * SetDomain copies one environment's set into the active domain strings that the login and log
 * URLs are built from. New origins therefore take effect only at the next SetDomain call; until
 * the first one the built-in production addresses apply.
 */
#include "game/sdk/domain_helper.h"

#include "engine/core/log.h"
#include "game/sdk/zrk_behaviour.h"

namespace calmora {
namespace {

ZRKOrigins& origins() {
  static ZRKOrigins o;
  return o;
}

// The API paths begin with a slash, so trailing ones are cut here to avoid a double slash after
// joining.
std::string trimSlash(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return std::string(s);
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool takeOrigin(std::string& slot, const std::string& wanted, const char* what) {
  std::string clean = trimSlash(wanted);
  if (!DomainHelper::IsAcceptableOrigin(clean)) {
    eng::log::error("ZRK origin for {} refused (https, or http to this machine only): {}", what, wanted);
    return false;
  }
  slot = std::move(clean);
  return true;
}

}  // namespace

std::string environmentName(Environment environment) {
  switch (environment) {
    case Environment::Production: return "Production";
    case Environment::Development: return "Development";
  }
  return std::to_string(static_cast<int>(environment));
}

std::string DomainHelper::domainZRK = ZRKOrigins{}.productionZRK;
std::string DomainHelper::domainGame = ZRKOrigins{}.productionGame;
std::string DomainHelper::domainAds = ZRKOrigins{}.productionAds;

bool DomainHelper::IsAcceptableOrigin(std::string_view origin) {
  std::string_view rest;
  if (startsWith(origin, "https://")) {
    rest = origin.substr(8);
  } else if (startsWith(origin, "http://")) {
    rest = origin.substr(7);
    // Isolates the host before comparing, so a port is allowed but a longer name is not:
    // "localhost:8080" gives "localhost", while "localhostx" stays whole and is refused.
    std::string_view host = rest.substr(0, rest.find('/'));
    if (host.starts_with("[")) {
      // An IPv6 host contains colons itself, so it ends at the bracket: "[::1]:8080" gives
      // "[::1]".
      host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else {
      host = host.substr(0, host.find(':'));
    }
    if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return false;
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
  // An origin has no path, query or credentials.
  return rest.find_first_of("/?#@ \t\r\n") == std::string_view::npos;
}

bool DomainHelper::SetOrigins(const ZRKOrigins& wanted) {
  ZRKOrigins& o = origins();
  bool ok = takeOrigin(o.productionZRK, wanted.productionZRK, "the SDK backend");
  // takeOrigin stands left of && so that it runs even after an earlier refusal; with ok first,
  // short-circuiting would skip the remaining origins.
  ok = takeOrigin(o.productionGame, wanted.productionGame, "the game backend") && ok;
  ok = takeOrigin(o.productionAds, wanted.productionAds, "the ads backend") && ok;
  ok = takeOrigin(o.development, wanted.development, "development") && ok;
  return ok;
}

const ZRKOrigins& DomainHelper::Origins() { return origins(); }

void DomainHelper::SetDomain(Environment environment) {
  const ZRKOrigins& o = origins();
  switch (environment) {
    case Environment::Production:
      domainZRK = o.productionZRK;
      domainGame = o.productionGame;
      domainAds = o.productionAds;
      break;
    case Environment::Development:
      // Development has a single origin, shared by the three backends.
      domainZRK = domainGame = domainAds = o.development;
      break;
  }
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
  std::string out(domain);
  out += api;
  return out;
}

namespace {
// Without an SDK instance this is false, so the URLs fall back to the JSON routes.
bool messagePack() {
  ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
  return sdk && sdk->GetRequestContentType() == RequestContentType::MessagePack;
}
}  // namespace

std::string DomainHelper::GetLoginUrl() {
  return FormatUrl(domainZRK, messagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
  return FormatUrl(domainZRK, messagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

}  // namespace calmora
