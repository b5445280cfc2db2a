#pragma once
// Lets a windowed game rest its device: once nothing was touched for `idleAfter` seconds and no
// tween, routine or body moves, the frame loop paces at `idleFps`; the first input (or motion)
// brings the full rate back in the very next frame. It also counts the frames drawn, so a run
// can tell how much it drew while resting.
#include "engine/core/math/vec2.h"
#include "engine/loop/context.h"

#include <array>
#include <cstdint>

namespace eng {

class IdlePacer final : public ContextSystem {
 public:
  explicit IdlePacer(Context& ctx);
  ~IdlePacer() override;
  IdlePacer(const IdlePacer&) = delete;
  IdlePacer& operator=(const IdlePacer&) = delete;

  // The current context's pacer, made on first use; null without a context.
  static IdlePacer* current();

  double idleAfter = 10;
  int idleFps = 30;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // Resting now: the frame loop should come at idleFps.
  bool idle() const { return enabled_ && idle_; }
  // Why it is not resting (the last activity seen): "input", "tween", "routine", "body", or "".
  const char* busyWith() const { return busy_; }

  int64_t framesDrawn() const { return frames_; }
  int64_t idleFrames() const { return idleFrames_; }
  // Frames in the last second of real time.
  int recentFps() const;
  // The rate of the last second before the latest rest began, and the mean rate since the
  // latest rest ended (0 before either happened): what a run compares to see it come back.
  int fpsBeforeRest() const { return beforeRest_; }
  double fpsSinceWake() const;

 private:
  void observe();
  const char* activity();

  Context& ctx_;
  Context::HandlerId handler_ = 0;
  bool enabled_ = false;
  bool idle_ = false;
  const char* busy_ = "";
  double lastInput_ = 0;
  Vec2 lastMouse_{};
  int64_t frames_ = 0, idleFrames_ = 0;
  int beforeRest_ = 0;
  double wokeAt_ = -1;
  int64_t wokeFrame_ = 0;
  std::array<double, 256> stamps_{};  // real times of the latest frames, a ring
};

}  // namespace eng
