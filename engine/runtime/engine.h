#pragma once
// One running engine: the context (world, time, frame loop), its clocks, input, settings for
// the data folder, and the render and audio backends. Tests and the program each build one;
// dropping it tears everything down.
#include "engine/loop/context.h"
#include "engine/runtime/engine_config.h"
#include "engine/time/clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class IInputBackend;
class IPlatform;
class IRenderBackend;
class InputMux;
class InputSystem;
class NullRenderBackend;
class RenderSystem;
class Report;
class ScriptCommands;
class ScriptedInput;
class Settings;
namespace net {
class ITransport;
}  // namespace net
namespace audio {
class AudioSystem;
class IAudioBackend;
}  // namespace audio

class Engine {
 public:
  // Throws std::invalid_argument for an unreadable `now` or a non-positive frame time or size.
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  Context& context() { return *context_; }
  const Context& context() const { return *context_; }
  World& world() { return context_->world(); }

  // Runs one frame. Headless: the clock moves by the frame time. Windowed: by the real time
  // since the last frame (the first frame counts as one nominal frame). While paused no frame
  // runs; the real clock still moves.
  void step();

  void pause();
  void resume();
  bool paused() const { return context_->paused(); }
  // Sends onAppQuit and flushes settings; the owner then stops stepping and drops the engine.
  void quit();
  bool quitting() const { return context_->quitting(); }

  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);

  // Input: scripted input always exists (headless it is the only source). A device backend
  // (windowed) is read first, then the script.
  InputSystem& input();
  ScriptedInput& scriptedInput() { return *scripted_; }
  void setDeviceInput(std::unique_ptr<IInputBackend> backend);
  // The backend the main loop pumps for window and lifecycle events.
  IInputBackend& inputBackend();

  // Headless clocks; the real clock is stepped by the engine in both modes.
  FakeClock& clock() { return clock_; }
  const FakeClock& clock() const { return clock_; }
  FakeWallClock* fakeWallClock() { return fakeWall_.get(); }

  // Rendering: headless runs draw into a null backend; windowed runs attach theirs (not owned).
  RenderSystem& render();
  void setRenderBackend(IRenderBackend* backend);

  audio::AudioSystem& audio() { return *audio_; }
  // Replaces the audio output (before any sound is made) and starts it.
  void setAudioBackend(std::unique_ptr<audio::IAudioBackend> backend);

  // Web requests go through this transport (a real one by default; tests may install a fake,
  // not owned). It is polled once per frame, so completions arrive on the main thread.
  net::ITransport& transport() { return *transport_; }
  void setTransport(net::ITransport* transport);

  // The device layer (not owned): installed for game code while this engine lives and polled
  // once per frame at the input phase.
  void setPlatform(IPlatform* platform);
  IPlatform* platform() const { return platform_; }

  // Screenshots go through the hook when one is set, else through the renderer.
  using ScreenshotHook = std::function<bool(const std::string& path, std::string& error)>;
  void setScreenshotHook(ScreenshotHook hook) { screenshotHook_ = std::move(hook); }
  bool screenshot(const std::string& path, std::string& error);

  Report& report() { return *report_; }
  const Report& report() const { return *report_; }
  // Script commands the game adds (see ScriptRunner).
  ScriptCommands& scriptCommands() { return *scriptCommands_; }

 private:
  void flushSettings();

  EngineConfig config_;
  FakeClock clock_;
  SystemClock systemClock_;
  double lastSystemSeconds_ = -1;
  std::unique_ptr<FakeWallClock> fakeWall_;
  std::unique_ptr<IWallClock> systemWall_;
  std::unique_ptr<Settings> previousSettings_;
  std::filesystem::path previousDataDir_;
  std::unique_ptr<ScriptedInput> scripted_;
  std::unique_ptr<IInputBackend> device_;
  std::unique_ptr<InputMux> mux_;
  std::unique_ptr<NullRenderBackend> nullRender_;
  std::shared_ptr<audio::AudioSystem> audio_;  // shared with the audio runtime
  std::unique_ptr<Report> report_;
  std::unique_ptr<ScriptCommands> scriptCommands_;
  IPlatform* platform_ = nullptr;
  std::unique_ptr<net::ITransport> ownTransport_;
  net::ITransport* transport_ = nullptr;
  net::ITransport* previousTransport_ = nullptr;
  ScreenshotHook screenshotHook_;
  int width_, height_;
  int previousScreen_[2] = {0, 0};
  std::unique_ptr<Context> context_;
  Engine* previous_ = nullptr;
};

}  // namespace eng
