#pragma once
// What lower layers (sounds, input components) ask of the hub without depending on it. The hub
// fills these in when it is created; until then they answer as a hub-less scene would.
#include <functional>

namespace calmora {

struct HubBridge {
  std::function<bool()> isConnected;           // the hub believes the device is online
  std::function<void()> checkConnection;       // start a connectivity check
  std::function<bool()> isGamePause;           // the running toy is paused
  std::function<void(int countRate, bool isReduced, float timeSpeed)> setRelax;

  static HubBridge& get();
  bool connected() const { return isConnected && isConnected(); }
  bool paused() const { return isGamePause && isGamePause(); }
  void relax(int countRate, bool isReduced, float timeSpeed) const {
    if (setRelax) setRelax(countRate, isReduced, timeSpeed);
  }
};

}  // namespace calmora
