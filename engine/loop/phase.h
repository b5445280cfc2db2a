#pragma once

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

}  // namespace eng
