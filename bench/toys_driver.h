#pragma once
// What the toy benchmark and the soak share: the game booted headless the way the program boots
// it (its own services set-up, desktop platform, null renderer), the list of toy scenes, a seeded monkey
// that plays on whatever is on screen, and the process's memory figures.
#include "desktop/services_setup.h"
#include "engine/core/log.h"
#include "engine/input/click_targets.h"
#include "game/app/play/play_report.h"
#include "engine/input/scripted_input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"
#include "engine/platform/desktop_platform.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/device_overlay.h"
#include "engine/render/components/renderer.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/ads/ads_report.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/controller.h"
#include "game/app/game_boot.h"
#include "game/app/orv_calmora_controller.h"
#include "game/input/drag_rigidbody_3d.h"
#include "game/input/mesh_deformer_input.h"
#include "game/input/mesh_deformer_input_new.h"
#include "game/input/muovi_nuovo.h"
#include "game/input/touchable.h"
#include "game/input/touchable_v2.h"
#include "game/input/toy_touch.h"
#include "game/input/trascina_oggetto.h"
#include "game/toys/toys.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace calmora::toys {

// Every toy scene the program has, by catalogue id, in catalogue order.
inline std::vector<std::string> toyIds() {
  std::vector<std::string> ids;
  for (const ToyDef& t : toyDefs())
    if (t.build) ids.emplace_back(t.id);
  return ids;
}

// ---- memory -----------------------------------------------------------------------------------

inline long procStatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
  return -1;
}
inline long rssKb() { return procStatusKb("VmRSS"); }
inline long peakRssKb() { return procStatusKb("VmHWM"); }
// Starts the peak over from the current size, so a peak can be read per toy.
inline void resetPeakRss() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// ---- the game -----------------------------------------------------------------------------------

struct SessionOptions {
  bool fastStart = true;
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: settings in memory
  bool services = true;           // false: offline, no emulator
  eng::log::Level consoleLevel = eng::log::Level::Info;
};

