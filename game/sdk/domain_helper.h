#pragma once
// Base addresses of the backends. Main thread only: requests copy the address they are built
// with, so worker threads never read these.
#include "game/sdk/environment.h"

#include <string>
#include <string_view>

namespace calmora {

// Full origins, no trailing slash. The defaults are the live backends; the desktop program
// passes the local emulator's origin instead.
struct ZRKOrigins {
  std::string productionZRK = "https://sdk.calmora.app";
  std::string productionGame = "https://game.calmora.app";
  std::string productionAds = "https://ads.calmora.app";
  std::string development = "https://sdk-dev.calmora.app";
};

class DomainHelper {
 public:
  static std::string domainZRK;
  static std::string domainGame;
  static std::string domainAds;

  // Replaces the origins that SetDomain picks from. An origin must be https, or plain http to
  // this machine (the bearer token must not cross a network in the clear); a refused one keeps
  // its previous value and is logged. Returns false when anything was refused.
  static bool SetOrigins(const ZRKOrigins& origins);
  static const ZRKOrigins& Origins();
  static bool IsAcceptableOrigin(std::string_view origin);

  // Production or Development; any other value leaves the addresses as they are.
  static void SetDomain(Environment environment);
  static std::string FormatUrl(std::string_view domain, std::string_view api);
  static std::string GetLoginUrl();
  static std::string GetLogEventUrl();
};

}  // namespace calmora
