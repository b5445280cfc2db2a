#pragma once
// Addresses the game talks to. The program sets them at start (the local emulator by default);
// none is fixed in code paths that use them.
#include <string>

namespace calmora {

struct Endpoints {
  std::string connectivityCheck;  // HEAD target of the connection check; empty: always offline
  std::string privacyPage = "https://calmora.example/privacy";
  std::string storePagePrefix = "market://details?id=";
  std::string sdkOrigin;          // the backend SDK's base address

  static Endpoints& get();
};

}  // namespace calmora
