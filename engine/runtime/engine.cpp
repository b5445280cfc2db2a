/*
 * Owns the clocks, settings, input, audio, transport and context of a run, and steps them. The
 * constructor replaces several process-wide values (data path, settings, screen size, default
 * transport, current engine) and the destructor puts the earlier ones back, so nested engines
 * should be destroyed in reverse order. step() advances the clock and runs the context, whose
 * phase handlers poll devices and network and flush settings. Input passes through one mux that
 * joins device and script, so changing the device leaves the input system's backend as it was.
 */
#include "engine/runtime/engine.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/components/audio_runtime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_mux.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/net/curl_transport.h"
#include "engine/net/transport.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/null_render_backend.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "engine/sched/scheduler.h"
#include "engine/ui/event_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"
#include "engine/storage/settings.h"

#include <stdexcept>

namespace eng {
namespace {
Engine* gEngine = nullptr;
// Fixed, so that headless runs without a seed start from the same random state.
constexpr uint64_t kHeadlessSeed = 1;
}  // namespace

// The fourth conversion is there to catch trailing text: "540x960" fills three items, while
// "540x960p" fills four and is refused. Width and height are written only on success.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
    return false;
  width = w;
  height = h;
  return true;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), width_(config_.width), height_(config_.height) {
  // These checks and the date check below throw before the data path, settings or screen size are
  // replaced. That order matters because no destructor runs for an engine whose constructor threw.
  if (config_.frameDt <= 0) throw std::invalid_argument("the frame time must be positive");
  if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("the screen size must be positive");
  log::init();
  if (config_.headless) {
    double utc = 0;
    int offset = config_.utcOffsetMinutes;
    const std::string now = config_.now.empty() ? "2024-01-01T12:00:00" : config_.now;
    if (!parseIso8601(now.c_str(), config_.utcOffsetMinutes, utc, offset))
      throw std::invalid_argument("cannot read the date-time '" + now + "' (expected ISO-8601)");
    fakeWall_ = std::make_unique<FakeWallClock>(utc, offset);
  } else {
    systemWall_ = std::make_unique<SystemWallClock>();
  }

  // Settings and game files live in the data folder; without one, settings stay in memory.
  previousDataDir_ = PersistentPath::get();
  if (!config_.dataDir.empty() && !files::createDirectories(config_.dataDir)) {
    log::error("Cannot create the data folder {}; settings stay in memory", config_.dataDir.string());
    // Later code tests only whether dataDir is empty, so clearing it is what switches to settings
    // in memory.
    config_.dataDir.clear();
  }
  if (!config_.dataDir.empty()) {
    PersistentPath::set(config_.dataDir);
    // A save cut short leaves its temporary file; nothing ever reads one, so none may pile up.
    files::removeStaleTemps(config_.dataDir);
  }
  auto settings = config_.dataDir.empty() ? std::make_unique<Settings>() : Settings::forDataFolder(config_.dataDir);
  // A null result is replaced by settings in memory, so there is an object to install. The earlier
  // settings come back from install() and are kept for the destructor.
  previousSettings_ = Settings::install(settings ? std::move(settings) : std::make_unique<Settings>());

  scripted_ = std::make_unique<ScriptedInput>();
  mux_ = std::make_unique<InputMux>();
  mux_->add(scripted_.get());
  audio_ = std::make_shared<audio::AudioSystem>();
  report_ = std::make_unique<Report>();
  scriptCommands_ = std::make_unique<ScriptCommands>();
  previousScreen_[0] = Screen::width();
  previousScreen_[1] = Screen::height();
  Screen::setSize(width_, height_);

  ContextConfig cc;
  cc.clock = &clock_;
  cc.wallClock = fakeWall_ ? static_cast<IWallClock*>(fakeWall_.get()) : systemWall_.get();
  // A configured seed of 0 means none was chosen.
  cc.seed = config_.seed ? config_.seed : (config_.headless ? kHeadlessSeed : Random::entropySeed());
  cc.fixedDeltaTime = config_.fixedDt;
  cc.maximumDeltaTime = config_.maximumDt;
  context_ = std::make_unique<Context>(cc);
  previous_ = gEngine;
  // Set before the systems below are created, so current() already finds this engine while they
  // are being built.
  gEngine = this;

  // Core systems first, in a fixed order, so their phase handlers run in a known order and none
  // is made on first use in the middle of a phase.
  context_->system<Scheduler>();
  context_->system<TweenManager>();
  context_->system<RenderSystem>();
  InputSystem& in = context_->system<InputSystem>();
  context_->system<ui::EventSystem>();
  in.setBackend(mux_.get());
  mux_->setScreenSize(width_, height_);
  if (config_.headless) {
    nullRender_ = std::make_unique<NullRenderBackend>();
    render().setBackend(nullRender_.get());
  }
  ownTransport_ = std::make_unique<net::CurlTransport>();
  // Has to be read before setTransport() overwrites the default, and the engine's own transport
  // must exist by then because null falls back to it.
  previousTransport_ = net::defaultTransport();
  setTransport(nullptr);
  // Looks up the platform and transport at each poll, so later calls to setPlatform() and
  // setTransport() take effect without a new handler.
  context_->addPhaseHandler(Phase::Input, [this] {
    if (platform_) platform_->poll();
    transport_->poll();
  }, phase_order::kPollDevices);
  // The audio runtime advances play-heads each frame; the engine decides which device feeds it.
  context_->system<audio::AudioRuntime>().setSystem(audio_);
  context_->addPhaseHandler(Phase::EndOfFrame, [this] { flushSettings(); }, phase_order::kSettingsFlush);
}

