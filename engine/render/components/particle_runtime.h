#pragma once
// Steps every active particle system once per frame, before culling.
#include "engine/loop/context.h"

#include <vector>

namespace eng {

class ParticleSystem;

class ParticleRuntime final : public ContextSystem {
 public:
  explicit ParticleRuntime(Context& ctx);
  ~ParticleRuntime() override;
  static ParticleRuntime* current();

  void add(ParticleSystem* p);
  void remove(ParticleSystem* p);
  void step();

 private:
  Context& ctx_;
  std::vector<ParticleSystem*> systems_;
  Context::HandlerId handler_ = 0;
};

}  // namespace eng
