#pragma once
// Per-camera culling and draw order. Opaque queues draw grouped by shader and material, then
// front to back; transparent queues (from 2501) by sorting layer, sorting order, then back to
// front (unless the item opts out), then creation order. Storage is reused between frames.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/render_frame.h"

namespace eng {

// Stable order of cameras by rising depth (insertion sort: few cameras, no allocation).
void sortCamerasByDepth(std::span<const RenderCamera> cameras, std::vector<std::uint32_t>& order);

class DrawList {
 public:
  // Keeps the items of `frame` the camera can see (culling mask, frustum, valid mesh and
  // material) and sorts them. Indices refer to frame.items.
  void build(const RenderFrame& frame, const RenderCamera& camera);
  std::span<const std::uint32_t> order() const { return order_; }

  // World bounds of an item as used for culling.
  static Bounds worldBounds(const DrawItem& item);
  // Culling mask and frustum test of one item.
  static bool visible(const DrawItem& item, const RenderCamera& camera, const Frustum& frustum);

 private:
  struct Key {
    int queue;
    int sortingLayer;
    int sortingOrder;
    std::uint32_t shader;
    std::uint32_t material;
    float depth;  // ascending: opaque uses the distance, transparent its negation
    std::uint32_t creation;
    std::uint32_t index;
  };
  std::vector<Key> keys_;
  std::vector<std::uint32_t> order_;
};

}  // namespace eng
