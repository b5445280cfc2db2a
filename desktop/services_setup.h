#pragma once
// Starts the outside services the game talks to: the local emulator in-process (default), one
// already running (--services URL), or none (--services none: offline).
#include <memory>
#include <string>

namespace eng {
struct CommandLine;
class Engine;
}  // namespace eng
namespace calmora::services {
class ServicesEmulator;
}

namespace calmora {

class GameServices {
 public:
  // False with the reason in `error` for a bad --services or --config value.
  bool start(const eng::CommandLine& cl, std::string& error);
  // Hands the engine's platform to the SDK, and adds the script commands that drive the
  // emulator (offline, online, config KEY FILE, backend login MODE) and the application's
  // pause and resume.
  void registerScriptCommands(eng::Engine& engine);
  GameServices();
  ~GameServices();

  services::ServicesEmulator* emulator() const { return emulator_.get(); }
  const std::string& baseUrl() const { return baseUrl_; }

 private:
  std::unique_ptr<services::ServicesEmulator> emulator_;
  std::string baseUrl_;
};

}  // namespace calmora