// Services, platform, engine and game, built and torn down in the program's order.
class Session {
 public:
  explicit Session(const SessionOptions& o) {
    eng::CommandLine cl;
    if (!o.services) cl.extras.emplace_back("--services", "none");
    std::string error;
    if (!services_.start(cl, error)) eng::log::error("Services: {}", error);

    eng::EngineConfig ec;
    ec.headless = true;
    ec.seed = o.seed;
    ec.dataDir = o.dataDir;
    eng::DesktopPlatformOptions po;
    po.dataFolder = o.dataDir;
    po.appVersion = "bench";
    po.packageName = "com.calmora.toys";
    po.screen = {ec.width, ec.height, 160.0f, eng::Orientation::Portrait};
    po.urlLauncher = [](const std::string& url) {
      eng::log::info("Open URL (headless, not opened): {}", url);
      return true;
    };
    po.onToast = [](std::string_view text) { eng::overlay::showToast(text); };
    po.onHaptic = [](int ms, int amplitude) { eng::overlay::pulseVibration(ms, amplitude / 255.0f); };
    po.onQuit = [] {
      if (eng::Engine* e = eng::Engine::current()) e->quit();
    };
    platform_ = std::make_unique<eng::DesktopPlatform>(std::move(po));
    engine_ = std::make_unique<eng::Engine>(ec);
    eng::log::setConsoleLevel(o.consoleLevel);  // the engine starts the console at info
    engine_->setPlatform(platform_.get());
    services_.registerScriptCommands(*engine_);
    registerToys();
    BootOptions bo;
    bo.fastStart = o.fastStart;
    bootGame(*engine_, bo);
  }
  // The engine goes before the platform and the services, as in the program.
  ~Session() {
    if (engine_ && !engine_->quitting()) engine_->quit();
    engine_.reset();
    platform_.reset();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  eng::Engine& engine() { return *engine_; }
  bool alive() const { return !engine_->quitting(); }
  void step() { engine_->step(); }

  // Runs frames until pred() holds; ads on the way are closed as a player would once they can
  // be (a forced close after their countdown).
  template <typename Pred>
  bool runUntil(Pred pred, int maxFrames) {
    for (int i = 0; i < maxFrames && alive(); ++i) {
      if (pred()) return true;
      if (adOnScreen()) closeAdOnScreen();
      step();
    }
    return pred();
  }
  bool waitMenu(int maxFrames = 60 * 120) {
    return runUntil([] { return menuShown(); }, maxFrames);
  }
  // Folds a collapsible banner that opened tall over the toy, as a player does first.
  void foldBanners() {
    for (auto* b : engine_->world().findObjectsOfType<BannerAdView>(true))
      if (b->shown() && b->expanded()) b->OnClickToggle();
  }
  static bool toyOpen() {
    auto* c = eng::service<Controller>();
    return c && c->scenaAttiva.get() != nullptr;
  }
  // Opens the toy as the menu does; true once its scene is in the world.
  bool openToy(const std::string& id, int maxFrames = 60 * 30) {
    auto* c = eng::service<Controller>();
    if (!c) return false;
    // A player closes the menu's offers before choosing a toy; left up, one covers the toy.
    for (int i = 0; i < 3 && closeOneMenuOffer(engine_->world()); ++i) step();
    c->CreaScena(id);
    if (!runUntil([] { return toyOpen(); }, maxFrames)) return false;
    // The start's interstitial and the banner come a moment after the toy: close the one and
    // fold the other, as a player does before playing.
    runUntil([] { return false; }, 150);
    foldBanners();
    step();
    return true;
  }
  // Leaves a toy the way the back button does and waits for the menu.
  bool backToMenu(int maxFrames = 60 * 30) {
    auto* h = eng::service<OrvCalmoraController>();
    auto* c = eng::service<Controller>();
    if (h && c && c->opzioni && c->opzioni->activeInHierarchy()) h->BackMenuFromToy();
    return runUntil(
        [] {
          auto* hub = eng::service<OrvCalmoraController>();
          return hub && hub->isHome && !toyOpen();
        },
        maxFrames);
  }

 private:
  GameServices services_;
  std::unique_ptr<eng::DesktopPlatform> platform_;
  std::unique_ptr<eng::Engine> engine_;
};

// ---- input ------------------------------------------------------------------------------------

// A button that would end the program, which no monkey presses.
inline bool isQuitButton(const std::string& name) {
  std::string lower = name;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower.find("quit") != std::string::npos || lower.find("exit") != std::string::npos;
}

// A place a finger can play with: the screen rectangle (pixels) of what an object draws, or a
// small square round a button.
struct AimTarget {
  eng::Vec2 min, max;
};

// What a finger can play with under `root` (everything when null): objects with colliders or
// touch components, over the screen area of what they draw, and visible buttons. Only what the
// main camera shows on screen counts, clipped to the screen.
inline std::vector<AimTarget> interactiveTargets(eng::Engine& engine, eng::GameObject* root) {
  std::vector<AimTarget> out;
  eng::Camera* cam = eng::Camera::main();
  const float width = static_cast<float>(engine.width()), height = static_cast<float>(engine.height());
  auto under = [root](eng::GameObject& o) {
    if (!root) return true;
    for (eng::Transform* t = &o.transform(); t; t = t->parent())
      if (&t->gameObject() == root) return true;
    return false;
  };
  std::vector<eng::GameObject*> seen;
  auto add = [&](eng::Component* c) {
    eng::GameObject& o = c->gameObject();
    if (!cam || !under(o) || std::find(seen.begin(), seen.end(), &o) != seen.end()) return;
    seen.push_back(&o);
    eng::Vec3 centre = o.transform().position();
    eng::Vec3 half{};
    if (auto* r = o.getComponent<eng::Renderer>(); r && r->enabled()) {
      eng::Bounds b = r->worldBounds();
      centre = b.center;
      half = b.extents;
    } else if (auto* c2 = o.getComponent<eng::Collider2D>()) {
      centre += eng::Vec3{c2->offset().x, c2->offset().y, 0};
    }
    eng::Vec3 s = cam->worldToScreenPoint(centre);
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > width || s.y > height) return;
    AimTarget t{{s.x, s.y}, {s.x, s.y}};
    // The corners of the bounds on screen, so a drag can start on a spinner's arm or a slider's end.
    for (int k = 0; k < 8; ++k) {
      eng::Vec3 corner = centre + eng::Vec3{k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y, k & 4 ? half.z : -half.z};
      eng::Vec3 p = cam->worldToScreenPoint(corner);
      if (p.z <= 0) continue;
      t.min = {std::min(t.min.x, p.x), std::min(t.min.y, p.y)};
      t.max = {std::max(t.max.x, p.x), std::max(t.max.y, p.y)};
    }
    t.min = {std::clamp(t.min.x, 1.0f, width - 1), std::clamp(t.min.y, 1.0f, height - 1)};
    t.max = {std::clamp(t.max.x, 1.0f, width - 1), std::clamp(t.max.y, 1.0f, height - 1)};
    out.push_back(t);
  };
  auto addAll = [&](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    for (T* c : engine.world().template findObjectsOfType<T>()) add(c);
  };
  addAll(static_cast<eng::Collider*>(nullptr));
  addAll(static_cast<eng::Collider2D*>(nullptr));
  addAll(static_cast<Touchable*>(nullptr));
  addAll(static_cast<TouchableV2*>(nullptr));
  addAll(static_cast<TrascinaOggetto*>(nullptr));
  addAll(static_cast<DragRigidbody3D*>(nullptr));
  addAll(static_cast<MeshDeformerInput*>(nullptr));
  addAll(static_cast<MeshDeformerInputNew*>(nullptr));
  addAll(static_cast<MuoviNuovo*>(nullptr));
  addAll(static_cast<ToyTouch*>(nullptr));
  if (eng::IClickResolver* resolver = engine.context().system<eng::ClickTargets>().resolver()) {
    for (auto* b : engine.world().findObjectsOfType<eng::ui::Button>()) {
      if (!b->isInteractable() || !under(b->gameObject()) || isQuitButton(b->gameObject().name())) continue;
      eng::Vec2 px;
      std::string why;
      if (resolver->locate(b->gameObject().name(), px, why)) out.push_back({px - eng::Vec2{4, 4}, px + eng::Vec2{4, 4}});
    }
  }
  return out;
}

