#pragma once
// Lets scripts press UI buttons by object name. The UI module implements the resolver and
// registers it with the context; input only needs to know where to press.
#include "engine/core/math/vec2.h"
#include "engine/loop/context.h"

#include <string>
#include <string_view>

namespace eng {

class IClickResolver {
 public:
  virtual ~IClickResolver() = default;
  // Finds the visible, interactable button on the object named `name` and gives the pixel to
  // press (origin bottom-left). On failure returns false and says why in `why`.
  virtual bool locate(std::string_view name, Vec2& pixel, std::string& why) = 0;
};

class ClickTargets final : public ContextSystem {
 public:
  explicit ClickTargets(Context&) {}
  void setResolver(IClickResolver* resolver) { resolver_ = resolver; }  // not owned; null to clear
  IClickResolver* resolver() const { return resolver_; }

 private:
  IClickResolver* resolver_ = nullptr;
};

}  // namespace eng
