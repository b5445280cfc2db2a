#pragma once
// What lower layers (sounds, input components) ask of the hub without depending on it. The hub
// fills in its context's bridge when it is created; until then it answers as a hub-less scene would.
#include "engine/loop/services.h"

#include <functional>
#include <string>

namespace calmora {

struct HubBridge final : eng::ContextSystem {
  HubBridge() = default;
  explicit HubBridge(eng::Context&) {}

  std::function<bool()> isConnected;           // the hub believes the device is online
  std::function<void()> checkConnection;       // start a connectivity check
  std::function<bool()> isGamePause;           // the running toy is paused
  std::function<void(int countRate, bool isReduced, float timeSpeed)> setRelax;
  std::function<std::string()> selectedToy;    // the hub's selected toy id, for per-toy settings

  bool connected() const { return isConnected && isConnected(); }
  bool paused() const { return isGamePause && isGamePause(); }
  std::string selectedToyId() const { return selectedToy ? selectedToy() : std::string(); }
  void relax(int countRate, bool isReduced, float timeSpeed) const {
    if (setRelax) setRelax(countRate, isReduced, timeSpeed);
  }
};

}  // namespace calmora
