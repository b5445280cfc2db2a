#pragma once
// Scene pieces the throwing toys share: a wooden table top
// with a collider, and the swipe hint (a bobbing arrow with a line of text) shown until the
// first throw.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>

namespace eng {
class Camera;
class GameObject;
class MeshCollider;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {
struct ToyBuild;
struct ToyStageLook;
}  // namespace calmora

namespace calmora::throw_props {

// The scaffold (stage, figures, meter) with the camera tilted down by `pitch` degrees, as a
// player looks along a table or a court.
eng::Camera& tiltedStage(ToyBuild& build, const ToyStageLook& look, float pitch);
// A convex collider round `points` (the object's own space) with the surface's friction and
// bounce.
eng::MeshCollider& hullCollider(eng::GameObject& object, std::span<const eng::Vec3> points, float friction,
                                float bounciness);

// Warm wood with a fine grain along z.
std::shared_ptr<eng::Material> wood(eng::Color tint = {0.78f, 0.56f, 0.38f, 1});
// A table top whose upper face lies at y = 0, `size` along x and z, centred on `centre` (x, z),
// on four legs; its collider is the top.
eng::GameObject& woodTable(eng::Transform& parent, eng::Vec3 centre, eng::Vec2 size);
// A standing card with `caption` over a big number (returned, "0" to start).
eng::TextMesh& scoreCard(eng::Transform& parent, eng::Vec3 at, eng::Vec3 euler, const std::string& caption,
                         eng::Color ink);
// An arrow pointing up that rises and fades on a loop, with `text` under it.
eng::GameObject& swipeHint(eng::Transform& parent, eng::Vec3 at, const std::string& text, float scale = 1);

// Moves the hint's arrow: up by `travel` over `period` seconds, fading out near the top.
class HintBob : public eng::Component {
  ENG_COMPONENT(HintBob)
 public:
  float travel = 0.5f;
  float period = 1.2f;
  void update() override;

 private:
  float t_ = 0;
};

}  // namespace calmora::throw_props