// Seeded random play: taps, drags and swipes (aimed at colliders when there are any), two-finger
// pinches, tilts and shakes, and, when allowed, presses on visible buttons and the back key.
class Monkey {
 public:
  struct Options {
    uint64_t seed = 1;
    bool pressButtons = false;  // UI buttons (never a quit button) and the back key
    eng::GameObject* aimRoot = nullptr;
  };
  Monkey(eng::Engine& engine, Options o) : engine_(engine), options_(o), rng_(o.seed) {}

  // Call once before each frame: starts the next gesture when the last one is over.
  void beforeFrame() {
    if (busy_ > 0) {
      --busy_;
      return;
    }
    if (--refresh_ <= 0) {
      refresh_ = 30;
    }
    // Where the buttons that end the program are right now (a popup may just have opened).
    targets_ = interactiveTargets(engine_, options_.aimRoot);
    quitButtons_.clear();
    if (eng::IClickResolver* resolver = engine_.context().system<eng::ClickTargets>().resolver())
      for (auto* b : engine_.world().findObjectsOfType<eng::ui::Button>()) {
        eng::Vec2 px;
        std::string why;
        if (b->isInteractable() && isQuitButton(b->gameObject().name()) && resolver->locate(b->gameObject().name(), px, why))
          quitButtons_.push_back(px);
      }
    act();
  }
  int gestures() const { return gestures_; }
  int buttonPresses() const { return buttonPresses_; }

 private:
  float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // A random point, never on a button that would end the program.
  eng::Vec2 anywhere() {
    const float w = static_cast<float>(engine_.width()), h = static_cast<float>(engine_.height());
    eng::Vec2 p{};
    for (int tries = 0; tries < 32; ++tries) {
      p = {uniform(0.05f, 0.95f) * w, uniform(0.05f, 0.95f) * h};
      bool clear = true;
      // Card buttons are wide and short: keep well off either way.
      for (eng::Vec2 q : quitButtons_) clear = clear && (std::abs(p.x - q.x) > 0.4f * w || std::abs(p.y - q.y) > 0.08f * h);
      if (clear) break;
    }
    return p;
  }
  // Mostly on something to play with, anywhere over it (half the time near its middle).
  eng::Vec2 aim() {
    if (targets_.empty() || pick(4) == 0) return anywhere();
    const AimTarget& t = targets_[static_cast<size_t>(pick(static_cast<int>(targets_.size())))];
    const float spread = pick(2) == 0 ? 0.25f : 1.0f;
    const eng::Vec2 mid = (t.min + t.max) * 0.5f, half = (t.max - t.min) * (0.5f * spread);
    return {mid.x + uniform(-1, 1) * half.x, mid.y + uniform(-1, 1) * half.y};
  }
  eng::Vec2 near(eng::Vec2 p, float reach) {
    float w = static_cast<float>(engine_.width()), h = static_cast<float>(engine_.height());
    return {std::clamp(p.x + uniform(-reach, reach) * w, 1.0f, w - 1), std::clamp(p.y + uniform(-reach, reach) * h, 1.0f, h - 1)};
  }

