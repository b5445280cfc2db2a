/*
 * Decides what one camera draws and in which order. build() filters the frame's items, gives each
 * survivor a sort key, sorts the keys and writes the item indices to order_. Those indices hold
 * only while frame.items is unchanged.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace eng {

void sortCamerasByDepth(std::span<const RenderCamera> cameras, std::vector<std::uint32_t>& order) {
  order.resize(cameras.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::uint32_t v = static_cast<std::uint32_t>(i);
    std::size_t j = i;
    // The strict comparison keeps cameras of equal depth in input order: depths 1, 0, 1 give the
    // order 1, 0, 2.
    while (j > 0 && cameras[order[j - 1]].depth > cameras[v].depth) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = v;
  }
}

Bounds DrawList::worldBounds(const DrawItem& item) {
  if (item.hasWorldBounds || !item.mesh) return item.worldBounds;
  return transformBounds(item.mesh->bounds(), item.model);
}

bool DrawList::visible(const DrawItem& item, const RenderCamera& camera, const Frustum& frustum) {
  // The range test comes first because shifting a 32-bit value by 32 or more is undefined.
  if (item.layer > 31 || !(camera.cullingMask & (1u << item.layer))) return false;
  // An item with `cull` off skips the frustum test but still obeys the culling mask.
  return !item.cull || frustum.intersects(worldBounds(item));
}

void DrawList::build(const RenderFrame& frame, const RenderCamera& camera) {
  keys_.clear();
  order_.clear();
  Frustum frustum = Frustum::fromMatrix(camera.projection * camera.view);
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& it = frame.items[i];
    // Must precede visible() and the key, which read the mesh and the material.
    if (!it.mesh || !it.material || it.subMesh < 0 || it.subMesh >= it.mesh->subMeshCount()) continue;
    if (!visible(it, camera, frustum)) continue;
    Vec3 c = worldBounds(it).center;
    // Orthographic cameras sort by depth along the view axis, perspective ones by distance.
    float dist = camera.orthographic ? dot(c - camera.position, camera.forward) : (c - camera.position).sqrMagnitude();
    const Material& m = *it.material;
    // Fields that a branch below leaves at 0 tie, so shader and material never split transparent
    // items.
    Key k{m.renderQueue, 0, 0, 0, 0, 0, it.creation, static_cast<std::uint32_t>(i)};
    if (m.transparent()) {
      k.sortingLayer = it.sortingLayer;
      k.sortingOrder = it.sortingOrder;
      // Negation puts far items first: -9 sorts before -4. Opting out gives 0, leaving the choice
      // to creation order.
      k.depth = it.sortByDistance ? -dist : 0.0f;
    } else {
      k.shader = static_cast<std::uint32_t>(m.shader());
      k.material = m.id();
      k.depth = dist;
    }
    keys_.push_back(k);
  }
  // Every field is a function of its own item, so the lexicographic order is a strict weak order.
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    // The unique index comes last, so no two keys tie and the unstable std::sort still gives a
    // repeatable order.
    return std::tie(a.queue, a.sortingLayer, a.sortingOrder, a.shader, a.material, a.depth, a.creation, a.index) <
           std::tie(b.queue, b.sortingLayer, b.sortingOrder, b.shader, b.material, b.depth, b.creation, b.index);
  });
  for (const Key& k : keys_) order_.push_back(k.index);
}

}  // namespace eng
