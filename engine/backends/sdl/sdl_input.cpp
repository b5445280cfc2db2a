/*
 * Translates SDL events into engine input and simulates a phone's motion sensors on the desktop.
 * pumpPlatformEvents() drains the SDL queue through handle(), which queues input events in
 * pending_, records held keys and stick positions, and reports window and lifecycle changes to the
 * caller. poll() then hands over the queued events and advances tilt and compass by the frame
 * time. Pump before polling, or input arrives a frame late. Fingers and the mouse share one slot
 * table, which gives touches small, stable ids.
 */
#include "engine/backends/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

KeyCode mapKey(SDL_Keycode k) {
  // The three ranges rely on letters, digits and function keys being consecutive in both enums:
  // SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    // Android's back button acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_MENU: case SDLK_APPLICATION: return KeyCode::Menu;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    default: return KeyCode::None;
  }
}

// SDL numbers middle before right, while the engine uses 0 left, 1 middle, 2 right. Extra buttons
// give -1 and are dropped by the caller.
int mapButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_MIDDLE: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    default: return -1;
  }
}

// Moves by at most step and never passes the target: from 10 towards 45 with step 3 gives 13, and
// from 44 gives 45.
float approach(float value, float target, float step) {
  if (value < target) return std::min(target, value + step);
  return std::max(target, value - step);
}

}  // namespace

SdlInputBackend::SdlInputBackend(SdlInputOptions options) : options_(options) {
  fingers_.fill(kFree);
  pending_.reserve(256);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::warn("SDL: event init failed: {}", SDL_GetError());
  controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInputBackend::~SdlInputBackend() {
  // The controller has to be closed while its subsystem is still up.
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputBackend::setScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Mouse positions come in window units, which differ from drawable pixels on high-density
  // displays. With no focused window to ask, both are taken as equal.
  if (SDL_Window* w = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus())
    SDL_GetWindowSize(w, &windowW_, &windowH_);
  else
    windowW_ = width_, windowH_ = height_;
}

Vec2 SdlInputBackend::fromWindow(int x, int y) const {
  // Window units to drawable pixels, flipped so y grows upwards.
  float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, windowW_));
  // With a 540x960 window and a 1080x1920 drawable both scales are 2, so the point (100, 60)
  // becomes (200, 1920 - 120 = 1800).
  float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, windowH_));
  return {static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy};
}

// Returns the slot already held by this finger, or takes a free one if allocate is set. When all
// slots are taken the result is -1, and since moves and releases never allocate, the rest of that
// touch is ignored too.
int SdlInputBackend::fingerSlot(int64_t sdlFinger, bool allocate) {
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingers_[static_cast<std::size_t>(i)] == sdlFinger) return i;
  if (!allocate) return -1;
  // Lowest free slot: finger ids stay small and are reused once a touch ends.
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingers_[static_cast<std::size_t>(i)] == kFree) {
      fingers_[static_cast<std::size_t>(i)] = sdlFinger;
      return i;
    }
  return -1;
}

void SdlInputBackend::pumpPlatformEvents(PlatformEvents& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, out);
}

