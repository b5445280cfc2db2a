#pragma once
// Steps every active animator and simple animation once per frame at the animate phase (after
// update and tweens), in creation order.
#include "engine/loop/context.h"

#include <cstdint>
#include <vector>

namespace eng {

class AnimationStepper {
 public:
  virtual ~AnimationStepper() = default;
  virtual void animate(float dt, float unscaledDt) = 0;
  virtual std::uint64_t animationOrder() const = 0;
};

class AnimationRuntime final : public ContextSystem {
 public:
  explicit AnimationRuntime(Context& ctx);
  ~AnimationRuntime() override;
  static AnimationRuntime* current();

  void add(AnimationStepper* s);
  void remove(AnimationStepper* s);
  void step();

 private:
  void insert(AnimationStepper* s);

  Context& ctx_;
  std::vector<AnimationStepper*> steppers_;
  std::vector<AnimationStepper*> pending_;
  bool stepping_ = false;
  Context::HandlerId handler_ = 0;
};

}  // namespace eng