  void act() {
    eng::ScriptedInput& in = engine_.scriptedInput();
    ++gestures_;
    int kind = pick(options_.pressButtons ? 11 : 9);
    // While a card with a button that ends the program is up (the settings), fingers stay off
    // it: only its other buttons are pressed, as a player closes it.
    if (!quitButtons_.empty()) kind = 9;
    int frames = 0;
    switch (kind) {
      case 0:
      case 1: frames = in.tap(aim(), 0, 1 + pick(4)); break;
      case 2: {  // drag and hold a while
        eng::Vec2 from = aim();
        frames = in.swipe(from, near(from, 0.3f), 20 + pick(60), 0);
        break;
      }
      case 3: {  // quick swipe
        eng::Vec2 from = aim();
        frames = in.swipe(from, near(from, 0.4f), 3 + pick(5), 0);
        break;
      }
      case 4: {  // two fingers at once
        eng::Vec2 a = aim(), b = near(a, 0.2f);
        int n = 10 + pick(30);
        frames = std::max(in.swipe(a, near(a, 0.2f), n, 0), in.swipe(b, near(b, 0.2f), n, 1));
        break;
      }
      case 5: frames = in.hold(aim(), 10 + pick(50), 0); break;
      case 6:  // tilt: gravity somewhere around the screen's down; the device also turns a little
        in.setAcceleration({uniform(-1, 1), uniform(-1, 0.3f), uniform(-1, 0)});
        heading_ += uniform(-90, 90);
        in.setHeading(std::fmod(heading_ + 360.0f, 360.0f));
        frames = 10 + pick(30);
        break;
      case 7: {
        double s = uniform(0.3f, 1.2f);
        in.shake(s);
        frames = static_cast<int>(s * 60) + 1;
        break;
      }
      case 8: frames = circle(); break;
      case 9: frames = pressButton(); break;
      default:  // the device's back key
        in.key(eng::KeyCode::Escape);
        frames = 2;
        break;
    }
    busy_ = frames + 1 + pick(10);
  }

  // A finger round the middle of something: turns knobs, wheels, spinners and dials.
  int circle() {
    eng::ScriptedInput& in = engine_.scriptedInput();
    eng::Vec2 mid = aim();
    if (!targets_.empty()) {
      const AimTarget& t = targets_[static_cast<size_t>(pick(static_cast<int>(targets_.size())))];
      mid = (t.min + t.max) * 0.5f;
    }
    const float r = uniform(0.05f, 0.2f) * static_cast<float>(std::min(engine_.width(), engine_.height()));
    const int frames = 20 + pick(40);
    const float turn = (pick(2) == 0 ? 1.0f : -1.0f) * uniform(2.0f, 9.0f);
    const float a0 = uniform(0, 6.2831853f);
    in.touchDown(0, mid + eng::Vec2{std::cos(a0), std::sin(a0)} * r, 0);
    for (int k = 1; k <= frames; ++k) {
      const float a = a0 + turn * static_cast<float>(k) / static_cast<float>(frames);
      in.touchMove(0, mid + eng::Vec2{std::cos(a), std::sin(a)} * r, k);
    }
    in.touchUp(0, frames + 1);
    return frames + 1;
  }

  int pressButton() {
    IClickResolverPtr resolver = engine_.context().system<eng::ClickTargets>().resolver();
    if (!resolver) return 1;
    std::vector<std::string> names;
    for (auto* b : engine_.world().findObjectsOfType<eng::ui::Button>()) {
      if (!b->isInteractable()) continue;
      if (isQuitButton(b->gameObject().name())) continue;
      names.push_back(b->gameObject().name());
    }
    if (names.empty()) return 1;
    eng::Vec2 px;
    std::string why;
    if (!resolver->locate(names[static_cast<size_t>(pick(static_cast<int>(names.size())))], px, why)) return 1;
    ++buttonPresses_;
    return engine_.scriptedInput().tap(px, 0, 1);
  }

  using IClickResolverPtr = eng::IClickResolver*;
  eng::Engine& engine_;
  Options options_;
  std::mt19937_64 rng_;
  std::vector<AimTarget> targets_;
  std::vector<eng::Vec2> quitButtons_;
  int busy_ = 0;
  int refresh_ = 0;
  float heading_ = 0;
  int gestures_ = 0;
  int buttonPresses_ = 0;
};

}  // namespace calmora::toys