// Flags in out are set here but never cleared, so the caller has to reset them between pumps. If
// several resizes arrive in one pump, the last size wins.
void SdlInputBackend::handle(const SDL_Event& e, PlatformEvents& out) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND: out.suspend = true; break;
    case SDL_APP_DIDENTERFOREGROUND: out.resume = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: out.suspend = true; break;
        case SDL_WINDOWEVENT_RESTORED: out.resume = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          SDL_Window* w = SDL_GetWindowFromID(e.window.windowID);
          // The event carries window units; they serve as the pixel size only if the window can't
          // be found.
          int dw = e.window.data1, dh = e.window.data2;
          if (w) {
            SDL_GetWindowSize(w, &windowW_, &windowH_);
            SDL_GL_GetDrawableSize(w, &dw, &dh);
          }
          width_ = std::max(1, dw);
          height_ = std::max(1, dh);
          out.resized = true;
          out.width = width_;
          out.height = height_;
          break;
        }
        default: break;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions from the top left. Flipping y means 0.25 down a
      // 960-pixel screen becomes 0.75 * 960 = 720.
      Vec2 px{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)};
      int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        pending_.push_back(InputEvent::touch(InputEventType::TouchDown, slot, px));
      } else {
        // A lift also sends a move first, so the final position is delivered before TouchUp.
        pending_.push_back(InputEvent::touch(InputEventType::TouchMove, slot, px));
        if (e.type == SDL_FINGERUP) {
          pending_.push_back(InputEvent::touch(InputEventType::TouchUp, slot, px));
          releaseSlot(slot);
        }
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      // Mouse events that SDL derived from a touch are dropped, or one touch would be counted
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Vec2 px = fromWindow(e.motion.x, e.motion.y);
      pending_.push_back(InputEvent::mouse(InputEventType::MouseMove, 0, px));
      // The mouse holds a slot just while the left button is down, so plain hovering produces no
      // touch moves.
      int slot = options_.mouseAsTouch ? fingerSlot(kMouseFinger, false) : -1;
      if (slot >= 0) pending_.push_back(InputEvent::touch(InputEventType::TouchMove, slot, px));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = mapButton(e.button.button);
      if (b < 0) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 px = fromWindow(e.button.x, e.button.y);
      // Puts the pointer at the click position before the button or touch event is handled.
      pending_.push_back(InputEvent::mouse(InputEventType::MouseMove, 0, px));
      // In this mode the left button is reported as a touch alone, without MouseDown or MouseUp.
      if (b == 0 && options_.mouseAsTouch) {
        int slot = fingerSlot(kMouseFinger, down);
        // Reached on a release whose press got no slot, or on a press when the table is full.
        if (slot < 0) break;
        if (down) {
          pending_.push_back(InputEvent::touch(InputEventType::TouchDown, slot, px));
        } else {
          pending_.push_back(InputEvent::touch(InputEventType::TouchMove, slot, px));
          pending_.push_back(InputEvent::touch(InputEventType::TouchUp, slot, px));
          releaseSlot(slot);
        }
      } else {
        pending_.push_back(InputEvent::mouse(down ? InputEventType::MouseDown : InputEventType::MouseUp, b, px));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      pending_.push_back(InputEvent::mouse(InputEventType::MouseWheel, 0,
                                           {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is ignored, so holding a key gives one KeyDown and holding space shakes once.
      if (e.key.repeat) break;
      bool down = e.type == SDL_KEYDOWN;
      KeyCode k = mapKey(e.key.keysym.sym);
      switch (k) {
        case KeyCode::Left: left_ = down; break;
        case KeyCode::Right: right_ = down; break;
        case KeyCode::Up: up_ = down; break;
        case KeyCode::Down: down_ = down; break;
        case KeyCode::Q: turnLeft_ = down; break;
        case KeyCode::E: turnRight_ = down; break;
        case KeyCode::Space:
          if (down) sensors_.shake(options_.shakeSeconds);
          break;
        default: break;
      }
      // Keys that drive the sensors are still passed on as ordinary key events.
      if (k != KeyCode::None)
        pending_.push_back(InputEvent::keyEvent(down ? InputEventType::KeyDown : InputEventType::KeyUp, k));
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // The first controller is kept; others are ignored while it is connected.
      if (!controller_ && controllerSubsystem_) {
        controller_ = SDL_GameControllerOpen(e.cdevice.which);
        if (controller_) log::info("Gamepad connected: {}", SDL_GameControllerName(static_cast<SDL_GameController*>(controller_)));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal SDL reports an instance id, not the device index it gives on arrival, so the id
      // of the open controller is looked up for the comparison.
      if (controller_ && e.cdevice.which ==
                             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(controller_)))) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
        controller_ = nullptr;
        // Without this the last stick position would keep the tilt applied after unplugging.
        stickX_ = stickY_ = 0;
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      // A raw value of 4000 is about 0.12 and counts as centered, while 16384 gives about 0.5.
      if (std::abs(v) < 0.15f) v = 0;  // dead zone
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = v;
      break;
    }
    default: break;
  }
}

void SdlInputBackend::updateTilt(double dt) {
  // Opposite keys held together cancel out to 0.
  float keysRoll = static_cast<float>(right_) - static_cast<float>(left_);
  float keysPitch = static_cast<float>(up_) - static_cast<float>(down_);
  float roll = std::clamp(keysRoll + stickX_, -1.0f, 1.0f) * options_.maxTiltDegrees;
  // SDL's stick y grows downwards, so it is subtracted to make pushing up match the Up key. The
  // clamp keeps key plus stick within the maximum tilt.
  float pitch = std::clamp(keysPitch - stickY_, -1.0f, 1.0f) * options_.maxTiltDegrees;
  // At the default 180 degrees per second, a 0.016 s frame moves the tilt by up to 2.88 degrees,
  // so full tilt takes a quarter of a second.
  float step = options_.tiltDegreesPerSecond * static_cast<float>(dt);
  roll_ = approach(roll_, roll, step);
  pitch_ = approach(pitch_, pitch, step);
  // Rolling right moves gravity towards +x; tipping the top away moves it towards -z (face up).
  float r = roll_ * kDegToRad, p = pitch_ * kDegToRad;
  // The vector has length 1 for any angles. Level gives (0, -1, 0), and a roll of 45 degrees gives
  // about (0.71, -0.71, 0).
  sensors_.setTilt({std::sin(r), -std::cos(r) * std::cos(p), -std::cos(r) * std::sin(p)});
  float turn = static_cast<float>(turnRight_) - static_cast<float>(turnLeft_);
  if (turn != 0) sensors_.turn(turn * options_.compassDegreesPerSecond * static_cast<float>(dt));
}

void SdlInputBackend::poll(double dt, std::vector<InputEvent>& events, SensorState& sensors) {
  // Appends in arrival order and keeps whatever the caller already had in events.
  events.insert(events.end(), pending_.begin(), pending_.end());
  pending_.clear();
  // Runs before advance(), so the acceleration read below reflects this frame's tilt.
  updateTilt(dt);
  sensors.acceleration = sensors_.advance(dt);
  sensors.heading = sensors_.heading();
}

}  // namespace eng
