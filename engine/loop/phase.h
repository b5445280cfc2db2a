#pragma once

#include <climits>

namespace eng {

// Points of the frame where systems plug in, in the order they run.
enum class Phase {
  Input,         // device or script input for this frame
  FixedUpdate,   // inside each fixed step, after physicsUpdate: fixed-step waiters
  PhysicsStep,   // inside each fixed step: apply forces, step worlds, contacts
  Pointer,       // pointer-on-collider hooks, UI events
  Update,        // after update(): routines, named timers, delayed tasks
  Tweens,
  Animate,
  PreRender,     // layout, particles, culling and visibility callbacks
  Render,
  EndOfFrame,    // end-of-frame waiters, settings flush
  Count
};

// Where a handler runs inside its phase (Context::addPhaseHandler's order): lower first.
namespace phase_order {
inline constexpr int kFrameStart = INT_MIN;  // Input: the scheduler's frame bookkeeping
inline constexpr int kPollDevices = -100;    // Input: platform and transport polls, before input is read
inline constexpr int kUiRefresh = -100;      // Pointer: UI layout, before the events read it
inline constexpr int kNormal = 0;
inline constexpr int kCulling = 100;         // PreRender: visibility, after layout and particles
inline constexpr int kAfterUpdates = 1000;   // Update: audio play-heads, after routines and timers
inline constexpr int kSettingsFlush = 1000;  // EndOfFrame: stored settings, last of the frame
}  // namespace phase_order

}  // namespace eng