Engine::~Engine() {
  // The world goes first: components may still write settings or stop sounds while torn down.
  context_.reset();
  // Leaves the current engine alone when that is another one, as happens if this engine is
  // destroyed out of order.
  if (gEngine == this) gEngine = previous_;
  // Done before the engine's own transport is destroyed, so the default no longer refers to it.
  net::setDefaultTransport(previousTransport_);
  ownTransport_.reset();
  audio_->shutdown();
  if (platform_) installPlatform(nullptr);
  Screen::setSize(previousScreen_[0], previousScreen_[1]);
  // Comes after the context is gone, to catch what components wrote during teardown, and before
  // this engine's settings are replaced.
  flushSettings();
  Settings::install(std::move(previousSettings_));
  PersistentPath::set(previousDataDir_);
}

Engine* Engine::current() { return gEngine; }

// A transport passed in isn't owned and must outlive its use here; null returns to the engine's
// own.
void Engine::setTransport(net::ITransport* transport) {
  transport_ = transport ? transport : ownTransport_.get();
  net::setDefaultTransport(transport_);
}

void Engine::flushSettings() { Settings::instance().flushIfDirty(); }

// A headless frame takes frameDt however long it really ran, while a windowed one takes the real
// time since the last step.
void Engine::step() {
  double dt = config_.frameDt;
  if (!config_.headless) {
    double now = systemClock_.realSeconds();
    // A negative value means there was no earlier step to measure from. The first windowed step
    // then takes the target period, 0.02 s at 50 fps, or frameDt without a target.
    if (lastSystemSeconds_ >= 0) dt = now - lastSystemSeconds_;
    else if (config_.targetFps > 0) dt = 1.0 / config_.targetFps;
    lastSystemSeconds_ = now;
  }
  // Runs while paused too, so the first step after resuming adds just its own interval and not the
  // whole time away.
  clock_.advance(dt);
  if (context_->paused() || context_->quitting()) return;
  context_->step();
}

void Engine::pause() {
  if (context_->paused()) return;
  context_->setPaused(true);
  // A paused engine makes no frames and so wouldn't reach the flush at the end of one.
  flushSettings();
}

void Engine::resume() { context_->setPaused(false); }

void Engine::quit() {
  if (context_->quitting()) return;
  context_->quit();
  flushSettings();
}

void Engine::resize(int width, int height) {
  // Sizes of zero or less are ignored, which keeps the last usable size.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  Screen::setSize(width, height);
  mux_->setScreenSize(width, height);
}

void Engine::setPlatform(IPlatform* platform) {
  platform_ = platform;
  installPlatform(platform);
}

InputSystem& Engine::input() { return context_->system<InputSystem>(); }

void Engine::setDeviceInput(std::unique_ptr<IInputBackend> backend) {
  device_ = std::move(backend);
  // The mux still lists the earlier device, which the assignment above has just destroyed, so it
  // is emptied before anything else uses it.
  mux_->clear();
  if (device_) mux_->add(device_.get());
  mux_->add(scripted_.get());
  mux_->setScreenSize(width_, height_);
}

IInputBackend& Engine::inputBackend() { return *mux_; }

RenderSystem& Engine::render() { return context_->system<RenderSystem>(); }

void Engine::setRenderBackend(IRenderBackend* backend) {
  // The fallback exists only in headless runs; in a windowed one, null leaves the render system
  // without a backend.
  render().setBackend(backend ? backend : nullRender_.get());
}

void Engine::setAudioBackend(std::unique_ptr<audio::IAudioBackend> backend) {
  audio_->shutdown();
  audio_ = std::make_shared<audio::AudioSystem>(std::move(backend));
  audio_->start();
  // The runtime still holds the old audio system until this call hands it the new one.
  context_->system<audio::AudioRuntime>().setSystem(audio_);
}

// A hook, when set, replaces the renderer's own capture completely. Otherwise the backend is
// tested first, because the failure message below asks it for its name.
bool Engine::screenshot(const std::string& path, std::string& error) {
  if (screenshotHook_) return screenshotHook_(path, error);
  RenderSystem& r = render();
  if (!r.backend()) {
    error = "no renderer is attached, so there is nothing to capture";
    return false;
  }
  if (!r.screenshot(path)) {
    error = std::string("the '") + r.backend()->name() + "' renderer could not write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
