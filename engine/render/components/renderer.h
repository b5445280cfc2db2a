#pragma once
// Base of everything that draws: registers with the render system while active and enabled,
// and tells its object when it enters or leaves every camera's view.
#include "engine/core/math/bounds.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace eng {

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& o)
      : Component(o), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder) {}

  int sortingLayer = 0;
  int sortingOrder = 0;

  // Seen by at least one enabled camera in the last frame.
  bool isVisible() const { return visible_; }

  virtual Bounds worldBounds() const = 0;
  // Appends this renderer's draw items.
  virtual void collect(RenderFrame& frame) = 0;

  void onEnable() final;
  void onDisable() final;

 protected:
  virtual void onRendererEnable() {}
  virtual void onRendererDisable() {}

 private:
  friend class RenderSystem;
  bool visible_ = false;
};

}  // namespace eng
